/*
 * Builds level 11 through LevelRunner and checks it both as built, comparing bodies, springs,
 * ropes and collision filters with expected numbers, and in motion, stepping it and looking at
 * where the balls or the player end up. Built gathers the springs, killer and rope parts by name
 * for the tests; its raw pointers own nothing, so it must not be used once the runner it was made
 * from is gone. Places are written in pixels while Box2D works in metres, at 30 px to the metre,
 * so values are converted on the way in or out.
 */
#include "GameObjects/AngularSpring.h"
#include "GameObjects/KillerBody.h"
#include "GameObjects/LinearSpring.h"
#include "GameObjects/Player.h"
#include "Levels/LevelRunner.h"
#include "Types/Materials.h"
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

// The level's springs, killer and ropes, by the names of their map objects.
struct Built {
  explicit Built(const Level& level)
  {
    // Map names count from 1 and the arrays from 0, so index 0 holds lJumper1 and index 3 holds
    // lJumper4.
    for (int i = 0; i < 4; ++i)
      linearSprings[i] = level.ObjectNamed<LinearSpring>("lJumper" + std::to_string(i + 1));
    for (int i = 0; i < 3; ++i)
      angularSprings[i] = level.ObjectNamed<AngularSpring>("aJumper" + std::to_string(i + 1));
    killer1 = level.ObjectNamed<KillerBody>("killer1");
    ball1Body = level.BodyNamed("ball1");
    ball2Body = level.BodyNamed("ball2");
    // The cast gives null for a joint that is not a distance joint as well as for a null one, so
    // the rope test asserts on the pointer before reading it.
    ball1Rope = dynamic_cast<b2DistanceJoint*>(level.JointNamed("ball1Rope"));
    ball2Rope = dynamic_cast<b2DistanceJoint*>(level.JointNamed("ball2Rope"));
  }
  std::array<LinearSpring*, 4> linearSprings{};
  std::array<AngularSpring*, 3> angularSprings{};
  KillerBody* killer1 = nullptr;
  b2Body* ball1Body = nullptr;
  b2Body* ball2Body = nullptr;
  b2DistanceJoint* ball1Rope = nullptr;
  b2DistanceJoint* ball2Rope = nullptr;
};

// Turns a place in pixels into metres: 2733, -7.5 becomes 91.1, -0.25. The division runs in double
// and only its result is narrowed to the float that b2Vec2 stores.
b2Vec2 Metres(double x, double y) { return b2Vec2(static_cast<float>(x / 30), static_cast<float>(y / 30)); }

TEST(Level11, BuildsEveryPieceAsItsTableSays)
{
  struct Case {
    const char* piece;
    b2BodyType type;
    int material;
    double circle; // diameter, px; 0 for polygons
    bool sensor;
    bool object;   // something moves its artwork or acts on touch
  };
  LevelRunner runner(11);
  auto bodies = Bodies(runner.level());
  for (const Case& c : std::vector<Case>{
           {"land1", b2_staticBody, Materials::GROUND, 0, false, false},
           {"land2", b2_staticBody, Materials::GROUND, 0, false, false},
           {"land3", b2_staticBody, Materials::GROUND, 0, false, false},
           {"ball1", b2_dynamicBody, Materials::WOOD, 80, false, true},
           {"ball2", b2_dynamicBody, Materials::WOOD, 80, false, true},
           {"stand1", b2_staticBody, Materials::WOOD, 0, false, false},
           {"killer1", b2_staticBody, Materials::WOOD, 0, true, true},
       }) {
    // The material's row gives the expected friction at index 1 and restitution at index 2.
    const auto& m = Materials::params[c.material];
    ASSERT_NO_FATAL_FAILURE(ExpectPiece(
        bodies, c.piece,
        {.type = c.type, .friction = m[1], .restitution = m[2], .sensor = c.sensor, .circle = c.circle}));
    EXPECT_EQ(Level::DataOf(bodies[c.piece])->object != nullptr, c.object) << c.piece;
  }
  // The springs in their order, the second board mirrored.
  const Built level(runner.level());
  const auto& objs = runner.level().gameObjects;
  // Gives an object's index in the level's list, so that order can be compared with a plain
  // less-than. An object not in the list gets the list's size, which is above every real index.
  const auto at = [&](const GameObject* o) { return std::find(objs.begin(), objs.end(), o) - objs.begin(); };
  for (int i = 0; i < 4; ++i) {
    ASSERT_NE(level.linearSprings[i], nullptr);
    EXPECT_EQ(level.linearSprings[i]->clip->name, "lJumper" + std::to_string(i + 1));
    if (i > 0) {
      EXPECT_LT(at(level.linearSprings[i - 1]), at(level.linearSprings[i]));
    }
  }
  const int inverts[] = {1, -1, 1};
  for (int i = 0; i < 3; ++i) {
    ASSERT_NE(level.angularSprings[i], nullptr);
    EXPECT_EQ(level.angularSprings[i]->clip->name, "aJumper" + std::to_string(i + 1));
    EXPECT_EQ(level.angularSprings[i]->invert, inverts[i]) << i;
    // Each board is compared with the last linear spring only, so the order of the boards among
    // themselves is left open.
    EXPECT_LT(at(level.linearSprings[3]), at(level.angularSprings[i]));
  }
  EXPECT_LT(at(level.angularSprings[2]), at(level.killer1));
}

