#include "GameObjects/Killer.h"
#include "GameObjects/Lever.h"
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
#include <cmath>
#include <map>
#include <string>

namespace {

using testsupport::Bodies;

constexpr int KEY_RIGHT = 39;

double Px(float metres) { return metres * Level::PHYS_SCALE; }

// The top of a body's fixtures, level pixels.
double TopOf(b2Body* body)
{
  double top = 1e9;
  for (b2Fixture* f = body->GetFixtureList(); f; f = f->GetNext())
    top = std::min(top, Px(f->GetAABB(0).lowerBound.y));
  return top;
}

TEST(Level4, BuildsEveryPieceAsItsTableSays)
{
  const auto& ground = Materials::params[Materials::GROUND];
  const auto& wood = Materials::params[Materials::WOOD];
  LevelRunner runner(4);
  const Level& level = runner.level();
  auto bodies = Bodies(level);
  // The platforms carry an object of their own; stand1 has none and never moves.
  ASSERT_NO_FATAL_FAILURE(testsupport::ExpectPieces(
      bodies, {{"land1", b2_staticBody, ground[0], ground[1], ground[2], false},
               {"land2", b2_staticBody, ground[0], ground[1], ground[2], false},
               {"land3", b2_staticBody, ground[0], ground[1], ground[2], false},
               {"land4", b2_staticBody, ground[0], ground[1], ground[2], false},
               {"swing1", b2_dynamicBody, 3, 0.4, 0.2, true},
               {"swing2", b2_dynamicBody, 3, 0.4, 0.2, true},
               {"swing3", b2_dynamicBody, 3, 0.4, 0.2, true},
               {"plat1", b2_kinematicBody, wood[0], wood[1], wood[2], true},
               {"plat2", b2_kinematicBody, 1, 0.5, 0, true},
               {"stand1", b2_kinematicBody, wood[0], wood[1], wood[2], false},
               {"box1", b2_dynamicBody, 0.3, 0.5, 0.2, true}}));
  for (const char* swing : {"swing1", "swing2", "swing3"}) {
    EXPECT_FLOAT_EQ(bodies[swing]->GetAngularDamping(), 2) << swing;
    // Hung from the world at its own origin, free to turn.
    const b2Joint* pin = nullptr;
    for (const b2JointEdge* e = bodies[swing]->GetJointList(); e; e = e->next)
      if (e->other == level.ground)
        pin = e->joint;
    ASSERT_NE(pin, nullptr) << swing;
    ASSERT_EQ(pin->GetType(), e_revoluteJoint) << swing;
    EXPECT_LT(b2Distance(pin->GetAnchorA(), bodies[swing]->GetPosition()), 1e-4) << swing;
    EXPECT_FALSE(pin->GetCollideConnected()) << swing;
    EXPECT_FALSE(static_cast<const b2RevoluteJoint*>(pin)->IsMotorEnabled()) << swing;
    EXPECT_FALSE(static_cast<const b2RevoluteJoint*>(pin)->IsLimitEnabled()) << swing;
  }
  const auto* lever = level.ObjectNamed<Lever>("lever1");
  const auto* spikes = level.ObjectNamed<Killer>("killer1");
  ASSERT_NE(lever, nullptr);
  ASSERT_NE(spikes, nullptr);
  EXPECT_FALSE(lever->state);
  struct Run {
    const char* piece;
    int direction;
    std::array<double, 2> limits;
    int way;
    const Button* button;
  };
  std::vector<const GameObject*> order{lever};
  // Both ENGINE at 75 px/s: the lift always, the bridge while the lever is on.
  for (const Run& r : std::vector<Run>{{"plat1", Direction::VERTICAL, {32, 202}, 1, nullptr},
                                       {"plat2", Direction::HORISONTAL, {1694, 1963}, -1, lever}}) {
    const auto* platform = level.ObjectNamed<Platform>(r.piece);
    ASSERT_NE(platform, nullptr) << r.piece;
    EXPECT_EQ(platform->body, bodies[r.piece]) << r.piece;
    EXPECT_EQ(platform->movetype, MoveType::ENGINE) << r.piece;
    EXPECT_EQ(platform->direction, r.direction) << r.piece;
    EXPECT_EQ(platform->limits, r.limits) << r.piece;
    EXPECT_EQ(platform->speed, 75) << r.piece;
    EXPECT_EQ(platform->way, r.way) << r.piece;
    EXPECT_EQ(platform->button, r.button) << r.piece;
    order.push_back(platform);
  }
  order.push_back(spikes);
  // Objects update in the listed order: lever, lift, bridge, spikes.
  const auto& objs = level.gameObjects;
  const auto at = [&](const GameObject* o) { return std::find(objs.begin(), objs.end(), o) - objs.begin(); };
  for (std::size_t i = 1; i < order.size(); ++i)
    EXPECT_LT(at(order[i - 1]), at(order[i])) << i;
}

TEST(Level4, TheLeverStartsAndStopsTheBridge)
{
  LevelRunner runner(4);
  Level& level = runner.level();
  const Lever& lever = *level.ObjectNamed<Lever>("lever1");
  b2Body* bridge = Bodies(level)["plat2"];
  auto x = [&] { return Px(bridge->GetPosition().x); };
  // The lever rests against one stop or the other: knocked over to the left it is on.
  auto throwLever = [&](bool on) {
    b2Body* arm = lever.body;
    arm->SetTransform(arm->GetPosition(), static_cast<float>((on ? -1 : 1) * Lever::LIMIT_DEG * M_PI / 180));
    arm->SetAngularVelocity(0);
  };
  auto run = [&](int frames) {
    for (int i = 0; i < frames; ++i)
      runner.Step();
  };

  // Off: the bridge waits at its right end, by the far side.
  run(90);
  EXPECT_FALSE(lever.state);
  EXPECT_NEAR(x(), 1963, 0.5);

  // On: it sets off leftward, towards the landing.
  throwLever(true);
  run(60);
  EXPECT_TRUE(lever.state);
  EXPECT_LT(x(), 1963 - 10);

  // Off again: it stops where it is.
  throwLever(false);
  run(2);
  const double stopped = x();
  run(60);
  EXPECT_NEAR(x(), stopped, 0.01);

  // On for long enough: it reaches the landing and comes back, never past its ends.
  throwLever(true);
  double low = 1e9, high = -1e9;
  for (int i = 0; i < 600; ++i) {
    runner.Step();
    low = std::min(low, x());
    high = std::max(high, x());
  }
  EXPECT_NEAR(low, 1694, 2);
  EXPECT_LE(high, 1963 + 2);
}

TEST(Level4, TheBridgeRunsLevelWithTheLandingAndTheFarSide)
{
  // A ball rolling on or off the bridge meets no step, at either end.
  LevelRunner runner(4);
  auto bodies = Bodies(runner.level());
  const double deck = runner.level().Piece("land4")->y;
  EXPECT_NEAR(TopOf(bodies["plat2"]), deck, 0.5);
}

TEST(Level4, SwingsHangStillUnderTheirPivotsAsBuilt)
{
  LevelRunner runner(4);
  Level& level = runner.level();
  auto bodies = Bodies(level);
  std::map<std::string, b2Vec2> pivots;
  for (const char* swing : {"swing1", "swing2", "swing3"})
    pivots[swing] = bodies[swing]->GetPosition();
  for (int i = 0; i < 150; ++i)
    runner.Step();
  for (const char* swing : {"swing1", "swing2", "swing3"}) {
    b2Body* b = bodies[swing];
    EXPECT_NEAR(Px(b->GetPosition().x), Px(pivots[swing].x), 0.5) << swing << " left its pivot";
    EXPECT_NEAR(Px(b->GetPosition().y), Px(pivots[swing].y), 0.5) << swing << " left its pivot";
    EXPECT_NEAR(b->GetAngle(), 0, 0.01) << swing << " does not hang straight";
    // The seat hangs 85 px below the pivot.
    EXPECT_NEAR(TopOf(b) - Px(pivots[swing].y), 85, 1) << swing;
  }
}

TEST(Level4, TheLiftShuttlesBetweenItsLimitsSettingOffDownward)
{
  LevelRunner runner(4);
  b2Body* lift = Bodies(runner.level())["plat1"];
  const double start = Px(lift->GetPosition().y);
  runner.Step();
  runner.Step();
  EXPECT_GT(Px(lift->GetPosition().y), start) << "it sets off downward";
  double top = 1e9, bottom = -1e9;
  for (int i = 0; i < 600; ++i) {
    runner.Step();
    top = std::min(top, Px(lift->GetPosition().y));
    bottom = std::max(bottom, Px(lift->GetPosition().y));
  }
  EXPECT_NEAR(top, 32, 2);
  EXPECT_NEAR(bottom, 202, 2);
}

TEST(Level4, ABallRollingDownTheSlideKeepsToIt)
{
  // From the far side's edge at full speed, held right all the way down: no flight, at
  // most a hop of a few frames where the curve begins.
  LevelRunner runner(4, 3);
  Player& ball = *runner.level().player;
  ball.body->SetTransform(b2Vec2(2100.0f / 30, 14.0f / 30), 0);
  ball.body->SetLinearVelocity(b2Vec2(6.5f, 0));
  runner.Press(KEY_RIGHT);
  int air = 0, longest = 0;
  while (ball.clip->x < 2600 && runner.level().status == LevelStatus::PLAY) {
    runner.Step();
    air = ball.land ? 0 : air + 1;
    longest = std::max(longest, air);
  }
  EXPECT_GT(ball.clip->x, 2600);
  EXPECT_LE(longest, 6) << "frames in a row off the slide";
}

} // namespace
