#include "GameObjects/HideLand.h"
#include "GameObjects/Killer.h"
#include "GameObjects/Platform.h"
#include "GameObjects/Player.h"
#include "GameObjects/Presser.h"
#include "Levels/LevelRunner.h"
#include "Levels/Level_9.h"
#include "Types/Direction.h"
#include "Types/Materials.h"
#include "Types/MoveType.h"
#include "engine/Level.h"

#include "support/LevelBodies.h"

#include <gtest/gtest.h>

#include <box2d/box2d.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

namespace {

using testsupport::Bodies;

Level_9& Of(LevelRunner& runner) { return dynamic_cast<Level_9&>(runner.level()); }

b2Vec2 Metres(double x, double y) { return b2Vec2(static_cast<float>(x / 30), static_cast<float>(y / 30)); }

void Put(b2Body* body, double x, double y, double vx = 0)
{
  body->SetTransform(Metres(x, y), 0);
  body->SetLinearVelocity(b2Vec2(static_cast<float>(vx / 30), 0));
  body->SetAngularVelocity(0);
}

TEST(Level9, BuildsEveryPieceAsItsTableSays)
{
  struct Case {
    const char* piece;
    b2BodyType type;
    double density, friction, restitution;
    bool sensor;
    double circle; // diameter, 0 for polygons
  };
  const auto& ground = Materials::params[Materials::GROUND];
  const auto& wood = Materials::params[Materials::WOOD];
  LevelRunner runner(Level_9::NUMBER);
  auto bodies = Bodies(runner.level());
  for (const Case& c : std::vector<Case>{
           {"land1", b2_staticBody, ground[0], ground[1], ground[2], false, 0},
           {"skyJump1", b2_staticBody, wood[0], wood[1], wood[2], false, 0},
           {"skyJump2", b2_staticBody, wood[0], wood[1], wood[2], false, 0},
           {"skyJump3", b2_staticBody, wood[0], wood[1], wood[2], false, 0},
           {"lift1", b2_kinematicBody, wood[0], wood[1], wood[2], false, 0},
           {"stoper1", b2_kinematicBody, 0, 0.4, 0.4, false, 0},
           {"truck1", b2_dynamicBody, 2, 0.4, 0, false, 0},
           {"wheel1", b2_dynamicBody, 10, 0.4, 0, false, 17},
           {"wheel2", b2_dynamicBody, 10, 0.4, 0, false, 17},
           {"tunel1", b2_staticBody, 1, 0, 0, true, 0},
       }) {
    ASSERT_TRUE(bodies.count(c.piece)) << c.piece;
    b2Body* body = bodies[c.piece];
    EXPECT_EQ(body->GetType(), c.type) << c.piece;
    for (b2Fixture* f = body->GetFixtureList(); f; f = f->GetNext()) {
      EXPECT_NEAR(f->GetFriction(), c.friction, 1e-6) << c.piece;
      EXPECT_NEAR(f->GetRestitution(), c.restitution, 1e-6) << c.piece;
      EXPECT_EQ(f->IsSensor(), c.sensor) << c.piece;
      if (!c.sensor) {
        EXPECT_NEAR(f->GetDensity(), c.density, 1e-6) << c.piece;
      }
      EXPECT_EQ(f->GetType() == b2Shape::e_circle, c.circle > 0) << c.piece;
      if (c.circle > 0) {
        EXPECT_NEAR(f->GetShape()->m_radius * 30, c.circle / 2, 1e-3) << c.piece;
      }
    }
  }
  // A cart: each wheel turns freely on the truck about its own centre.
  int wheels = 0;
  for (b2Joint* j = runner.level().world->GetJointList(); j; j = j->GetNext()) {
    if (j->GetType() != e_revoluteJoint || j->GetBodyA() != bodies["truck1"])
      continue;
    auto* r = static_cast<b2RevoluteJoint*>(j);
    EXPECT_FALSE(r->IsMotorEnabled());
    EXPECT_FALSE(r->IsLimitEnabled());
    EXPECT_LT((r->GetAnchorB() - r->GetBodyB()->GetPosition()).Length(), 1e-4f);
    ++wheels;
  }
  EXPECT_EQ(wheels, 2);

  // The objects after the base's, in the listed order: the plate, the lift on it, the spikes
  // and the tunnel's cover on its own body.
  const Level& level = runner.level();
  std::vector<GameObject*> own;
  for (GameObject* o : level.gameObjects)
    if (dynamic_cast<Presser*>(o) || dynamic_cast<Platform*>(o) || dynamic_cast<Killer*>(o) || dynamic_cast<HideLand*>(o))
      own.push_back(o);
  ASSERT_EQ(own.size(), 4u);
  auto* plate = dynamic_cast<Presser*>(own[0]);
  ASSERT_NE(plate, nullptr);
  EXPECT_FALSE(plate->state);
  auto* lift = dynamic_cast<Platform*>(own[1]);
  ASSERT_NE(lift, nullptr);
  EXPECT_EQ(lift->body, bodies["lift1"]);
  EXPECT_EQ(lift->movetype, MoveType::STATE);
  EXPECT_EQ(lift->direction, Direction::VERTICAL);
  EXPECT_DOUBLE_EQ(lift->limits[0], -79.2);
  EXPECT_DOUBLE_EQ(lift->limits[1], 330.8);
  EXPECT_DOUBLE_EQ(lift->speed, 75);
  EXPECT_EQ(lift->way, 1);
  EXPECT_EQ(lift->button, plate);
  EXPECT_NE(dynamic_cast<Killer*>(own[2]), nullptr);
  auto* cover = dynamic_cast<HideLand*>(own[3]);
  ASSERT_NE(cover, nullptr);
  EXPECT_EQ(cover->body, bodies["tunel1"]);
}

// The lift waits high at the tower's top; held down, the plate brings it to the dock, and
// it goes back up as soon as the plate is let go: the ball rides it by stepping off the plate.
TEST(Level9, ThePlateCallsTheLiftDownAndLettingGoSendsItUp)
{
  struct Step {
    const char* what;
    bool pressed;
    double end;
  };
  constexpr double UP = -79.2, DOWN = 330.8;
  LevelRunner runner(Level_9::NUMBER);
  Level_9& level = Of(runner);
  level.player->body->SetGravityScale(0); // the ball stays out of the way at the start
  b2Body* lift = Bodies(level)["lift1"];
  auto* plate = level.ObjectNamed<Presser>("presser1");
  ASSERT_NE(plate, nullptr);
  const auto liftY = [&] { return lift->GetPosition().y * 30.0; };
  EXPECT_NEAR(liftY(), UP, 0.5) << "it starts at the top";
  for (const Step& step : {Step{"held down", true, DOWN}, Step{"let go", false, UP}, Step{"held again", true, DOWN}}) {
    for (int i = 0; i < 30 * 12; ++i) {
      if (step.pressed) // far more than the plate's motor holds up: a weight on it
        plate->body->ApplyForceToCenter(b2Vec2(0.0f, 40.0f), true);
      runner.Step();
    }
    EXPECT_EQ(plate->state, step.pressed) << step.what;
    EXPECT_NEAR(liftY(), step.end, 0.5) << step.what;
  }
}

// The spike bed kills a ball on the track, not one riding the cart over it.
TEST(Level9, TheCartCarriesTheBallOverTheSpikes)
{
  struct Case {
    const char* what;
    bool inCart;
    bool lives;
  };
  for (const Case& c : {Case{"on the track", false, false}, Case{"in the cart", true, true}}) {
    LevelRunner runner(Level_9::NUMBER);
    Level_9& level = Of(runner);
    auto bodies = Bodies(level);
    constexpr double X = 2500, TRACK = 390;
    if (c.inCart) {
      // The cart and its wheels moved over the middle of the spike bed, the ball in its tray.
      const b2Vec2 shift = Metres(X, 0) - b2Vec2(bodies["truck1"]->GetPosition().x, 0);
      for (const char* part : {"truck1", "wheel1", "wheel2"})
        bodies[part]->SetTransform(bodies[part]->GetPosition() + shift, 0);
      Put(level.player->body, X, TRACK - 20.5 - 14);
    } else {
      Put(level.player->body, X, TRACK - 14);
    }
    for (int i = 0; i < 60; ++i)
      runner.Step();
    EXPECT_EQ(level.player->live, c.lives) << c.what;
  }
}

// Rolled off the top of each jump with right held, the ball rides the in-run down and
// leaves the lip rising, faster than it can roll on the flat.
TEST(Level9, EachSkyJumpThrowsTheBallUpOffItsLip)
{
  constexpr int KEY_RIGHT = 39;
  struct Case {
    const char* jump;
    double lipX;
  };
  for (const Case& c : {Case{"skyJump1", 684.6}, Case{"skyJump2", 1651.7}, Case{"skyJump3", 3530.5}}) {
    LevelRunner runner(Level_9::NUMBER);
    Level_9& level = Of(runner);
    const b2Vec2 top = Bodies(level)[c.jump]->GetPosition();
    Put(level.player->body, top.x * 30 + 10, top.y * 30 - 14, 150);
    runner.Press(KEY_RIGHT);
    for (int i = 0; i < 300 && level.player->body->GetPosition().x * 30 < c.lipX; ++i)
      runner.Step();
    const b2Vec2 v = level.player->body->GetLinearVelocity();
    EXPECT_GE(level.player->body->GetPosition().x * 30, c.lipX) << c.jump << ": it reaches the lip";
    EXPECT_LT(v.y, 0) << c.jump << ": it leaves rising";
    EXPECT_GT(v.Length(), Player::LAND_MAX_VX) << c.jump;
  }
}

} // namespace
