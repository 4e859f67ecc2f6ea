// The forest: the pieces as built, the palisade out of reach without the cart, the swings
// that turn about their pivots and the cart whose wheels roll.
#include "GameObjects/AngularSpring.h"
#include "GameObjects/Killer.h"
#include "GameObjects/LinearSpring.h"
#include "GameObjects/Player.h"
#include "Levels/LevelRunner.h"
#include "Levels/Level_17.h"
#include "Types/Materials.h"
#include "engine/Level.h"
#include "platform/KeyCodes.h"

#include "support/LevelBodies.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace {

using testsupport::Bodies;
using testsupport::ExpectPiece;
using testsupport::Put;

} // namespace

// The test steps no frame itself, so bodies, joints and list order are read as the level built
// them.
TEST(Level17, BuildsEveryPieceAsItsTableSays)
{
  struct Case {
    const char* piece;
    b2BodyType type;
    bool object;
    double density, friction, restitution;
    double circle; // diameter, px; 0 for polygons
  };
  const auto& ground = Materials::params[Materials::GROUND];
  const auto& wood = Materials::params[Materials::WOOD];
  LevelRunner runner(17);
  Level& level = runner.level();
  auto bodies = Bodies(level);
  for (const Case& c : std::vector<Case>{
           {"land1", b2_staticBody, false, ground[0], ground[1], ground[2], 0},
           {"land2", b2_staticBody, false, ground[0], ground[1], ground[2], 0},
           {"land3", b2_staticBody, false, ground[0], ground[1], ground[2], 0},
           {"swing1", b2_dynamicBody, true, 4, 0.6, 0, 0},
           {"swing2", b2_dynamicBody, true, 4, 0.6, 0, 0},
           {"stand1", b2_staticBody, false, wood[0], wood[1], wood[2], 0},
           {"truck1", b2_dynamicBody, true, 2, 0.4, 0, 0},
           {"wheel1", b2_dynamicBody, true, 10, 0.4, 0, 17},
           {"wheel2", b2_dynamicBody, true, 10, 0.4, 0, 17},
           {"stoper1", b2_staticBody, false, 1, 0.2, 0, 0},
           {"wall1", b2_staticBody, false, wood[0], wood[1], wood[2], 0},
       }) {
    // A fatal failure inside a helper only leaves the helper. The macro ends the test as well, so
    // the next line does not go on with a piece the helper gave up on.
    ASSERT_NO_FATAL_FAILURE(ExpectPiece(bodies, c.piece,
                                        {.type = c.type,
                                         .density = c.density,
                                         .friction = c.friction,
                                         .restitution = c.restitution,
                                         .circle = c.circle}));
    EXPECT_EQ(Level::DataOf(bodies[c.piece])->object != nullptr, c.object) << c.piece;
  }
  // Each swing turns freely about its own origin on the world; the wheels about theirs on the
  // truck.
  struct Pin {
    const char* body;
    const char* other; // "" for the world
    const char* at;
  };
  for (const Pin& p : {Pin{"swing1", "", "swing1"}, Pin{"swing2", "", "swing2"}, Pin{"truck1", "wheel1", "wheel1"},
                       Pin{"truck1", "wheel2", "wheel2"}}) {
    const b2Body* other = *p.other ? bodies[p.other] : level.ground;
    const b2RevoluteJoint* pin = nullptr;
    // There is no early exit, so with several revolute joints to the same body the last in the
    // list is the one checked. Testing the type first is what makes the downcast valid.
    for (b2JointEdge* e = bodies[p.body]->GetJointList(); e; e = e->next)
      if (e->other == other && e->joint->GetType() == e_revoluteJoint)
        pin = static_cast<const b2RevoluteJoint*>(e->joint);
    ASSERT_NE(pin, nullptr) << p.body << "-" << p.other;
    const b2Vec2 at = bodies[p.at]->GetPosition();
    EXPECT_NEAR(pin->GetAnchorA().x, at.x, 1e-5) << p.body << "-" << p.other;
    EXPECT_NEAR(pin->GetAnchorA().y, at.y, 1e-5) << p.body << "-" << p.other;
    EXPECT_FALSE(pin->IsMotorEnabled()) << p.body;
    EXPECT_FALSE(pin->IsLimitEnabled()) << p.body;
  }
  // The objects in the listed order, after the ball and the goals.
  const auto& objects = level.gameObjects;
  // Index of the first object whose clip has this name. Objects without a clip are passed over,
  // and an unknown name gives objects.size().
  const auto at = [&](const char* name) {
    const auto named = [&](const GameObject* o) { return o->clip && o->clip->name == name; };
    return std::find_if(objects.begin(), objects.end(), named) - objects.begin();
  };
  EXPECT_NE(dynamic_cast<AngularSpring*>(level.ObjectNamed("jumper1")), nullptr);
  EXPECT_NE(dynamic_cast<LinearSpring*>(level.ObjectNamed("jumper2")), nullptr);
  EXPECT_NE(dynamic_cast<Killer*>(level.ObjectNamed("killer1")), nullptr);
  EXPECT_LT(at("jumper1"), at("jumper2"));
  EXPECT_LT(at("jumper2"), at("killer1"));
  // A missing name would give the size itself, so the chain jumper1 < jumper2 < killer1 < size
  // also proves that all three are in the list.
  EXPECT_LT(at("killer1"), static_cast<std::ptrdiff_t>(objects.size()));
  // The springboard dips into the floor: it and land2 share group -1.
  const b2Body* board = level.BodyNamed("jumper1");
  ASSERT_NE(board, nullptr);
  // Fixtures with the same negative group do not collide in Box2D, whatever their masks. Each
  // fixture is checked, since one left at 0 could still make contact. The cast gives both elements
  // of the list one pointer type.
  for (const b2Body* b : {board, static_cast<const b2Body*>(bodies["land2"])})
    for (const b2Fixture* f = b->GetFixtureList(); f; f = f->GetNext())
      EXPECT_EQ(f->GetFilterData().groupIndex, -1);
}

