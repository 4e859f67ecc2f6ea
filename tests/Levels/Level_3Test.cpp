#include "GameObjects/KillerBody.h"
#include "GameObjects/Platform.h"
#include "GameObjects/Player.h"
#include "GameObjects/Presser.h"
#include "Levels/LevelRunner.h"
#include "Levels/Level_3.h"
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
using testsupport::ExpectPiece;
using testsupport::Put;

constexpr double PI = 3.141592653589793;
constexpr int KEY_RIGHT = 39;

Level_3& Of(LevelRunner& runner) { return dynamic_cast<Level_3&>(runner.level()); }

TEST(Level3, BuildsEveryPieceAsItsTableSays)
{
  struct Case {
    const char* piece;
    b2BodyType type;
    double density, friction, restitution;
  };
  const auto& ground = Materials::params[Materials::GROUND];
  const auto& wood = Materials::params[Materials::WOOD];
  LevelRunner runner(3);
  auto bodies = Bodies(runner.level());
  for (const Case& c : std::vector<Case>{
           {"land1", b2_staticBody, ground[0], ground[1], ground[2]},
           {"land2", b2_staticBody, ground[0], ground[1], ground[2]},
           {"land3", b2_staticBody, ground[0], ground[1], ground[2]},
           {"box1", b2_dynamicBody, 0.3, 0.4, 0.05},
           {"bridge1", b2_kinematicBody, wood[0], wood[1], wood[2]},
           {"bridge2", b2_kinematicBody, wood[0], wood[1], wood[2]},
           {"gear1", b2_dynamicBody, 0.5, 0.4, 0},
           {"gear2", b2_dynamicBody, 0.5, 0.4, 0},
           {"axe1", b2_dynamicBody, wood[0], wood[1], wood[2]},
           {"blade1", b2_dynamicBody, 5, 0.4, 0},
       }) {
    ASSERT_NO_FATAL_FAILURE(ExpectPiece(
        bodies, c.piece, {.type = c.type, .density = c.density, .friction = c.friction, .restitution = c.restitution}));
    if (c.type != b2_staticBody) {
      EXPECT_NE(Level::DataOf(bodies[c.piece])->object, nullptr) << c.piece << " has no object to move its artwork";
    }
  }
  // The pins and the weld: where they hold and what they join.
  const Level& level = runner.level();
  struct Pin {
    b2Joint* joint;
    b2JointType type;
    const char* a;
    const char* b;
  };
  for (const Pin& p : std::vector<Pin>{{level.JointNamed("axeJoint"), e_revoluteJoint, "axe1", nullptr},
                                       {level.JointNamed("gear1Joint"), e_revoluteJoint, "gear1", nullptr},
                                       {level.JointNamed("gear2Joint"), e_revoluteJoint, "gear2", nullptr},
                                       {level.JointNamed("bladeJoint"), e_weldJoint, "axe1", "blade1"}}) {
    ASSERT_NE(p.joint, nullptr) << p.a;
    EXPECT_EQ(p.joint->GetType(), p.type) << p.a;
    EXPECT_EQ(p.joint->GetBodyA(), bodies[p.a]) << p.a;
    EXPECT_EQ(p.joint->GetBodyB(), p.b ? bodies[p.b] : runner.level().ground) << p.a;
    EXPECT_FALSE(p.joint->GetCollideConnected()) << p.a;
    const b2Body* at = p.b ? bodies[p.b] : bodies[p.a];
    EXPECT_LT(b2Distance(p.joint->GetAnchorA(), at->GetPosition()), 1e-4) << p.a << " is not held at its origin";
    if (p.type == e_revoluteJoint) {
      const auto* r = static_cast<const b2RevoluteJoint*>(p.joint);
      EXPECT_FALSE(r->IsMotorEnabled()) << p.a;
      EXPECT_FALSE(r->IsLimitEnabled()) << p.a;
    }
  }
  // The halves: STATE, ANGULAR, speed 30, switched by the plate; [0, 90] way 1 and [-90, 0] way -1.
  const auto* plate = level.ObjectNamed<Presser>("button1");
  const GameObject* water = level.ObjectNamed("water1");
  const auto* blade = level.ObjectNamed<KillerBody>("blade1");
  ASSERT_NE(plate, nullptr);
  ASSERT_NE(water, nullptr);
  ASSERT_NE(blade, nullptr);
  EXPECT_EQ(blade->body, bodies["blade1"]);
  struct HalfCase {
    const char* piece;
    std::array<double, 2> limits;
    int way;
  };
  std::vector<const Platform*> halves;
  for (const HalfCase& h : std::vector<HalfCase>{{"bridge1", {0, 90}, 1}, {"bridge2", {-90, 0}, -1}}) {
    const auto* half = level.ObjectNamed<Platform>(h.piece);
    ASSERT_NE(half, nullptr) << h.piece;
    EXPECT_EQ(half->body, bodies[h.piece]) << h.piece;
    EXPECT_EQ(half->movetype, MoveType::STATE) << h.piece;
    EXPECT_EQ(half->direction, Direction::ANGULAR) << h.piece;
    EXPECT_EQ(half->limits, h.limits) << h.piece;
    EXPECT_EQ(half->speed, 30) << h.piece;
    EXPECT_EQ(half->way, h.way) << h.piece;
    EXPECT_EQ(half->button, plate) << h.piece;
    halves.push_back(half);
  }
  // Objects in the listed order: plate, water, the two halves, the blade.
  const auto& objs = level.gameObjects;
  const auto at = [&](const GameObject* o) { return std::find(objs.begin(), objs.end(), o) - objs.begin(); };
  EXPECT_LT(at(plate), at(water));
  EXPECT_LT(at(water), at(halves[0]));
  EXPECT_LT(at(halves[0]), at(halves[1]));
  EXPECT_LT(at(halves[1]), at(blade));
  EXPECT_FALSE(plate->state);
  // The backdrop's near hills never scroll in this level: it has no parallax layer.
  EXPECT_TRUE(level.scenery.noFront);
}

