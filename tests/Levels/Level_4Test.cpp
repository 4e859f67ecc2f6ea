#include "GameObjects/Lever.h"
#include "GameObjects/Platform.h"
#include "GameObjects/Player.h"
#include "Levels/LevelRunner.h"
#include "Levels/Level_4.h"
#include "engine/Level.h"

#include "support/LevelBodies.h"

#include <gtest/gtest.h>

#include <algorithm>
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

Level_4& Playground(LevelRunner& runner) { return dynamic_cast<Level_4&>(runner.level()); }

TEST(Level4, BuildsEveryPieceWithItsKindAndMaterial)
{
  struct Row {
    const char* name;
    b2BodyType type;
    bool object;
    float density, friction, restitution;
  };
  const Row rows[] = {
      {"land1", b2_staticBody, false, 0, 0.5f, 0},     {"land4", b2_staticBody, false, 0, 0.5f, 0},
      {"swing1", b2_dynamicBody, true, 3, 0.4f, 0.2f}, {"swing3", b2_dynamicBody, true, 3, 0.4f, 0.2f},
      {"plat1", b2_kinematicBody, false, 0, 0, 0},     {"plat2", b2_kinematicBody, false, 1, 0.5f, 0},
      {"stand1", b2_kinematicBody, false, 0, 0, 0},    {"box1", b2_dynamicBody, true, 0.3f, 0.5f, 0.2f},
  };
  LevelRunner runner(4);
  auto bodies = Bodies(runner.level());
  for (const Row& r : rows) {
    ASSERT_TRUE(bodies.count(r.name)) << r.name;
    b2Body* b = bodies[r.name];
    EXPECT_EQ(b->GetType(), r.type) << r.name;
    if (r.type == b2_dynamicBody) {
      EXPECT_EQ(Level::DataOf(b)->object != nullptr, r.object) << r.name << ": its artwork follows it";
    }
    const b2Fixture* f = b->GetFixtureList();
    ASSERT_NE(f, nullptr) << r.name;
    if (r.type == b2_dynamicBody || r.density > 0) {
      EXPECT_FLOAT_EQ(f->GetDensity(), r.density) << r.name;
      EXPECT_FLOAT_EQ(f->GetFriction(), r.friction) << r.name;
      EXPECT_FLOAT_EQ(f->GetRestitution(), r.restitution) << r.name;
    }
  }
  for (const char* swing : {"swing1", "swing2", "swing3"})
    EXPECT_FLOAT_EQ(bodies[swing]->GetAngularDamping(), 2) << swing;
}

TEST(Level4, TheLeverStartsAndStopsTheBridge)
{
  LevelRunner runner(4);
  Level_4& level = Playground(runner);
  b2Body* bridge = Bodies(level)["plat2"];
  auto x = [&] { return Px(bridge->GetPosition().x); };
  // The lever rests against one stop or the other: knocked over to the left it is on.
  auto throwLever = [&](bool on) {
    b2Body* arm = level.lever1->body;
    arm->SetTransform(arm->GetPosition(), static_cast<float>((on ? -1 : 1) * Lever::LIMIT_DEG * M_PI / 180));
    arm->SetAngularVelocity(0);
  };
  auto run = [&](int frames) {
    for (int i = 0; i < frames; ++i)
      runner.Step();
  };

  // Off: the bridge waits at its right end, by the far side.
  run(90);
  EXPECT_FALSE(level.lever1->state);
  EXPECT_NEAR(x(), Level_4::BRIDGE_RIGHT, 0.5);

  // On: it sets off leftward, towards the landing.
  throwLever(true);
  run(60);
  EXPECT_TRUE(level.lever1->state);
  EXPECT_LT(x(), Level_4::BRIDGE_RIGHT - 10);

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
  EXPECT_NEAR(low, Level_4::BRIDGE_LEFT, 2);
  EXPECT_LE(high, Level_4::BRIDGE_RIGHT + 2);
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
  EXPECT_NEAR(top, Level_4::LIFT_TOP, 2);
  EXPECT_NEAR(bottom, Level_4::LIFT_BOTTOM, 2);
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
