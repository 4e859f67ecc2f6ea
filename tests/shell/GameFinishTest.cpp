/*
 * Runs the ending screen to its last frame and leaves it through its skip button, following the
 * music on the way. The fixture starts the game loop first, so the change to the ending's music
 * can be seen.
 */
#include "ScreenWorld.h"

#include "shell/GameFinish.h"
#include "shell/MainMenu.h"
#include "Types/SoundID.h"

#include <gtest/gtest.h>

namespace {

struct GameFinishTest : ::testing::Test {
  // 21 is one past the last level, so the whole game counts as done.
  ScreenWorld world{21};
  GameFinish* finale = nullptr;

  void SetUp() override
  {
    Program::SOUND->Play(SoundID::LOOP_GAME);
    world.root->showScreen<GameFinish>();
    finale = world.Screen<GameFinish>();
    ASSERT_NE(finale, nullptr);
  }
};

TEST_F(GameFinishTest, SitsAt290_210AndPlaysTheEndingOnceToItsLastFrame)
{
  EXPECT_EQ(finale->x, 290);
  EXPECT_EQ(finale->y, 210);
  world.Frame();
  EXPECT_EQ(world.sound->music, SoundID::LOOP_COMICS_END);
  // The 60 extra frames would expose an ending that loops or runs on.
  world.Frames(GameFinish::LAST_FRAME + 60);
  EXPECT_EQ(finale->CurrentFrame(), GameFinish::LAST_FRAME);
  EXPECT_FALSE(finale->IsPlaying());
  EXPECT_EQ(world.sound->musicStarts, (std::vector<std::string>{SoundID::LOOP_GAME, SoundID::LOOP_COMICS_END}));
}

struct SkipCase {
  int afterFrames;
};

class GameFinishSkip : public GameFinishTest, public ::testing::WithParamInterface<SkipCase> {};

TEST_P(GameFinishSkip, SkipLeadsToTheMainMenuWhoseMusicReplacesTheEnding)
{
  world.Frames(GetParam().afterFrames);
  world.Click(*finale->ChildByName("skip"));
  ASSERT_NE(world.Screen<MainMenu>(), nullptr);
  EXPECT_EQ(world.sound->effects, std::vector<std::string>{SoundID::FX_CLICK});
  // The ending's music outlasts the click, because the menu starts its own only once its panel is
  // in.
  EXPECT_EQ(world.sound->music, SoundID::LOOP_COMICS_END);
  world.Frames(MainMenu::PANEL_IN);
  EXPECT_EQ(world.sound->music, SoundID::LOOP_COMICS_START);
}

INSTANTIATE_TEST_SUITE_P(AnyTime, GameFinishSkip, ::testing::Values(SkipCase{1}, SkipCase{150}, SkipCase{400}));

} // namespace