Presser& Plate(LevelRunner& runner) { return *runner.level().ObjectNamed<Presser>("button1"); }
Platform& Half(LevelRunner& runner, const char* name) { return *runner.level().ObjectNamed<Platform>(name); }

// Turns of both bridge halves, degrees, after `frames` with the plate held (or not).
std::pair<double, double> Bridges(LevelRunner& runner)
{
  return {Half(runner, "bridge1").Position(), Half(runner, "bridge2").Position()};
}

TEST(Level3, ThePlateTurnsBothHalvesDownAndLettingGoRaisesThem)
{
  LevelRunner runner(3);
  Level& level = runner.level();
  b2Body* box = Bodies(level)["box1"];
  const b2Vec2 plate = Plate(runner).body->GetPosition();
  struct Step {
    bool boxOnPlate;
    int frames;
    double left, right;
    bool state;
  };
  for (const Step& s : std::vector<Step>{{false, 60, 0, 0, false},   // nothing on it: the halves stand
                                         {true, 150, 90, -90, true},  // 90° at 30°/s, slowing at the end
                                         {true, 300, 90, -90, true},  // the box keeps them down
                                         {false, 150, 0, 0, false}})  // taken off, they stand up again
  {
    if (s.boxOnPlate)
      Put(box, plate.x * 30, plate.y * 30 - 6.1 - 25.5);
    else if (box->GetPosition().x * 30 > 1380)
      Put(box, 1300, 334.9);
    for (int i = 0; i < s.frames; ++i)
      runner.Step();
    const auto [left, right] = Bridges(runner);
    EXPECT_NEAR(left, s.left, 1) << s.frames;
    EXPECT_NEAR(right, s.right, 1) << s.frames;
    EXPECT_EQ(Plate(runner).state, s.state) << s.frames;
  }
}

TEST(Level3, DownTheHalvesMakeOneWayOverTheStream)
{
  LevelRunner runner(3);
  Level& level = runner.level();
  b2Body* box = Bodies(level)["box1"];
  const b2Vec2 plate = Plate(runner).body->GetPosition();
  Put(box, plate.x * 30, plate.y * 30 - 31.6);
  for (int i = 0; i < 150; ++i)
    runner.Step();
  // The near half lies flush with the near bank, the far one with the higher far bank.
  const display::ClipPtr near = level.Piece("bridge1"), far = level.Piece("bridge2");
  const auto tip = [](const display::Clip& c, double along) {
    const double r = c.rotation * PI / 180;
    return display::Point{c.x - along * std::sin(r) * -1, c.y - along * std::cos(r)};
  };
  EXPECT_NEAR(tip(*near, 150).x, 2110, 2);
  EXPECT_NEAR(tip(*far, 150).x, 2110, 2);
  // A ball rolled from the near bank crosses with one hop up onto the far half.
  Player& ball = *level.player;
  Put(ball.body, 1930, 346);
  runner.Press(KEY_RIGHT);
  for (int i = 0; i < 25; ++i)
    runner.Step();
  runner.Press(38);
  for (int i = 0; i < 60 && level.status == LevelStatus::PLAY; ++i)
    runner.Step();
  EXPECT_GT(ball.clip->x, 2260);
  EXPECT_LT(ball.clip->y, 330) << "on the far bank, not in the water";
}

