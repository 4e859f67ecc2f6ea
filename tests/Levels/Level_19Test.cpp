/*
 * Checks a race between the ball and a rolling killer for the exit flag, from the countdown that
 * holds both still to either finish. The fixture starts each test with a new runner and cleared
 * series flags, because those flags are static and decide how long the countdown lasts. Tests
 * place bodies in level pixels, step the runner frame by frame, then read the outcome from the
 * killer's body, the flag's work state and clip label, and the sounds caught by a host put on the
 * level. Those that set up a race position first step past the countdown.
 */
#include "GameObjects/Exit.h"
#include "GameObjects/Player.h"
#include "Levels/LevelRunner.h"
#include "Levels/Level_19.h"
#include "Types/Materials.h"
#include "Types/SoundID.h"
#include "engine/Level.h"
#include "engine/LevelHost.h"
#include "platform/KeyCodes.h"
#include "support/LevelBodies.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

// Hears what the level plays; points go to the series.
struct Ears final : LevelHost {
  std::vector<std::string> sounds;
  std::shared_ptr<SoundChannel> PlaySound(std::string_view id) override
  {
    // The id is copied into a string, since a view need not outlive the call.
    sounds.emplace_back(id);
    return nullptr;
  }
  void ChangeScore(int points) override { Level::score += points; }
  long Count(const char* id) const { return std::count(sounds.begin(), sounds.end(), std::string(id)); }
};

class Level19 : public ::testing::Test {
protected:
  void SetUp() override
  {
    // The flags must be clear before the runner builds its level, so that the first attempt counts
    // as launch 1 and gets the full countdown.
    Level_19::ClearSeriesFlags();
    runner = std::make_unique<LevelRunner>(19);
  }
  void TearDown() override
  {
    runner.reset();
    Level_19::ClearSeriesFlags();
  }

  Level_19& level() { return static_cast<Level_19&>(runner->level()); }
  // Needs a living killer: killer1Body is null once the player has won the race.
  b2Vec2 Killer() { return level().killer1Body->GetPosition(); }
  // Puts a body at (x, y) level pixels, at rest.
  static void Place(b2Body* body, double x, double y)
  {
    // With 30 px to the metre, x 600 becomes 20. Setting the transform leaves the old speeds in
    // place, hence the two resets after it.
    body->SetTransform(b2Vec2(static_cast<float>(x / 30), static_cast<float>(y / 30)), 0);
    body->SetLinearVelocity(b2Vec2(0, 0));
    body->SetAngularVelocity(0);
  }
  // The frames, from the first of play, during which nothing in the world moves.
  int FramesHeld()
  {
    // Frames count from 0, so the index of the first frame with movement equals the number of
    // still ones before it: movement in the 101st step returns 100. A result of -1 means a body
    // went away or nothing moved in 200 frames.
    const b2Vec2 killer = Killer(), ball = level().player->body->GetPosition();
    for (int frame = 0; frame < 200; ++frame) {
      runner->Step();
      if (!level().killer1Body || !level().player->body)
        return -1;
      if (Killer() != killer || level().player->body->GetPosition() != ball)
        return frame;
    }
    return -1;
  }

  std::unique_ptr<LevelRunner> runner;
};

TEST_F(Level19, BuildsEveryPieceAsItsTableSays)
{
  const auto& ground = Materials::params[Materials::GROUND];
  const auto bodies = testsupport::Bodies(level());
  ASSERT_NO_FATAL_FAILURE(testsupport::ExpectPieces(bodies, {{"land1", b2_staticBody, ground[0], ground[1], ground[2], false},
                                                             {"land2", b2_staticBody, ground[0], ground[1], ground[2], false},
                                                             {"land3", b2_staticBody, ground[0], ground[1], ground[2], false},
                                                             {"killer1", b2_dynamicBody, 3, 0.4, 0.2, true}}));
  ASSERT_NO_FATAL_FAILURE(
      testsupport::ExpectPiece(bodies, "killer1", {.type = b2_dynamicBody, .sensor = false, .circle = 68}));
  EXPECT_EQ(level().killer1Body, bodies.at("killer1"));
  EXPECT_EQ(level().Piece("killer1")->CurrentLabel(), "live");
  // The rolling ball and the right wall share a group that never collides.
  for (const b2Body* body : {level().rightFrameBody, level().killer1Body})
    for (const b2Fixture* f = body->GetFixtureList(); f; f = f->GetNext())
      EXPECT_EQ(f->GetFilterData().groupIndex, -1);
  EXPECT_EQ(level().scenery.background, 3);
}

