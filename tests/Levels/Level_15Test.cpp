#include "GameObjects/LevelObjects.h"
#include "GameObjects/Lever.h"
#include "GameObjects/Platform.h"
#include "GameObjects/Player.h"
#include "GameObjects/Presser.h"
#include "Levels/Level_15.h"
#include "Types/Direction.h"
#include "Types/Materials.h"
#include "Types/MoveType.h"
#include "platform/Clock.h"
#include "platform/Scheduler.h"

#include "support/LevelBodies.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

class Level15Test : public ::testing::Test {
protected:
  void SetUp() override
  {
    platform::Scheduler::SetMain(&scheduler);
    objects::RegisterLevelObjects();
    level = std::make_unique<Level_15>(); // its timers need the scheduler
    level->Build();
  }
  void TearDown() override
  {
    level.reset();
    Level::ResetSeries();
    platform::Scheduler::SetMain(nullptr);
  }
  static b2Vec2 Px(double x, double y) { return b2Vec2(static_cast<float>(x / 30), static_cast<float>(y / 30)); }
  static double PxOf(float metres) { return metres * Level::PHYS_SCALE; }
  // The body whose artwork piece is `name`.
  b2Body* Body(const std::string& name) const
  {
    for (b2Body* b = level->world->GetBodyList(); b; b = b->GetNext())
      if (const BodyData* data = Level::DataOf(b); data && data->clip && data->clip->name == name)
        return b;
    return nullptr;
  }
  int Joints() const { return level->world->GetJointCount(); }
  // One frame with a plate held down (a weight on it) or left alone.
  void Frame(Presser* plate = nullptr)
  {
    if (plate)
      plate->body->ApplyForceToCenter(b2Vec2(0.0f, 40.0f), true);
    level->Update();
  }
  // Tips the lever over toward "on" a little each frame.
  void PushLever() { level->lever1Object->body->SetAngularVelocity(LEVER_PUSH); }

  static constexpr float LEVER_PUSH = -2.0f; // rad/s, the way that turns the lever on

  platform::FixedClock clock;
  platform::Scheduler scheduler{clock};
  std::unique_ptr<Level_15> level;
};