TEST(Level3, TheBladeKillsAndTheHandleDoesNot)
{
  struct Case {
    const char* piece;
    bool kills;
  };
  for (const Case& c : std::vector<Case>{{"blade1", true}, {"axe1", false}}) {
    LevelRunner runner(3);
    Level& level = runner.level();
    b2Body* piece = Bodies(level)[c.piece];
    // Drop the ball onto the piece's middle from just above it.
    const b2Vec2 centre = piece->GetWorldCenter();
    level.player->body->SetTransform(centre + b2Vec2(0, -1.0f), 0);
    level.player->body->SetLinearVelocity(b2Vec2(0, 3));
    for (int i = 0; i < 10; ++i)
      runner.Step();
    EXPECT_EQ(!level.player->live, c.kills) << c.piece;
  }
}

TEST(Level3, TheGearsTurnFreelyOnTheirPins)
{
  LevelRunner runner(3);
  auto bodies = Bodies(runner.level());
  for (const char* name : {"gear1", "gear2"}) {
    b2Body* gear = bodies[name];
    const b2Vec2 pin = gear->GetPosition();
    gear->ApplyAngularImpulse(40, true);
    for (int i = 0; i < 30; ++i)
      runner.Step();
    EXPECT_GT(std::abs(gear->GetAngle()), 0.3) << name;
    EXPECT_LT(b2Distance(gear->GetPosition(), pin), 0.01) << name << " left its pin";
  }
  // Their teeth mesh: turning one turns the other the other way.
  LevelRunner again(3);
  auto b = Bodies(again.level());
  b["gear1"]->SetAngularVelocity(3);
  b["gear1"]->SetAwake(true);
  for (int i = 0; i < 20; ++i)
    again.Step();
  EXPECT_LT(b["gear2"]->GetAngularVelocity(), -0.1);
}

TEST(Level3, TheAxeSwingsOnForMinutes)
{
  // The joints leak energy; left alone for three minutes it must still sweep well clear of the
  // bottom, or it would come to rest across the only way on.
  LevelRunner runner(3);
  const Level_3& level = Of(runner);
  double early = 0, late = 0;
  for (int i = 0; i < 30 * 180; ++i) {
    runner.Step();
    const double a = std::abs(std::remainder(level.axe1Body->GetAngle(), 2 * PI)) * 180 / PI;
    if (i < 30 * 10)
      early = std::max(early, a);
    if (i > 30 * 170)
      late = std::max(late, a);
  }
  EXPECT_GT(early, 65);
  EXPECT_GT(late, 60);
  EXPECT_LT(late, 80);
}

} // namespace

namespace {

TEST(Level3, TheBallAloneOnThePlateFindsTheBridgeStandingAgain)
{
  // The stream is too far from the plate to make it across on the ball's weight alone: the
  // halves rise as fast as they fell, so a ball that ran for them meets a standing plank and
  // never ends up in the water, where the standing halves would hold it.
  LevelRunner runner(3);
  Level& level = runner.level();
  const Platform& nearHalf = Half(runner, "bridge1");
  const b2Vec2 plate = Plate(runner).body->GetPosition();
  Put(level.player->body, plate.x * 30, plate.y * 30 - 25);
  for (int i = 0; i < 110; ++i)
    runner.Step();
  ASSERT_NEAR(nearHalf.Position(), 90, 1) << "the plate held long enough to lower them";
  runner.Press(KEY_RIGHT);
  runner.Press(38);
  double angleAtBank = -1, furthest = 0, lowest = 0;
  for (int i = 0; i < 30 * 6; ++i) {
    if (i == 20)
      runner.Release(38);
    runner.Step();
    if (angleAtBank < 0 && level.player->clip->x > 1930)
      angleAtBank = nearHalf.Position();
    furthest = std::max(furthest, level.player->clip->x);
    if (level.player->clip->x > 1700)
      lowest = std::max(lowest, level.player->clip->y);
  }
  ASSERT_GE(angleAtBank, 0) << "the ball got to the bank";
  EXPECT_LT(angleAtBank, 30) << "steeper than the ball can climb";
  EXPECT_LT(furthest, 1960);
  EXPECT_LT(lowest, 360) << "the ball went into the stream";
}

} // namespace
