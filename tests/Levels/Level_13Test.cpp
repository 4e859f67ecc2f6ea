/*
 * Checks level 13 as built, comparing its bodies, joints and platforms with expected numbers, and
 * then steps it to follow the two presses as they shut, open and stop, and what becomes of the
 * ball meanwhile. Bodies are placed in metres and clips are read in pixels, 30 to the metre.
 * Progress such as Level::checkPoint is static and outlives a runner, so tests that depend on it
 * call Level::ResetSeries before building the level and again at the end, to leave nothing behind
 * for other tests.
 */
#include "GameObjects/Platform.h"
#include "GameObjects/Player.h"
#include "Levels/LevelRunner.h"
#include "Levels/Level_13.h"
#include "Types/Direction.h"
#include "Types/LevelStatus.h"
#include "Types/Materials.h"
#include "Types/MoveType.h"
#include "Types/SoundID.h"
#include "display/Clip.h"
#include "engine/Level.h"
#include "platform/KeyCodes.h"
#include "sound/SoundManager.h"

#include "support/LevelBodies.h"
#include "support/RecordedSounds.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace {

using testsupport::Bodies;

// Casting to a reference throws std::bad_cast if the runner built another kind of level, so
// callers need no null check.
Level_13& Of(LevelRunner& runner) { return dynamic_cast<Level_13&>(runner.level()); }

using Sounds = testsupport::RecordedSounds;

// Puts the ball out of harm's way, on the far ledge, so an attempt runs on by itself.
void Park(Level& level)
{
  level.player->body->SetTransform(b2Vec2(1500.0f / 30, 176.0f / 30), 0);
  // SetTransform leaves the velocity as it was, so it is cleared separately or the ball could
  // carry on off the ledge.
  level.player->body->SetLinearVelocity(b2Vec2(0, 0));
}

TEST(Level13, BuildsEveryPieceAsItsTableSays)
{
  const auto& ground = Materials::params[Materials::GROUND];
  const auto& steel = Materials::params[Materials::STEEL];
  const auto& wood = Materials::params[Materials::WOOD];
  LevelRunner runner(13);
  auto bodies = Bodies(runner.level());
  // Most rows take their three numbers from a material's row, while box1, exitPlat and exit have
  // numbers of their own.
  const std::vector<testsupport::PieceRow> pieces{
    {"land1", b2_staticBody, ground[0], ground[1], ground[2], false},
    {"land2", b2_staticBody, ground[0], ground[1], ground[2], false},
    {"press1", b2_kinematicBody, steel[0], steel[1], steel[2], true},   // their platforms move them
    {"press2", b2_kinematicBody, steel[0], steel[1], steel[2], true},
    {"box1", b2_dynamicBody, 0.3, 0.5, 0, true},
    {"plat1", b2_kinematicBody, wood[0], wood[1], wood[2], true},
    {"plat2", b2_kinematicBody, wood[0], wood[1], wood[2], true},
    {"plat3", b2_kinematicBody, wood[0], wood[1], wood[2], true},
    {"plan1", b2_dynamicBody, wood[0], wood[1], wood[2], true},
    {"plan2", b2_dynamicBody, wood[0], wood[1], wood[2], true},
    {"plan3", b2_dynamicBody, wood[0], wood[1], wood[2], true},
    {"exitPlat", b2_dynamicBody, 2, 0.4, 0, true},
    {"exit", b2_dynamicBody, 0.01, 0, 0, true},
  };
  // A fatal assertion inside a helper returns only from the helper; this wrapper makes it end the
  // test as well.
  ASSERT_NO_FATAL_FAILURE(
      testsupport::ExpectPieces(bodies, pieces, [](const std::string& piece) { return piece == "exit"; }));
  const Level_13& level = Of(runner);
  // The flag welded to the plank at its own origin; the plank free on its pivot at its own.
  b2Joint* weld = level.JointNamed("exitWeld");
  ASSERT_NE(weld, nullptr);
  EXPECT_EQ(weld->GetType(), e_weldJoint);
  EXPECT_EQ(weld->GetBodyA(), bodies["exitPlat"]);
  EXPECT_EQ(weld->GetBodyB(), bodies["exit"]);
  EXPECT_LT(b2Distance(weld->GetAnchorA(), bodies["exit"]->GetPosition()), 1e-4);
  EXPECT_TRUE(bodies["exit"]->GetFixtureList()->IsSensor());
  EXPECT_EQ(level.exitObject->clip, level.Piece("exit")) << "the level's exit is the flag on the plank";
  b2Joint* pivotJoint = level.JointNamed("exitPivot");
  ASSERT_NE(pivotJoint, nullptr);
  // The type has to be settled before the static_cast below, which does no check of its own.
  ASSERT_EQ(pivotJoint->GetType(), e_revoluteJoint);
  auto* pivot = static_cast<b2RevoluteJoint*>(pivotJoint);
  EXPECT_EQ(pivot->GetBodyB(), runner.level().ground);
  EXPECT_LT(b2Distance(pivot->GetAnchorA(), bodies["exitPlat"]->GetPosition()), 1e-4);
  // With neither motor nor limit the plank is turned only by what acts on it, and through any
  // angle.
  EXPECT_FALSE(pivot->IsMotorEnabled());
  EXPECT_FALSE(pivot->IsLimitEnabled());
  // The platforms: limits, speeds and the way each sets off.
  struct Plat {
    const Platform* p;
    double low, high, speed;
    int way;
    int direction;
  };
  const auto plat = [&](const char* name) { return level.ObjectNamed<Platform>(name); };
  // Way 1 heads for the high limit and -1 for the low one, so the presses set off towards each
  // other: press1 up to 209 and press2 down to 229.
  for (const Plat& p : std::vector<Plat>{{plat("plat1"), 55, 165, 60, 1, Direction::VERTICAL},
                                         {plat("plat2"), 55, 165, 60, -1, Direction::VERTICAL},
                                         {plat("plat3"), 55, 165, 60, 1, Direction::VERTICAL},
                                         {level.press1Object, 103, 209, 27, 1, Direction::HORISONTAL},
                                         {level.press2Object, 229, 335, 27, -1, Direction::HORISONTAL}}) {
    ASSERT_NE(p.p, nullptr);
    EXPECT_DOUBLE_EQ(p.p->limits[0], p.low);
    EXPECT_DOUBLE_EQ(p.p->limits[1], p.high);
    EXPECT_DOUBLE_EQ(p.p->speed, p.speed);
    EXPECT_EQ(p.p->way, p.way);
    EXPECT_EQ(p.p->movetype, MoveType::ENGINE);
    EXPECT_EQ(p.p->direction, p.direction);
    EXPECT_EQ(p.p->button, nullptr);
  }
}