TEST_F(Level19, HoldsEverythingStillForTheWholeCountdownFirstAndOnlyForGoLater)
{
  runner->PlayOn(true);
  runner->Press(platform::KEY_RIGHT);
  // 3333 ms is 100 frames of 1/30 s; 700 ms is 21. Frame 0 builds the level.
  struct Case { int launched; int held; bool fullCountdown; };
  for (const Case c : {Case{1, 100, true}, Case{2, 21, false}, Case{3, 21, false}}) {
    SCOPED_TRACE(c.launched);
    ASSERT_EQ(Level_19::launched, c.launched);
    display::Clip& go = *level().Piece("go");
    // The first launch starts the clip before its "go" label; later ones start at or past it,
    // which goes with the shorter hold.
    EXPECT_EQ(go.CurrentFrame() < go.FrameOfLabel("go"), c.fullCountdown);
    const int held = FramesHeld();
    EXPECT_NEAR(held, c.held, 1);
    // The loss to the killer starts the next attempt of the series.
    level().player->Kill();
    // The loop stops on the very frame the attempt count changes, so the next FramesHeld does not
    // start late and come out short.
    const int attempts = runner->Attempts();
    for (int i = 0; i < 40 && runner->Attempts() == attempts; ++i)
      runner->Step();
  }
}

TEST_F(Level19, TheCountdownCountsWithItsOwnSounds)
{
  Ears ears;
  level().host = &ears;
  for (int i = 0; i < 100; ++i)
    runner->Step();
  EXPECT_EQ(ears.Count(SoundID::FX_321), 3);
  EXPECT_EQ(ears.Count(SoundID::FX_GO), 1);
  EXPECT_FALSE(level().HasPiece("go"));        // the clip takes itself away at its end
}

TEST_F(Level19, TheRaceEndsOneOfTwoWays)
{
  struct Case { const char* name; bool playerFirst; };
  for (const Case c : {Case{"the player reaches the flag first", true}, Case{"the killer does", false}}) {
    SCOPED_TRACE(c.name);
    runner.reset(); // one runner at a time
    Level_19::ClearSeriesFlags();
    runner = std::make_unique<LevelRunner>(19);
    Ears ears;
    level().host = &ears;
    // Ten frames more than the 100 of the countdown, so both bodies are free to move.
    for (int i = 0; i < 110; ++i)
      runner->Step();
    auto* exit = dynamic_cast<Exit*>(level().exitObject);
    ASSERT_NE(exit, nullptr);
    const double exitX = exit->clip->x, exitY = exit->clip->y;
    if (c.playerFirst) {
      Place(level().player->body, exitX - 30, exitY);
      runner->Press(platform::KEY_RIGHT);
      Place(level().killer1Body, exitX - 400, exitY - 20);
    } else {
      Place(level().player->body, exitX - 500, exitY);
      Place(level().killer1Body, exitX - 60, exitY - 20);
      // 6 m/s is 180 px a second, or 6 px a frame, so the 60 px to the flag take about ten of the
      // 60 frames below.
      level().killer1Body->SetLinearVelocity(b2Vec2(6, 0));
    }
    for (int i = 0; i < 60; ++i)
      runner->Step();
    if (c.playerFirst) {
      // The player's win takes the killer's body away but keeps its clip, now at "kill". In the
      // other branch the body stays and the flag stops working instead.
      EXPECT_EQ(level().killer1Body, nullptr);
      EXPECT_EQ(ears.Count(SoundID::FX_CRASH), 1);
      EXPECT_EQ(level().Piece("killer1")->CurrentLabel(), "kill");
      EXPECT_TRUE(exit->work);
      EXPECT_EQ(ears.Count(SoundID::FX_FIRE_FLAG), 0);
    } else {
      EXPECT_NE(level().killer1Body, nullptr);
      EXPECT_FALSE(exit->work);
      EXPECT_EQ(ears.Count(SoundID::FX_FIRE_FLAG), 1);
      EXPECT_EQ(exit->clip->CurrentLabel(), "burn");
      // A burnt flag wins nothing.
      Place(level().player->body, exitX - 10, exitY);
      for (int i = 0; i < 60; ++i)
        runner->Step();
      EXPECT_NE(runner->Current().status, "win");
      EXPECT_EQ(ears.Count(SoundID::FX_CRASH), 0);
    }
  }
}

