#include "GameObjects/Helicopter.h"
#include "GameObjects/Killer.h"
#include "GameObjects/Lever.h"
#include "GameObjects/Platform.h"
#include "GameObjects/Player.h"
#include "Levels/LevelRunner.h"
#include "Levels/Level_18.h"
#include "Types/Direction.h"
#include "Types/LevelStatus.h"
#include "Types/Materials.h"
#include "Types/MoveType.h"
#include "engine/Level.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>

namespace {

constexpr double PI = 3.141592653589793;

std::map<std::string, b2Body*> BodiesByPiece(const Level& level)
{
  std::map<std::string, b2Body*> bodies;
  for (b2Body* b = level.world->GetBodyList(); b; b = b->GetNext())
    if (const BodyData* data = Level::DataOf(b); data && data->clip && !bodies.count(data->clip->name))
      bodies[data->clip->name] = b;
  return bodies;
}

class Level18 : public ::testing::Test {
protected:
  Level_18& level() { return static_cast<Level_18&>(runner.level()); }
  Helicopter& heli() { return *level().helicopter1Object; }

  // Holds the hull still at (x, y) level pixels for the next frame.
  void HoldHeliAt(double x, double y)
  {
    heli().body->SetTransform(b2Vec2(static_cast<float>(x / 30), static_cast<float>(y / 30)), 0);
    heli().body->SetLinearVelocity(b2Vec2(0, 0));
    heli().body->SetAngularVelocity(0);
  }

  // The ball dropped into the parked helicopter's cabin, once the skids have found the pad.
  void Board()
  {
    for (int i = 0; i < 3; ++i)
      runner.Step();
    const b2Vec2 at = heli().body->GetPosition();
    level().player->body->SetTransform(at + b2Vec2(36.0f / 30, 0), 0);
    level().player->body->SetLinearVelocity(b2Vec2(0, 0));
    runner.Step();
  }