TEST(Level17, ThePalisadeIsOutOfReachWithoutTheCart)
{
  LevelRunner runner(17);
  Level& level = runner.level();
  const display::ClipPtr wall = level.Piece("wall1");
  // Jumping at the palisade from the floor before it, again and again.
  Put(level.player->body, wall->x - 90, 346);
  runner.Press(platform::KEY_RIGHT);
  runner.Press(platform::KEY_UP);
  double furthest = 0;
  for (int i = 0; i < 300; ++i) {
    runner.Step();
    // Metres times 30 gives pixels, the unit of wall->x. Keeping the maximum catches a ball that
    // got past and then came back.
    furthest = std::max(furthest, static_cast<double>(level.player->body->GetPosition().x) * 30);
  }
  EXPECT_LT(furthest, wall->x) << "no jump from the floor gets over the palisade";
}

TEST(Level17, TheCartRollsOnItsWheels)
{
  LevelRunner runner(17);
  Level& level = runner.level();
  auto bodies = Bodies(level);
  b2Body* truck = bodies["truck1"];
  const float x0 = truck->GetPosition().x;
  const float a0 = bodies["wheel1"]->GetAngle();
  // Only the truck is given speed; the wheels have to follow through their pins. Without losses, 3
  // m/s for 20 frames (2/3 s) would be 2 m, or 60 px, so the 20 px asked for below leaves room for
  // friction.
  truck->SetLinearVelocity(b2Vec2(3, 0));
  for (int i = 0; i < 20; ++i)
    runner.Step();
  const double moved = (truck->GetPosition().x - x0) * 30;
  EXPECT_GT(moved, 20);
  // A wheel 17 px across that rolled 20 px without slipping would turn 20 / 8.5, about 2.4
  // radians. Asking for 0.5 tolerates slip but fails a cart that slides on locked wheels; the
  // absolute value accepts either direction.
  EXPECT_GT(std::abs(bodies["wheel1"]->GetAngle() - a0), 0.5) << "the wheels turn as the cart goes";
}