TEST_F(Level15Test, BuildsEveryPieceAsItsTableSays)
{
  struct Case {
    std::string piece;
    b2BodyType type;
    bool object; // its artwork follows the body
    double density, friction, restitution;
    double circle; // diameter, px; 0 for polygons
  };
  const auto& ground = Materials::params[Materials::GROUND];
  const auto& wood = Materials::params[Materials::WOOD];
  const auto& steel = Materials::params[Materials::STEEL];
  std::vector<Case> cases{
      {"land1", b2_staticBody, false, ground[0], ground[1], ground[2], 0},
      {"land2", b2_staticBody, false, ground[0], ground[1], ground[2], 0},
      {"ball1", b2_dynamicBody, true, 0.5, 0.4, 0.2, 70},
      {"nail1", b2_staticBody, true, 0.5, 0.4, 0.2, 10},
      {"wall1", b2_staticBody, false, wood[0], wood[1], wood[2], 0},
      {"box1", b2_dynamicBody, true, 0.25, 0.3, 0, 0},
  };
  for (int i = 0; i < 7; ++i)
    cases.push_back({"rope" + std::to_string(i), b2_dynamicBody, true, 3, 0.4, 0, 0});
  for (const char* door : {"door1", "door2", "door3", "door4"})
    cases.push_back({door, b2_kinematicBody, false, steel[0], steel[1], steel[2], 0});
  for (const Case& c : std::vector<Case>{{"truck1", b2_dynamicBody, true, 0.5, 0.4, 0, 0},
                                         {"wheel1", b2_dynamicBody, true, 10, 0.4, 0, 17},
                                         {"wheel2", b2_dynamicBody, true, 10, 0.4, 0, 17},
                                         {"plat1", b2_staticBody, false, wood[0], wood[1], wood[2], 0},
                                         {"plat2", b2_kinematicBody, false, 1, 0.2, 0, 0},
                                         {"barrierA", b2_staticBody, false, 1, 0.4, 0, 0},
                                         {"barrierB", b2_staticBody, false, 1, 0.4, 0, 0}})
    cases.push_back(c);
  std::map<std::string, b2Body*> bodies;
  for (const Case& c : cases)
    bodies[c.piece] = level->BodyNamed(c.piece);
  for (const Case& c : cases) {
    ASSERT_NO_FATAL_FAILURE(testsupport::ExpectPiece(bodies, c.piece,
                                                     {.type = c.type,
                                                      .density = c.density,
                                                      .friction = c.friction,
                                                      .restitution = c.restitution,
                                                      .circle = c.circle}));
    // A door's or the deck's platform is bound to its body; nothing else is.
    const GamePhysicsObject* object = Level::DataOf(bodies[c.piece])->object;
    if (c.piece.starts_with("door") || c.piece == "plat2")
      EXPECT_EQ(object, level->ObjectNamed(c.piece)) << c.piece;
    else
      EXPECT_EQ(object != nullptr, c.object) << c.piece;
  }
  // The wards are further bodies placed by land1: where land1 stands, their outlines in its frame.
  for (const char* ward : {"barrierA", "barrierB"}) {
    EXPECT_EQ(bodies[ward]->GetPosition(), bodies["land1"]->GetPosition()) << ward;
    EXPECT_EQ(bodies[ward]->GetAngle(), bodies["land1"]->GetAngle()) << ward;
    const display::ClipPtr clip = level->Piece(ward);
    b2AABB box = bodies[ward]->GetFixtureList()->GetAABB(0);
    for (const b2Fixture* f = bodies[ward]->GetFixtureList(); f; f = f->GetNext())
      box.Combine(f->GetAABB(0));
    EXPECT_NEAR(PxOf(box.lowerBound.x), clip->x, 1) << ward;
    EXPECT_NEAR(PxOf(box.upperBound.x) - PxOf(box.lowerBound.x), 30, 1) << ward;
    EXPECT_NEAR(PxOf(box.upperBound.y) - PxOf(box.lowerBound.y), 75, 1) << ward;
  }

  // Joints: the chain from the nail, each link pinned at the origin of the one above, the ball
  // at the last link's (ball1Joint); the wheels at their own origins. None with motor or limit.
  struct Pin {
    std::string a, b, at;
  };
  std::vector<Pin> pins{{"nail1", "rope0", "nail1"}};
  for (int i = 0; i < 6; ++i)
    pins.push_back({"rope" + std::to_string(i), "rope" + std::to_string(i + 1), "rope" + std::to_string(i)});
  pins.push_back({"rope6", "ball1", "rope6"});
  pins.push_back({"truck1", "wheel1", "wheel1"});
  pins.push_back({"truck1", "wheel2", "wheel2"});
  for (const Pin& p : pins) {
    b2RevoluteJoint* pin = nullptr;
    for (b2JointEdge* e = bodies[p.a]->GetJointList(); e; e = e->next)
      if (e->other == bodies[p.b] && e->joint->GetType() == e_revoluteJoint)
        pin = static_cast<b2RevoluteJoint*>(e->joint);
    ASSERT_NE(pin, nullptr) << p.a << "-" << p.b;
    EXPECT_EQ(pin->GetBodyA(), bodies[p.a]) << p.a << "-" << p.b;
    EXPECT_EQ(pin->GetAnchorA(), bodies[p.at]->GetPosition()) << p.a << "-" << p.b;
    EXPECT_FALSE(pin->IsMotorEnabled()) << p.a << "-" << p.b;
    EXPECT_FALSE(pin->IsLimitEnabled()) << p.a << "-" << p.b;
    if (p.b == "ball1") {
      EXPECT_EQ(level->ball1Joint, pin);
    }
  }
  EXPECT_EQ(level->rope.size(), 7u);
  EXPECT_EQ(level->nail1Body, bodies["nail1"]);

  // Objects in the listed order: the lever (off), the three plates (up), then the platforms.
  const auto& objects = level->gameObjects;
  const auto at = [&](const GameObject* o) { return std::find(objects.begin(), objects.end(), o) - objects.begin(); };
  ASSERT_NE(level->lever1Object, nullptr);
  EXPECT_FALSE(level->lever1Object->state);
  const Presser* plates[] = {level->presser1Object, level->presser2Object, level->ObjectNamed<Presser>("presser3")};
  const GameObject* before = level->lever1Object;
  for (const Presser* plate : plates) {
    ASSERT_NE(plate, nullptr);
    EXPECT_FALSE(plate->state);
    EXPECT_LT(at(before), at(plate));
    before = plate;
  }
  struct Door {
    Platform* Level_15::*field;
    double low, high, speed;
    int way;
    const Presser* plate;
  };
  for (const Door& d : {Door{&Level_15::door1Object, 134, 159, 0, -1, plates[0]},
                        Door{&Level_15::door2Object, 214, 239, 0, 1, plates[0]},
                        Door{&Level_15::door3Object, 134, 159, 0, -1, plates[1]},
                        Door{&Level_15::door4Object, 214, 239, 0, 1, plates[1]},
                        Door{&Level_15::plat2Object, 214, 314, 30, -1, plates[2]}}) {
    const Platform* platform = level.get()->*d.field;
    ASSERT_NE(platform, nullptr);
    SCOPED_TRACE(platform->clip->name);
    EXPECT_EQ(platform->movetype, MoveType::STATE);
    EXPECT_EQ(platform->direction, Direction::VERTICAL);
    EXPECT_DOUBLE_EQ(platform->limits[0], d.low);
    EXPECT_DOUBLE_EQ(platform->limits[1], d.high);
    EXPECT_EQ(platform->way, d.way);
    EXPECT_EQ(platform->button, d.plate);
    EXPECT_LT(at(before), at(platform));
    before = platform;
  }
  EXPECT_DOUBLE_EQ(level->plat2Object->speed, 30);

  // Filters (group, category, mask).
  struct Filter {
    b2Body* body;
    int group, category, mask;
  };
  for (const Filter& f : {Filter{bodies["land1"], -1, 1, 0xFFFF}, Filter{bodies["land2"], -1, 1, 0xFFFF},
                          Filter{bodies["door1"], -1, 1, 0xFFFF}, Filter{bodies["door2"], -1, 1, 0xFFFF},
                          Filter{level->player->body, 0, 1, 0x000F}, Filter{bodies["box1"], 0, 1, 0x000F},
                          Filter{bodies["truck1"], 0, 0x0011, 0x00FF}, Filter{bodies["barrierA"], 0, 0x0010, 0x000F},
                          Filter{bodies["barrierB"], 0, 0x0010, 0x000F}, Filter{bodies["door3"], 0, 1, 0xFFFF}}) {
    const char* name = f.body == level->player->body ? "player" : Level::DataOf(f.body)->clip->name.c_str();
    for (const b2Fixture* fixture = f.body->GetFixtureList(); fixture; fixture = fixture->GetNext()) {
      const b2Filter& filter = fixture->GetFilterData();
      EXPECT_EQ(filter.groupIndex, f.group) << name;
      EXPECT_EQ(filter.categoryBits, f.category) << name;
      EXPECT_EQ(filter.maskBits, f.mask) << name;
    }
  }
  // The camera's regions set only the height, and the level starts in the first.
  EXPECT_FALSE(level->camera.regionsSetX);
  EXPECT_EQ(level->camera.firstRegion, 0);
}