  LevelRunner runner{18};
};

TEST_F(Level18, BuildsEveryPieceAsItsTableSays)
{
  struct Row { const char* clip; b2BodyType type; int material; };
  const Row rows[] = {{"land1", b2_staticBody, Materials::GROUND},   {"land2", b2_staticBody, Materials::GROUND},
                      {"land3", b2_staticBody, Materials::GROUND},   {"land4", b2_staticBody, Materials::GROUND},
                      {"gate1", b2_kinematicBody, Materials::STEEL}, {"gate2", b2_kinematicBody, Materials::STEEL}};
  const auto bodies = BodiesByPiece(level());
  for (const Row& row : rows) {
    SCOPED_TRACE(row.clip);
    ASSERT_TRUE(bodies.count(row.clip));
    b2Body* body = bodies.at(row.clip);
    EXPECT_EQ(body->GetType(), row.type);
    const b2Fixture* f = body->GetFixtureList();
    ASSERT_NE(f, nullptr);
    // Solid pieces: the last fixture made is the first in the list, so look at any non-sensor.
    while (f && f->IsSensor())
      f = f->GetNext();
    ASSERT_NE(f, nullptr);
    EXPECT_FLOAT_EQ(f->GetFriction(), static_cast<float>(Materials::params[row.material][1]));
    EXPECT_FLOAT_EQ(f->GetDensity(), static_cast<float>(Materials::params[row.material][0]));
  }
  // The gates and land3 never collide with each other.
  for (const char* name : {"gate1", "gate2", "land3"})
    for (const b2Fixture* f = bodies.at(name)->GetFixtureList(); f; f = f->GetNext())
      EXPECT_EQ(f->GetFilterData().groupIndex, -1) << name;
  EXPECT_NE(level().killer1Object, nullptr);
  EXPECT_NE(level().killer2Object, nullptr);
  EXPECT_FALSE(level().camera.followY);

  // The lever starts off; both gates turn on its state.
  Lever* lever = nullptr;
  std::map<std::string, Platform*> gates;
  for (GameObject* o : level().gameObjects) {
    if (auto* l = dynamic_cast<Lever*>(o))
      lever = l;
    if (auto* p = dynamic_cast<Platform*>(o))
      gates[p->clip->name] = p;
  }
  ASSERT_NE(lever, nullptr);
  EXPECT_FALSE(lever->state);
  struct Gate { const char* clip; double low, high, speed; int way; };
  for (const Gate& g : {Gate{"gate1", -70, 0, 20, -1}, Gate{"gate2", 0, 70, 20, 1}}) {
    SCOPED_TRACE(g.clip);
    ASSERT_TRUE(gates.count(g.clip));
    const Platform& gate = *gates.at(g.clip);
    EXPECT_EQ(gate.body, bodies.at(g.clip));
    EXPECT_EQ(gate.movetype, MoveType::STATE);
    EXPECT_EQ(gate.direction, Direction::ANGULAR);
    EXPECT_DOUBLE_EQ(gate.limits[0], g.low);
    EXPECT_DOUBLE_EQ(gate.limits[1], g.high);
    EXPECT_DOUBLE_EQ(gate.speed, g.speed);
    EXPECT_EQ(gate.way, g.way);
    EXPECT_EQ(gate.button, lever);
  }
}

TEST_F(Level18, ThePadsAreFourCorneredSensorsOfLand1AndLand3InThatOrder)
{
  const auto bodies = BodiesByPiece(level());
  ASSERT_EQ(heli().airStops.size(), 2u);
  EXPECT_EQ(heli().airStops[0]->GetBody(), bodies.at("land1"));
  EXPECT_EQ(heli().airStops[1]->GetBody(), bodies.at("land3"));
  for (const b2Fixture* pad : heli().airStops) {
    EXPECT_TRUE(pad->IsSensor());
    ASSERT_EQ(pad->GetType(), b2Shape::e_polygon);
    EXPECT_EQ(static_cast<const b2PolygonShape*>(pad->GetShape())->m_count, 4);
  }
  // Parked on the first one, door open, the ball free to roll.
  runner.Step();
  EXPECT_TRUE(heli().hos);
  EXPECT_FALSE(heli().control);
  EXPECT_TRUE(level().player->control);
}

TEST_F(Level18, TheGatesOpenWhenTheLeverIsKnockedOver)
{
  Lever* lever = nullptr;
  for (GameObject* o : level().gameObjects)
    if (auto* l = dynamic_cast<Lever*>(o))
      lever = l;
  ASSERT_NE(lever, nullptr);
  const auto gateAngle = [&](const char* name) { return level().Piece(name)->rotation; };
  for (int i = 0; i < 60; ++i)
    runner.Step();
  EXPECT_NEAR(gateAngle("gate1"), 0, 0.5);
  EXPECT_NEAR(gateAngle("gate2"), 0, 0.5);
  lever->body->SetTransform(lever->body->GetPosition(), static_cast<float>(-30 * PI / 180));
  for (int i = 0; i < 6 * 30; ++i)
    runner.Step();
  EXPECT_TRUE(lever->state);
  EXPECT_NEAR(gateAngle("gate1"), -70, 1);
  EXPECT_NEAR(gateAngle("gate2"), 70, 1);
}

// Health lost per frame with the hull held over one killer, the other, or both at once (the
// second killer's artwork moved onto the first for the last case).
TEST_F(Level18, EachKillerTheHelicopterOverlapsTakesSevenAFrame)
{
  Board();
  ASSERT_TRUE(heli().control);
  const display::Point spikes{level().killer1Object->clip->x, level().killer1Object->clip->y};
  struct Case { const char* what; double x, y; bool stack; double perFrame; };
  const Case cases[] = {{"clear of both", 700, 60, false, 0},
                        {"on the spikes", spikes.x, spikes.y - 60, false, 7},
                        {"under the icicles", level().killer2Object->clip->x, level().killer2Object->clip->y + 70, false, 7},
                        {"on both at once", spikes.x, spikes.y - 60, true, 14}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    if (c.stack) {
      level().killer2Object->clip->x = spikes.x;
      level().killer2Object->clip->y = spikes.y - 40;
    }
    heli().health = 100;
    HoldHeliAt(c.x, c.y);
    runner.Step();
    const double before = heli().health;
    HoldHeliAt(c.x, c.y);
    runner.Step();
    EXPECT_NEAR(before - heli().health, c.perFrame, 1e-9);
  }
  // Two at once: 14 a frame, down from 100 below 0 on the eighth frame, when it crashes.
  heli().health = 100;
  int frames = 0;
  while (heli().live && frames < 20) {
    HoldHeliAt(spikes.x, spikes.y - 60);
    runner.Step();
    ++frames;
  }
  EXPECT_EQ(frames, 9); // 8 frames of damage, the crash in the helicopter's next update
  EXPECT_FALSE(heli().live);
}

TEST_F(Level18, TheLakeEndsTheFlight)
{
  Board();
  ASSERT_TRUE(heli().control);
  // Set down on the water beside the spire: the ball comes out and the attempt is lost.
  HoldHeliAt(1000, 370);
  level().player->body->SetTransform(b2Vec2(1036.0f / 30, 370.0f / 30), 0);
  for (int i = 0; i < 10 && heli().control; ++i)
    runner.Step();
  EXPECT_FALSE(heli().control);
  EXPECT_TRUE(heli().loseTimer.Running());
  for (int i = 0; i < 100 && level().status == LevelStatus::PLAY; ++i)
    runner.Step();
  EXPECT_EQ(level().status, LevelStatus::LOSE);
}

TEST_F(Level18, TheViewKeepsTheFrameHeightWhateverTheHeight)
{
  Board();
  for (double y : {300.0, 80.0, -200.0}) {
    HoldHeliAt(900, y);
    level().player->body->SetTransform(b2Vec2(936.0f / 30, static_cast<float>(y / 30)), 0);
    runner.Step();
    EXPECT_EQ(level().graphic->y, 0) << y;
  }
}

} // namespace
