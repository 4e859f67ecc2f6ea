/*
 * Builds level 2 through a LevelRunner and checks both its construction and its play: the shuttle,
 * the fading cover, the spikes, the gap and the high step. The play tests place bodies directly in
 * the physics world or hold keys by code, step the runner frame by frame, then read clips, flags
 * and the level status. Coordinates here are level pixels while bodies use metres, 30 pixels to
 * one. Runners are created fresh for each scenario, since bodies moved and keys held would carry
 * over into the next.
 */
#include "GameObjects/HideLand.h"
#include "GameObjects/Killer.h"
#include "GameObjects/Platform.h"
#include "GameObjects/Player.h"
#include "Levels/LevelRunner.h"
#include "Types/Direction.h"
#include "Types/Materials.h"
#include "Types/MoveType.h"
#include "engine/Level.h"

#include "support/LevelBodies.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <string>

namespace {

using testsupport::Bodies;
using testsupport::ExpectPiece;

constexpr int KEY_RIGHT = 39;
constexpr int KEY_UP = 38;

// Dereferences the lookup unchecked, so the level must hold a Platform named plat1.
Platform& Shuttle(LevelRunner& runner) { return *runner.level().ObjectNamed<Platform>("plat1"); }

void Put(Player& ball, double x, double y)
{
  // Pixels become metres here: x = 900 gives 30, y = 346 gives about 11.53.
  ball.body->SetTransform(b2Vec2(static_cast<float>(x / 30), static_cast<float>(y / 30)), 0);
  // SetTransform leaves the velocities alone, so without these two resets the ball would carry its
  // old motion to the new spot.
  ball.body->SetLinearVelocity(b2Vec2(0, 0));
  ball.body->SetAngularVelocity(0);
}

TEST(Level2, BuildsEveryPieceAsItsTableSays)
{
  struct Case {
    const char* piece;
    b2BodyType type;
    bool object;
    double density, friction, restitution;
    bool sensor;
  };
  // Each material row is read as density, friction, restitution, in that order.
  const auto& ground = Materials::params[Materials::GROUND];
  const auto& wood = Materials::params[Materials::WOOD];
  LevelRunner runner(2);
  auto bodies = Bodies(runner.level());
  for (const Case& c : std::vector<Case>{
           {"land1", b2_staticBody, false, ground[0], ground[1], ground[2], false},
           {"land2", b2_staticBody, false, ground[0], ground[1], ground[2], false},
           {"land3", b2_staticBody, false, ground[0], ground[1], ground[2], false},
           {"balk1", b2_dynamicBody, true, 0.7, 0.3, 0.2, false},
           {"plat1", b2_kinematicBody, false, wood[0], wood[1], wood[2], false},
           {"tunel1", b2_staticBody, false, 1, 0, 0, true},
       }) {
    // A fatal failure inside the helper only returns from the helper; this wrapper ends the test
    // too, before the body's data is read below.
    ASSERT_NO_FATAL_FAILURE(ExpectPiece(bodies, c.piece,
                                        {.type = c.type,
                                         .density = c.density,
                                         .friction = c.friction,
                                         .restitution = c.restitution,
                                         .sensor = c.sensor}));
    // A body with an object carries its artwork; the shuttle and the cover move theirs themselves.
    const BodyData* data = Level::DataOf(bodies[c.piece]);
    // The row's flag is true for balk1 alone and the two names are added here, so just the three
    // lands are expected to have no object.
    EXPECT_EQ(data->object != nullptr, c.object || std::string(c.piece) == "plat1" || std::string(c.piece) == "tunel1")
        << c.piece;
  }
  const Level& level = runner.level();
  const auto* killer = level.ObjectNamed<Killer>("killer1");
  const auto* shuttle = level.ObjectNamed<Platform>("plat1");
  const auto* cover = level.ObjectNamed<HideLand>("tunel1");
  // These are asserts because the shuttle and the cover are dereferenced below.
  ASSERT_NE(killer, nullptr);
  ASSERT_NE(shuttle, nullptr);
  ASSERT_NE(cover, nullptr);
  // The shuttle: ENGINE, HORISONTAL, limits [1377, 1720], speed 100, way -1, no switch.
  EXPECT_EQ(shuttle->body, bodies["plat1"]);
  EXPECT_EQ(shuttle->movetype, MoveType::ENGINE);
  EXPECT_EQ(shuttle->direction, Direction::HORISONTAL);
  EXPECT_EQ(shuttle->limits, (std::array<double, 2>{1377, 1720}));
  EXPECT_EQ(shuttle->speed, 100);
  EXPECT_EQ(shuttle->way, -1);
  EXPECT_EQ(shuttle->button, nullptr);
  EXPECT_EQ(cover->body, bodies["tunel1"]);
  // Objects update in the listed order after the ball: spikes, shuttle, cover.
  const auto& objs = level.gameObjects;
  // Gives an object's index in the update list; one that is not listed gets the list's size, which
  // is past every real index.
  const auto at = [&](const GameObject* o) { return std::find(objs.begin(), objs.end(), o) - objs.begin(); };
  EXPECT_LT(at(killer), at(shuttle));
  EXPECT_LT(at(shuttle), at(cover));
}

TEST(Level2, TheShuttleSetsOffLeftThenRunsBetweenItsEndsForever)
{
  LevelRunner runner(2);
  Platform& shuttle = Shuttle(runner);
  const double start = shuttle.clip->x;
  // Starting at least 50 px from either end, the first three steps show the initial direction and
  // not a turn.
  EXPECT_GT(start, 1377 + 50);
  EXPECT_LT(start, 1720 - 50);
  for (int i = 0; i < 3; ++i)
    runner.Step();
  EXPECT_LT(shuttle.clip->x, start) << "it sets off toward the dock";
  double low = 1e9, high = -1e9;
  int turns = 0, lastWay = shuttle.way;
  // At 30 steps a second this is 40 seconds, a little over four round trips of nine seconds. That
  // makes about eight turns, so asking for seven leaves some slack.
  for (int i = 0; i < 30 * 40; ++i) {
    runner.Step();
    low = std::min(low, shuttle.clip->x);
    high = std::max(high, shuttle.clip->x);
    EXPECT_NEAR(shuttle.clip->y, 368, 1e-3);
    if (shuttle.way != lastWay)
      ++turns;
    lastWay = shuttle.way;
  }
  // At 100 px a second one step covers about 3.3 px, so an end may be missed or passed by that
  // much.
  EXPECT_NEAR(low, 1377, 4);
  EXPECT_NEAR(high, 1720, 4);
  EXPECT_GE(turns, 7) << "a round trip takes about nine seconds";
}

TEST(Level2, TheCoverFadesOnlyWhileTheBallIsInThePassage)
{
  struct Case {
    double x, y;
    // True when the cover, not the ball, should have vanished.
    bool hidden;
  };
  for (const Case& c : std::vector<Case>{{900, 346, true},    // just inside the left mouth
                                         {1012, 300, true},   // up in the roof chamber
                                         {1160, 346, true},   // near the right mouth
                                         {1025, 176, false},  // on the hill top
                                         {780, 346, false},   // before the hill
                                         {1262, 348, false}}) // on the dock
  {
    LevelRunner runner(2);
    Level& level = runner.level();
    const auto* cover = level.ObjectNamed<HideLand>("tunel1");
    // Without gravity the ball hangs at the tested point for all 30 steps, even in the roof
    // chamber, instead of dropping out of it.
    level.player->body->SetGravityScale(0);
    Put(*level.player, c.x, c.y);
    for (int i = 0; i < 30; ++i)
      runner.Step();
    EXPECT_EQ(cover->visible, !c.hidden) << c.x << "," << c.y;
    // Alpha must be exactly 0 or 1, so the fade has to be finished within those 30 steps.
    EXPECT_DOUBLE_EQ(cover->clip->alpha, c.hidden ? 0 : 1) << c.x << "," << c.y;
  }
}

TEST(Level2, RollingIntoTheSpikesCostsOnlyTheFirstStretch)
{
  LevelRunner runner(2);
  runner.Press(KEY_RIGHT);
  // Ends as soon as the status leaves PLAY, with 300 steps as the cap if the ball never dies.
  for (int i = 0; i < 300 && runner.level().status == LevelStatus::PLAY; ++i)
    runner.Step();
  EXPECT_EQ(runner.level().status, LevelStatus::LOSE);
  EXPECT_FALSE(runner.level().player->live);
  EXPECT_FALSE(runner.level().player->fall) << "killed by the spikes, not by a fall";
  EXPECT_EQ(Level::checkPoint, 0);
  EXPECT_GT(runner.level().player->clip->x, 470);
  EXPECT_LT(runner.level().player->clip->x, 640);
}

// Holds right and a jump for `frames` frames from `x, y`; returns the furthest x reached and
// whether the ball fell out of the level.
std::pair<double, bool> JumpRight(LevelRunner& runner, double x, double y, int frames)
{
  Player& ball = *runner.level().player;
  Put(ball, x, y);
  runner.Press(KEY_RIGHT);
  runner.Press(KEY_UP);
  double right = -1e9;
  for (int i = 0; i < frames && runner.level().status == LevelStatus::PLAY; ++i) {
    runner.Step();
    // The clip is tested before each read; if it is null, the furthest x so far stands.
    if (ball.clip)
      right = std::max(right, ball.clip->x);
  }
  return {right, ball.fall};
}

TEST(Level2, TheGapNeedsTheShuttle)
{
  // Leaving the dock with the shuttle away, the best jump falls short of the far bank.
  LevelRunner runner(2, 2);
  auto bodies = Bodies(runner.level());
  bodies["plat1"]->SetTransform(b2Vec2(1720.0f / 30, 368.0f / 30), 0);
  // Equal limits leave the shuttle no travel, so it cannot come back under the ball during the
  // jump.
  Shuttle(runner).limits = {1720, 1720};
  runner.Step();
  const auto [right, fell] = JumpRight(runner, 1290, 346, 120);
  EXPECT_TRUE(fell);
  EXPECT_LT(right, 1660);
}

TEST(Level2, TheHighStepNeedsTheBalk)
{
  struct Case {
    double balkX;
    bool over;
  };
  // The balk left where it lies: no jump from the trough floor reaches the top; pushed to the
  // wall, the ball jumps from it onto the top.
  for (const Case& c : std::vector<Case>{{2150, false}, {2284, true}}) {
    LevelRunner runner(2, 3);
    b2Body* balk = Bodies(runner.level())["balk1"];
    balk->SetTransform(b2Vec2(static_cast<float>(c.balkX / 30), 386.0f / 30), 0);
    // With the balk at 2284 the ball starts above it at 2270, 24 px higher than the start on the
    // trough floor.
    const double startX = c.over ? 2270 : 2300, startY = c.over ? 360 : 384;
    const auto [right, fell] = JumpRight(runner, startX, startY, 100);
    EXPECT_FALSE(fell);
    // Checked both ways: passing 2345 without the balk's help fails the test just as falling short
    // with it does.
    EXPECT_EQ(right > 2345, c.over) << "balk at " << c.balkX << ", ball reached " << right;
  }
}

} // namespace