TEST(Level11, TheBallsHangOnSpringyRopesFromThePergola)
{
  LevelRunner runner(11);
  const Built level(runner.level());
  struct Rope {
    b2DistanceJoint* joint;
    b2Body* ball;
    b2Vec2 world, onBall;
  };
  // The expected rope length follows from the two points in each row. For ball1 they lie 83 px
  // apart across and 80.5 px down, so the rope is about 115.6 px, or 3.85 m, long.
  for (const Rope& r : std::vector<Rope>{{level.ball1Rope, level.ball1Body, Metres(2733, -7.5), Metres(2816, 73)},
                                         {level.ball2Rope, level.ball2Body, Metres(3114, -7.5), Metres(3033.5, 74)}}) {
    ASSERT_NE(r.joint, nullptr);
    // Body A is the fixed end and body B the ball, so anchor A below is the point in the world and
    // anchor B the one on the ball.
    EXPECT_EQ(r.joint->GetBodyA(), runner.level().ground);
    EXPECT_EQ(r.joint->GetBodyB(), r.ball);
    EXPECT_LT(b2Distance(r.joint->GetAnchorA(), r.world), 1e-4);
    EXPECT_LT(b2Distance(r.joint->GetAnchorB(), r.onBall), 1e-4);
    EXPECT_NEAR(r.joint->GetLength(), b2Distance(r.world, r.onBall), 1e-4);
    EXPECT_GT(r.joint->GetStiffness(), 0) << "a rope of 50 Hz is a spring";
    EXPECT_FLOAT_EQ(r.joint->GetDamping(), 0);
    // The stiffness of a 50 Hz spring on the ball's mass.
    const double w = 2 * 3.141592653589793 * 50.0;
    // Stiffness is mass times the angular frequency squared, here about 98696 times the ball's
    // mass. Only the ball's mass counts because the ground is static. The tolerance is a
    // thousandth of the expected value, so it scales with the mass.
    EXPECT_NEAR(r.joint->GetStiffness(), r.ball->GetMass() * w * w, r.ball->GetMass() * w * w * 1e-3);
  }
}

TEST(Level11, TheBallsSwingOnForMinutesAndStayOnTheirRopes)
{
  // Undamped springs: a rope that gained energy would fling its ball, one that lost it would
  // leave the bed's crossing without its timing.
  LevelRunner runner(11);
  const Built level(runner.level());
  // Widest swing of ball1 to either side of its hinge at x 2733, near the start and near the end,
  // and the largest error in length of either rope, all in pixels.
  double early = 0, late = 0, stretch = 0;
  for (int i = 0; i < 30 * 120; ++i) {
    runner.Step();
    const double x = level.ball1Body->GetPosition().x * 30;
    // Of the 3600 frames, the first 300 feed early and those after frame 3300 feed late; the rope
    // lengths are watched in all of them.
    if (i < 30 * 10)
      early = std::max(early, std::abs(x - 2733));
    if (i > 30 * 110)
      late = std::max(late, std::abs(x - 2733));
    for (b2DistanceJoint* rope : {level.ball1Rope, level.ball2Rope})
      stretch = std::max(stretch, std::abs(static_cast<double>(b2Distance(rope->GetAnchorA(), rope->GetAnchorB()) - rope->GetLength())) * 30);
  }
  EXPECT_GT(early, 85);
  // The lower bound catches a swing that dies down and the upper one a swing that grows.
  EXPECT_GT(late, 75);
  EXPECT_LT(late, 110);
  EXPECT_LT(stretch, 3) << "px off the rope's length";
  // The two swing as mirror images: they never meet over the stand.
  EXPECT_GT(b2Distance(level.ball1Body->GetPosition(), level.ball2Body->GetPosition()) * 30, 80);
}