// The wrecking ball hangs on its chain until the lever goes on, and drops in that same frame;
// the frames after it, with the lever still on, take nothing more from the world.
TEST_F(Level15Test, TheBallDropsOnTheFirstFrameOfTheLever)
{
  ASSERT_EQ(level->rope.size(), 7u);
  for (int i = 0; i < 60; ++i)
    Frame(); // the chain settles; nothing drops with the lever off
  ASSERT_NE(level->ball1Joint, nullptr);
  ASSERT_FALSE(level->lever1Object->state);
  const double hanging = PxOf(level->BodyNamed("ball1")->GetPosition().y);
  const int joints = Joints();

  int frame = 0;
  for (; frame < 120 && !level->lever1Object->state; ++frame) {
    ASSERT_NE(level->ball1Joint, nullptr) << "dropped before the lever was on, frame " << frame;
    PushLever();
    Frame();
  }
  ASSERT_TRUE(level->lever1Object->state) << "the lever never went on";
  EXPECT_EQ(level->ball1Joint, nullptr) << "the frame the lever went on";
  EXPECT_EQ(Joints(), joints - 1);

  for (int i = 0; i < 45; ++i) {
    PushLever();
    Frame();
    ASSERT_TRUE(level->lever1Object->state);
    ASSERT_EQ(Joints(), joints - 1) << "frame " << i << " after the drop";
  }
  // It fell into the pit and lies on the plate there, which holds the keep's doors open.
  EXPECT_GT(PxOf(level->BodyNamed("ball1")->GetPosition().y), hanging + 50);
  EXPECT_TRUE(level->presser2Object->state);
  // Open: each door at its open end or just past it (a fast door stops within a frame's travel).
  EXPECT_NEAR(level->door3Object->Position(), 134 - 2, 2.5);
  EXPECT_NEAR(level->door4Object->Position(), 239 + 2, 2.5);
}