TEST_F(Level19, LeftAloneTheKillerRollsTheWholeCourseBurnsTheFlagAndLeaves)
{
  // A player who hesitates behind the start: the killer is let go with nobody in its way
  // and must reach the flag over both slots and both pits on its own.
  Ears ears;
  level().host = &ears;
  // A disabled body takes no part in Box2D's simulation, so the ball can neither block the killer
  // nor be killed by it.
  level().player->body->SetEnabled(false);
  auto* exit = dynamic_cast<Exit*>(level().exitObject);
  ASSERT_NE(exit, nullptr);
  const double rightWall = level().frame.x + level().frame.width;
  int burnt = -1;
  // 900 frames are 30 s, countdown included. The loop ends sooner once the killer is well past the
  // right wall.
  for (int frame = 0; frame < 30 * 30 && level().killer1Body; ++frame) {
    runner->Step();
    // Only the first frame with the flag out of work is kept; -1 means it has not burnt.
    if (burnt < 0 && !exit->work)
      burnt = frame;
    if (Killer().x * 30 > rightWall + 40)
      break;
  }
  ASSERT_NE(level().killer1Body, nullptr);
  EXPECT_GT(burnt, 0) << "the killer stopped at x " << Killer().x * 30;
  // Slower than a good run (about 20 s), so a player who keeps rolling wins.
  EXPECT_LT(burnt, 30 * 30);
  EXPECT_EQ(ears.Count(SoundID::FX_FIRE_FLAG), 1);
  EXPECT_EQ(exit->clip->CurrentLabel(), "burn");
  // The killer is 68 px across, so with its centre 40 px past the edge the whole ball is out, with
  // 6 px to spare.
  EXPECT_GT(Killer().x * 30, rightWall + 40);
}

TEST_F(Level19, TheKillerRollsOnThroughTheRightWall)
{
  for (int i = 0; i < 110; ++i)
    runner->Step();
  Place(level().player->body, 600, 300);
  Place(level().killer1Body, level().frame.x + level().frame.width - 80, 290);
  // From 80 px inside the edge to 40 px outside is 120 px, about 20 frames at 6 px each; 60 are
  // allowed.
  level().killer1Body->SetLinearVelocity(b2Vec2(6, 0));
  for (int i = 0; i < 60; ++i)
    runner->Step();
  ASSERT_NE(level().killer1Body, nullptr);
  EXPECT_GT(Killer().x * 30, level().frame.x + level().frame.width + 40);
}

TEST_F(Level19, TouchingTheKillerKillsTheBall)
{
  for (int i = 0; i < 110; ++i)
    runner->Step();
  const b2Vec2 k = Killer();
  Place(level().player->body, k.x * 30 + 60, k.y * 30);
  // 4 m/s to the left is 4 px a frame, so 20 frames cover 80 px, more than the 60 px between the
  // centres.
  level().player->body->SetLinearVelocity(b2Vec2(-4, 0));
  for (int i = 0; i < 20 && level().player->live; ++i)
    runner->Step();
  EXPECT_FALSE(level().player->live);
}

} // namespace