// The presses in the first attempt and in one after checkpoint 1: where each is after a
// number of frames, whether it still runs, and whether "FxPress" was played.
TEST(Level13, ThePressesShutOnceAndAfterCheckpointOneStandStillAndSilent)
{
  struct Case {
    const char* what;
    int checkPoint;
    int frames;
    double press1Min, press1Max;   // the range press1's x went through
    double press2Min, press2Max;
    bool running;                  // either press still runs at the end
    int pressSounds;
  };
  // Press1 starts near 150 and press2 near 290. Within 120 frames they have met at 209 and 229 but
  // not yet gone back past their starting places; by 900 they have also reached the outer limits,
  // 103 and 335, and stopped. After checkpoint 1 the lowest and highest x are equal, which means
  // no movement at all.
  for (const Case& c : std::vector<Case>{
           {"first attempt, while they close", 0, 120, 150, 209, 229, 290, true, 1},
           {"first attempt, shut, open and stopped", 0, 900, 103, 209, 229, 335, false, 1},
           {"after checkpoint 1", 1, 900, 150, 150, 290, 290, false, 0},
       }) {
    // Declared before the runner, so it exists before the level is built and is destroyed after
    // it.
    Sounds sounds;
    Level::ResetSeries();
    LevelRunner runner(13, c.checkPoint);
    Level_13& level = Of(runner);
    Park(level);
    // Starting values far outside the level, so the first frame replaces all four.
    double lo1 = 1e9, hi1 = -1e9, lo2 = 1e9, hi2 = -1e9;
    for (int i = 0; i < c.frames && level.status == LevelStatus::PLAY; ++i) {
      runner.Step();
      const double x1 = level.Piece("press1")->x, x2 = level.Piece("press2")->x;
      lo1 = std::min(lo1, x1), hi1 = std::max(hi1, x1);
      lo2 = std::min(lo2, x2), hi2 = std::max(hi2, x2);
      // The pins keep to the faces all the way.
      EXPECT_DOUBLE_EQ(level.Piece("pin1")->x, x1 + Level_13::PIN_OFFSET) << c.what;
      EXPECT_DOUBLE_EQ(level.Piece("pin2")->x, x1 + Level_13::PIN_OFFSET) << c.what;
      // The presses face each other, so the pins of press2 sit on its other side and the offset is
      // subtracted.
      EXPECT_DOUBLE_EQ(level.Piece("pin3")->x, x2 - Level_13::PIN_OFFSET) << c.what;
      EXPECT_DOUBLE_EQ(level.Piece("pin4")->x, x2 - Level_13::PIN_OFFSET) << c.what;
    }
    EXPECT_NEAR(lo1, c.press1Min, 1.5) << c.what;
    EXPECT_NEAR(hi1, c.press1Max, 1.5) << c.what;
    EXPECT_NEAR(lo2, c.press2Min, 1.5) << c.what;
    EXPECT_NEAR(hi2, c.press2Max, 1.5) << c.what;
    EXPECT_EQ(level.press1Object->state || level.press2Object->state, c.running) << c.what;
    // One sound over 900 frames means that the shutting is heard and the opening is not.
    EXPECT_EQ(sounds.Count(SoundID::FX_PRESS), c.pressSounds) << c.what;
  }
  Level::ResetSeries();
}