// Each plate opens its own pair of doors fast and lets them close slowly; the other pair stays.
TEST_F(Level15Test, DoorsOpenFastAndCloseSlowly)
{
  struct Case {
    const char* what;
    Presser* Level_15::*plate;
    Platform* Level_15::*upper;
    Platform* Level_15::*lower;
    Platform* Level_15::*otherUpper;
  };
  const Case cases[] = {
      {"plate 1, gatehouse", &Level_15::presser1Object, &Level_15::door1Object, &Level_15::door2Object, &Level_15::door3Object},
      {"plate 2, keep", &Level_15::presser2Object, &Level_15::door3Object, &Level_15::door4Object, &Level_15::door1Object},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Level::ResetSeries();
    Level_15 fresh;
    fresh.Build();
    Presser* plate = fresh.*c.plate;
    Platform* upper = fresh.*c.upper;
    Platform* lower = fresh.*c.lower;
    const auto frame = [&](bool held) {
      if (held)
        plate->body->ApplyForceToCenter(b2Vec2(0.0f, 40.0f), true);
      fresh.Update();
    };
    for (int i = 0; i < 10; ++i)
      frame(false);
    EXPECT_NEAR(upper->Position(), 159, 0.5);
    EXPECT_NEAR(lower->Position(), 214, 0.5);
    EXPECT_DOUBLE_EQ(upper->speed, Level_15::CLOSE_SPEED);

    int opening = 0;
    while (opening < 60 && !(upper->Position() <= 134.5 && lower->Position() >= 238.5)) {
      frame(true);
      ++opening;
    }
    EXPECT_TRUE(plate->state);
    EXPECT_DOUBLE_EQ(upper->speed, Level_15::OPEN_SPEED);
    EXPECT_DOUBLE_EQ(lower->speed, Level_15::OPEN_SPEED);
    EXPECT_LE(opening, 20) << "open in well under a second";
    EXPECT_NEAR((fresh.*c.otherUpper)->Position(), 159, 0.5) << "the other gate stays shut";

    int closing = 0;
    while (closing < 300 && !(upper->Position() >= 158.5 && lower->Position() <= 214.5)) {
      frame(false);
      ++closing;
    }
    EXPECT_FALSE(plate->state);
    EXPECT_DOUBLE_EQ(upper->speed, Level_15::CLOSE_SPEED);
    EXPECT_DOUBLE_EQ(lower->speed, Level_15::CLOSE_SPEED);
    EXPECT_GE(closing, 3 * opening) << "closing is the slow way";
    EXPECT_LT(closing, 300) << "but it closes";
  }
}

// The wards stop the cart and every body with the standard filter, the wrecking ball and its
// chain too; the ball and the box pass through them, and still meet the cart and the land.
TEST_F(Level15Test, WardsStopTheCartButNotTheBallOrTheBox)
{
  struct Pair {
    const char* a;
    const char* b;
    bool collide;
  };
  const Pair pairs[] = {
      {"barrierA", "truck1", true},   {"barrierB", "truck1", true},   {"barrierA", "wheel1", true},
      {"barrierB", "ball1", true},    {"barrierA", "rope3", true},    {"barrierA", "player", false},
      {"barrierB", "player", false},  {"barrierA", "box1", false},    {"barrierB", "box1", false},
      {"player", "truck1", true},     {"box1", "truck1", true},       {"player", "land1", true},
      {"player", "ball1", true},      {"truck1", "land1", true},      {"land1", "land2", false},
  };
  const auto body = [this](const std::string& name) -> b2Body* {
    if (name == "player")
      return level->player->body;
    return Body(name);
  };
  for (const Pair& p : pairs) {
    b2Body* a = body(p.a);
    b2Body* b = body(p.b);
    ASSERT_TRUE(a && b) << p.a << " / " << p.b;
    EXPECT_EQ(level->contactFilter.ShouldCollide(a->GetFixtureList(), b->GetFixtureList()), p.collide)
        << p.a << " / " << p.b;
  }
}