TEST(Level11, FourBodiesShareGroupMinusOne)
{
  LevelRunner runner(11);
  const Built level(runner.level());
  auto bodies = Bodies(runner.level());
  struct Case {
    const char* name;
    b2Body* body;
    int group;
  };
  // In Box2D two fixtures with the same negative group never collide, while group 0 leaves the
  // choice to the category and mask bits. The first two boards and lands therefore pass through
  // each other but still meet other bodies, as their mask of 0xFFFF lets every category through.
  for (const Case& c : std::vector<Case>{{"land1", bodies["land1"], -1},
                                         {"land2", bodies["land2"], -1},
                                         {"aJumper1", level.angularSprings[0]->body, -1},
                                         {"aJumper2", level.angularSprings[1]->body, -1},
                                         {"land3", bodies["land3"], 0},
                                         {"aJumper3", level.angularSprings[2]->body, 0},
                                         {"stand1", bodies["stand1"], 0}}) {
    for (b2Fixture* f = c.body->GetFixtureList(); f; f = f->GetNext()) {
      EXPECT_EQ(f->GetFilterData().groupIndex, c.group) << c.name;
      if (c.group == -1) {
        EXPECT_EQ(f->GetFilterData().categoryBits, 1) << c.name;
        EXPECT_EQ(f->GetFilterData().maskBits, 0xFFFF) << c.name;
      }
    }
  }
  // So the first board may dip into the land it is hinged in: pressed to its stop, it meets
  // no land and stays there as long as it is held.
  b2Body* board = level.angularSprings[0]->body;
  for (int i = 0; i < 5; ++i)
    runner.Step();
  // A contact in this list may only mean that the bounding boxes overlap, hence the extra test of
  // IsTouching.
  for (b2ContactEdge* edge = board->GetContactList(); edge; edge = edge->next) {
    EXPECT_FALSE(edge->other == bodies["land1"] && edge->contact->IsTouching()) << "the board touches land1";
  }
}

TEST(Level11, TheCactusBedKillsAndTheStandHolds)
{
  struct Case {
    double x, y;
    bool kills;
  };
  for (const Case& c : std::vector<Case>{{2925, 360, true},    // down into the bed
                                         {2925, 200, false},   // onto the stand
                                         {2700, 200, false},   // the near rim
                                         {3100, 200, false}})  // the far rim
  {
    // A new level for each case, so that a ball lost in one drop has no bearing on the next.
    LevelRunner runner(11);
    Level& level = runner.level();
    level.player->body->SetTransform(Metres(c.x, c.y), 0);
    // 2 m/s is 60 px/s, and y grows downward, so the ball starts out falling.
    level.player->body->SetLinearVelocity(b2Vec2(0, 2));
    for (int i = 0; i < 45; ++i)
      runner.Step();
    EXPECT_EQ(!level.player->live, c.kills) << c.x << "," << c.y;
  }
}

TEST(Level11, TheCactusBedCannotBeLeapedWithoutARunUp)
{
  // From a standing start at the near rim the far rim is out of reach: the bed asks for
  // the stand or a full-speed jump.
  LevelRunner runner(11);
  Level& level = runner.level();
  level.player->body->SetTransform(Metres(2790, 236), 0);
  runner.Press(39);
  runner.Press(38);
  // Stops at the loss of the ball, so the x checked below is where it was lost or where it had got
  // to after 60 frames, at most 260 px from its start.
  for (int i = 0; i < 60 && level.player->live; ++i)
    runner.Step();
  EXPECT_LT(level.player->body->GetPosition().x * 30, 3050);
}

} // namespace
