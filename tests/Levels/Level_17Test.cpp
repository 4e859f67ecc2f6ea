// The forest: the pieces as built, the palisade out of reach without the cart, the swings
// that turn about their pivots and the cart whose wheels roll.
#include "GameObjects/Player.h"
#include "Levels/LevelRunner.h"
#include "Levels/Level_17.h"
#include "Types/Materials.h"
#include "engine/Level.h"
#include "platform/KeyCodes.h"

#include "support/LevelBodies.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

using testsupport::Bodies;
using testsupport::Put;

} // namespace

TEST(Level17, BuildsEveryPieceAsItsTableSays)
{
  struct Case {
    const char* piece;
    b2BodyType type;
  };
  LevelRunner runner(17);
  auto bodies = Bodies(runner.level());
  for (const Case& c : {Case{"land1", b2_staticBody}, Case{"land2", b2_staticBody}, Case{"land3", b2_staticBody},
                        Case{"swing1", b2_dynamicBody}, Case{"swing2", b2_dynamicBody}, Case{"stand1", b2_staticBody},
                        Case{"truck1", b2_dynamicBody}, Case{"wheel1", b2_dynamicBody}, Case{"wheel2", b2_dynamicBody},
                        Case{"stoper1", b2_staticBody}, Case{"wall1", b2_staticBody}}) {
    ASSERT_TRUE(bodies.count(c.piece)) << c.piece;
    EXPECT_EQ(bodies[c.piece]->GetType(), c.type) << c.piece;
  }
  // Each swing hangs on one joint and turns about its pivot; the truck carries both wheels.
  for (const char* swing : {"swing1", "swing2"}) {
    int joints = 0;
    for (b2JointEdge* e = bodies[swing]->GetJointList(); e; e = e->next)
      joints += e->joint->GetType() == e_revoluteJoint;
    EXPECT_EQ(joints, 1) << swing;
  }
  int wheelJoints = 0;
  for (b2JointEdge* e = bodies["truck1"]->GetJointList(); e; e = e->next)
    wheelJoints += e->other == bodies["wheel1"] || e->other == bodies["wheel2"];
  EXPECT_EQ(wheelJoints, 2);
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
  truck->SetLinearVelocity(b2Vec2(3, 0));
  for (int i = 0; i < 20; ++i)
    runner.Step();
  const double moved = (truck->GetPosition().x - x0) * 30;
  EXPECT_GT(moved, 20);
  EXPECT_GT(std::abs(bodies["wheel1"]->GetAngle() - a0), 0.5) << "the wheels turn as the cart goes";
}