// The same in motion: the ball rolls through the first ward behind the cart, and the cart,
// driven back, stops at it.
TEST_F(Level15Test, TheBallRollsThroughTheWardThatHoldsTheCart)
{
  b2Body* ball = level->player->body;
  b2Body* truck = level->truck1Body;
  const double wardLeft = level->Piece("barrierA")->x, wardRight = wardLeft + 30;
  ball->SetTransform(Px(wardLeft - 40, 346), 0);
  for (int i = 0; i < 40; ++i) {
    ball->SetLinearVelocity(b2Vec2(3.0f, ball->GetLinearVelocity().y));
    truck->SetLinearVelocity(b2Vec2(4.0f, truck->GetLinearVelocity().y));
    level->Update();
  }
  EXPECT_GT(PxOf(ball->GetPosition().x), wardRight + Player::RADIUS);
  ball->SetTransform(Px(wardLeft - 100, 346), 0);
  for (int i = 0; i < 150; ++i) {
    truck->SetLinearVelocity(b2Vec2(-4.0f, truck->GetLinearVelocity().y));
    level->Update();
  }
  EXPECT_NEAR(PxOf(truck->GetPosition().x) - 50, wardRight, 1.5) << "the truck's left end rests on the ward";
}

// The truck runs on two free wheels: nothing but its wheel pins holds it, and once pushed it
// rolls on by itself across the flat of the yard.
TEST_F(Level15Test, TheCartRollsFreely)
{
  b2Body* truck = level->truck1Body;
  for (const b2JointEdge* e = truck->GetJointList(); e; e = e->next)
    EXPECT_EQ(e->joint->GetType(), e_revoluteJoint) << "the truck has a joint besides its wheel pins";
  // From the flat by the first ward, clear of the ruts that park it mid-yard.
  const float dx = Px(level->Piece("barrierA")->x + 30 + 60, 0).x - truck->GetPosition().x;
  truck->SetTransform(truck->GetPosition() + b2Vec2(dx, 0), 0);
  for (const b2JointEdge* e = truck->GetJointList(); e; e = e->next)
    e->other->SetTransform(e->other->GetPosition() + b2Vec2(dx, 0), 0);
  for (int i = 0; i < 20; ++i)
    level->Update();
  const double start = PxOf(truck->GetPosition().x);
  const auto roll = [](b2Body* body, float vx) {
    body->SetLinearVelocity(b2Vec2(vx, body->GetLinearVelocity().y));
    for (const b2JointEdge* e = body->GetJointList(); e; e = e->next) {
      b2Body* wheel = e->other;
      wheel->SetLinearVelocity(b2Vec2(vx, wheel->GetLinearVelocity().y));
      wheel->SetAngularVelocity(vx / (8.5f / 30.0f));
    }
  };
  roll(truck, 2.0f);
  for (int i = 0; i < 30; ++i)
    level->Update();
  EXPECT_GT(truck->GetLinearVelocity().x, 1.7f) << "the cart was held back";
  EXPECT_GT(PxOf(truck->GetPosition().x) - start, 50);
}

// The deck rides the truck, and its coil stretches thin as it rises and squats as it sinks.
TEST_F(Level15Test, TheDeckAndItsCoilFollowTheTruck)
{
  const display::ClipPtr spring = level->Piece("spring1");
  level->Update();
  EXPECT_NEAR(spring->scaleX, 1.2, 0.01);
  EXPECT_NEAR(spring->scaleY, 0.3, 0.01);
  for (int i = 0; i < 400 && level->plat2Object->Position() > 214.0 + 0.5; ++i)
    Frame(level->ObjectNamed<Presser>("presser3"));
  ASSERT_NEAR(level->plat2Object->Position(), 214.0, 0.5);
  EXPECT_NEAR(spring->scaleX, 0.8, 0.01);
  EXPECT_NEAR(spring->scaleY, 1.0, 0.01);

  for (int i = 0; i < 60; ++i) {
    level->truck1Body->SetLinearVelocity(b2Vec2(2.0f, 0.0f));
    Frame(level->ObjectNamed<Presser>("presser3"));
    const double truck = PxOf(level->truck1Body->GetPosition().x);
    ASSERT_NEAR(PxOf(level->plat2Body->GetPosition().x), truck, Level_15::DECK_SLACK + 2.5) << "frame " << i;
    EXPECT_NEAR(spring->x, level->Piece("truck1")->x, 1e-9);
  }
  EXPECT_NEAR(level->plat2Object->Position(), 214.0, 0.5) << "it keeps its height while it rides";
}

} // namespace