TEST(Level13, AStoppedPressStaysWhereItIs)
{
  LevelRunner runner(13);
  Level_13& level = Of(runner);
  Park(level);
  // By 900 frames both presses have run their course, as the table of the previous test has it.
  for (int i = 0; i < 900; ++i)
    runner.Step();
  const double x1 = level.Piece("press1")->x, x2 = level.Piece("press2")->x;
  ASSERT_FALSE(level.press1Object->state);
  ASSERT_FALSE(level.press2Object->state);
  for (int i = 0; i < 600; ++i)
    runner.Step();
  // Compared without the 1.5 px leeway used above, since even a slow drift over the 600 frames
  // would show that the press still moves.
  EXPECT_DOUBLE_EQ(level.Piece("press1")->x, x1);
  EXPECT_DOUBLE_EQ(level.Piece("press2")->x, x2);
}

TEST(Level13, ABallBetweenThePressesAsTheyShutIsLost)
{
  LevelRunner runner(13);
  Level_13& level = Of(runner);
  // On the hump in the middle of the bed, up in the presses' reach.
  level.player->body->SetTransform(b2Vec2(226.0f / 30, 297.0f / 30), 0);
  // The ball is not parked here, and the loop ends as soon as it is lost; 300 frames leave ample
  // time for the presses to shut.
  for (int i = 0; i < 300 && level.player->live; ++i)
    runner.Step();
  EXPECT_FALSE(level.player->live);
}

TEST(Level13, RightHeldAtTheStartOrAfterARespawnWaitsAtTheKerbWhileThePressesRun)
{
  // A player still holding Right after a loss is not rolled into the same press phase again:
  // the ball stays on the start ledge and the presses can be watched.
  Level::ResetSeries();
  LevelRunner runner(13);
  runner.PlayOn(true);
  // Pressed once, before the first attempt, and not again after the loss, so the second attempt
  // begins with the key already down.
  runner.Press(platform::KEY_RIGHT);
  for (int attempt = 1; attempt <= 2; ++attempt) {
    for (int i = 0; i < 450; ++i) {
      runner.Step();
      // Checked in every frame, so a ball that is lost and replaced by a new attempt fails at that
      // frame instead of passing as the live ball below.
      ASSERT_EQ(runner.Attempts(), attempt) << "frame " << i;
    }
    // Fetched anew on each pass, as the second attempt may have a different player object.
    const Player* ball = runner.level().player;
    EXPECT_TRUE(ball->live) << "attempt " << attempt;
    EXPECT_LT(ball->clip->x, 72) << "attempt " << attempt << ": still behind the kerb";
    if (attempt == 1) {
      // The first attempt is lost on purpose, then stepped for up to 120 frames until the runner
      // begins the second.
      runner.level().Lose();
      for (int i = 0; i < 120 && runner.Attempts() == 1; ++i)
        runner.Step();
      ASSERT_EQ(runner.Attempts(), 2);
      // No checkpoint was reached, so the second attempt starts from the same ledge and under the
      // same conditions as the first.
      EXPECT_EQ(Level::checkPoint, 0);
    }
  }
  Level::ResetSeries();
}

} // namespace
