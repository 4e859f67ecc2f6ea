/*
 * Runs the countdown clip frame by frame in a ScreenWorld and checks which sounds play, on which
 * frame, and when the clip leaves its parent. The fixture builds the clip under a container but
 * keeps that off the root until Show, so a test can change the set-up first.
 */
#include "ScreenWorld.h"

#include "artwork/SymbolLibrary.h"

#include "Types/SoundID.h"
#include "shell/go_321.h"

#include <gtest/gtest.h>

namespace {

struct CountdownTest : ::testing::Test {
  ScreenWorld world;
  std::shared_ptr<display::Container> level = std::make_shared<display::Container>();
  std::shared_ptr<go_321> go = std::make_shared<go_321>();

  void SetUp() override
  {
    // Needed for the sounds, and it must follow the making of world, whose constructor resets the
    // shared state.
    Bridge::Fill();
    go->name = "go";
    level->AddChild(go);
  }
  void Show() { world.root->AddChild(level); }
};

TEST_F(CountdownTest, CountsThreeTwoOneGoThenTakesItselfAway)
{
  const std::string c = SoundID::FX_321, g = SoundID::FX_GO;
  struct Step {
    int frame;
    std::vector<std::string> effects;
  };
  // The count sounds on frames 1, 26 and 51 and the go on 75; frame 99 is the last with a parent.
  // Each list holds the sounds so far.
  const std::vector<Step> steps{{1, {c}},        {25, {c}},        {26, {c, c}},        {50, {c, c}},
                                {51, {c, c, c}}, {74, {c, c, c}}, {75, {c, c, c, g}}, {99, {c, c, c, g}}};
  Show();
  int shown = 0;
  for (const Step& step : steps) {
    // Steps give absolute frames, so going from 1 to 25 runs 24.
    world.Frames(step.frame - shown);
    shown = step.frame;
    EXPECT_EQ(go->CurrentFrame(), step.frame);
    EXPECT_EQ(world.sound->effects, step.effects) << "frame " << step.frame;
    EXPECT_EQ(go->Parent(), level.get()) << "frame " << step.frame;
  }
  world.Frame();
  EXPECT_EQ(go->CurrentFrame(), go_321::FRAMES);
  EXPECT_EQ(go->Parent(), nullptr);
  EXPECT_FALSE(go->IsPlaying());
  world.Frames(5);
  EXPECT_EQ(world.sound->effects.size(), 4u);
}

TEST_F(CountdownTest, FromItsGoLabelOnlyTheGoPlays)
{
  ASSERT_EQ(go->FrameOfLabel("go"), go_321::GO_FRAME);
  Show();
  world.Frame();
  // Frame 1 has already played the first count.
  world.sound->effects.clear();
  go->GotoAndPlay("go");
  EXPECT_EQ(world.sound->effects, std::vector<std::string>{SoundID::FX_GO});
  // From frame 75 to 99 of 100: 100 - 75 - 1 = 24.
  world.Frames(go_321::FRAMES - go_321::GO_FRAME - 1);
  EXPECT_EQ(go->Parent(), level.get());
  world.Frame();
  EXPECT_EQ(go->Parent(), nullptr);
  EXPECT_EQ(world.sound->effects, std::vector<std::string>{SoundID::FX_GO});
}

TEST_F(CountdownTest, StaysSilentWithoutTheBridge)
{
  Bridge::ResetForTests();
  Show();
  world.Frames(go_321::FRAMES);
  EXPECT_TRUE(world.sound->effects.empty());
  EXPECT_EQ(go->Parent(), nullptr);
}

TEST_F(CountdownTest, ScriptsCanBeGivenToTheLevelsOwnCountdownArt)
{
  auto art = artwork::SymbolLibrary::Game().CreateAs<display::Clip>("go_321");
  go_321::AddScripts(*art);
  level->AddChild(art);
  // The fixture's own clip would add its sounds to the list.
  go->RemoveFromParent();
  Show();
  world.Frames(26);
  EXPECT_EQ(world.sound->effects, (std::vector<std::string>{SoundID::FX_321, SoundID::FX_321}));
}

} // namespace
