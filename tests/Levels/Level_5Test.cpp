/*
 * Plays level 5 without a screen and measures what its ropes, lifts, levers, hammers and ball do.
 * A test makes its own LevelRunner, picks bodies out of the world by piece name, forces a starting
 * state by writing positions and velocities straight into them, then steps the runner and reads
 * the outcome. Box2D works in metres and the level's limits are in pixels, so readings pass
 * through Px first. Y grows downward: a larger y is lower on the screen.
 */
#include "GameObjects/Lever.h"
#include "GameObjects/Platform.h"
#include "GameObjects/Player.h"
#include "Levels/LevelRunner.h"
#include "Levels/Level_5.h"
#include "engine/Level.h"

#include "support/LevelBodies.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>

namespace {

using testsupport::Bodies;
using testsupport::Steps;

double Px(float metres) { return metres * Level::PHYS_SCALE; }

// The cast is to a reference, so a runner holding some other level throws std::bad_cast instead of
// handing back a bad object.
Level_5& Quarry(LevelRunner& runner) { return dynamic_cast<Level_5&>(runner.level()); }

// A lever rests against one stop or the other: knocked over to the left it is on.
void Throw(Lever& lever, bool on)
{
  // Negative angles lean left, so on maps to -LIMIT_DEG and off to +LIMIT_DEG, turned into
  // radians. The position is kept, which leaves the lever standing where it was on its lift.
  lever.body->SetTransform(lever.body->GetPosition(), static_cast<float>((on ? -1 : 1) * Lever::LIMIT_DEG * M_PI / 180));
  // Spin left over from before would carry the lever off the stop it was just laid against.
  lever.body->SetAngularVelocity(0);
}

TEST(Level5, BuildsEveryPieceWithItsKindAndMaterial)
{
  struct Row {
    const char* name;
    b2BodyType type;
    float density, friction, restitution;
    bool sensor;
  };
  // The sensor flag is compared on each fixture of a body; density, friction and restitution are
  // compared for the dynamic rows, on the first fixture of the list.
  const Row rows[] = {
      {"land1", b2_staticBody, 0, 0.5f, 0, false},        {"land4", b2_staticBody, 0, 0.5f, 0, false},
      {"box1", b2_dynamicBody, 0.4f, 0.6f, 0, false},     {"box2", b2_dynamicBody, 0.4f, 0.6f, 0, false},
      {"lift1", b2_kinematicBody, 0, 0, 0, false},        {"lift2", b2_kinematicBody, 0, 0, 0, false},
      {"hammer1", b2_kinematicBody, 0, 0, 0, false},      {"hammer3", b2_kinematicBody, 0, 0, 0, false},
      {"tunel1", b2_staticBody, 0, 0, 0, true},           {"tunel2", b2_staticBody, 0, 0, 0, true},
  };
  LevelRunner runner(5);
  auto bodies = Bodies(runner.level());
  for (const Row& r : rows) {
    // A missing name has to end the test here, because the body is dereferenced just below.
    ASSERT_TRUE(bodies.count(r.name)) << r.name;
    b2Body* b = bodies[r.name];
    EXPECT_EQ(b->GetType(), r.type) << r.name;
    for (const b2Fixture* f = b->GetFixtureList(); f; f = f->GetNext())
      EXPECT_EQ(f->IsSensor(), r.sensor) << r.name;
    if (r.type == b2_dynamicBody) {
      const b2Fixture* f = b->GetFixtureList();
      EXPECT_FLOAT_EQ(f->GetDensity(), r.density) << r.name;
      EXPECT_FLOAT_EQ(f->GetFriction(), r.friction) << r.name;
      EXPECT_FLOAT_EQ(f->GetRestitution(), r.restitution) << r.name;
      EXPECT_FLOAT_EQ(b->GetAngularDamping(), 1.5f) << r.name;
    }
  }
}

TEST(Level5, EachRopedBoxHangs85PxBelowItsAnchor)
{
  LevelRunner runner(5);
  Level_5& level = Quarry(runner);
  // The boxes need time to stop swinging before the ropes are measured.
  Steps(runner, 150);
  for (b2Joint* rope : level.ropes) {
    ASSERT_NE(rope, nullptr);
    ASSERT_EQ(rope->GetType(), e_distanceJoint);
    // Body A is the box and body B holds the fixed end. With an anchor at y 100 the tie is
    // expected at 185 and the middle of the box at 210.
    const b2Vec2 tie = rope->GetAnchorA(), anchor = rope->GetAnchorB();
    EXPECT_NEAR(Px(tie.y) - Px(anchor.y), 85, 0.5) << "the box hangs straight down on its rope";
    EXPECT_NEAR(Px(tie.x), Px(anchor.x), 0.5);
    // The rope's end is tied 25 px above the box's middle.
    const b2Body* box = rope->GetBodyA();
    EXPECT_NEAR(Px(box->GetPosition().y) - Px(tie.y), 25, 0.5);
  }
}

TEST(Level5, TheTwoLiftsAnswerTheirLeversInOppositeSenses)
{
  struct Case {
    bool lever1On, lever2On;
    double lift1Y, lift2Y;
  };
  // Lever 1 on sends lift 1 down, while lever 2 on sends lift 2 up. The mixed rows show that
  // neither lever moves the other's lift.
  const Case cases[] = {
      {false, false, Level_5::LIFT_TOP, Level_5::LIFT_BOTTOM},
      {true, false, Level_5::LIFT_BOTTOM, Level_5::LIFT_BOTTOM},
      {false, true, Level_5::LIFT_TOP, Level_5::LIFT_TOP},
      {true, true, Level_5::LIFT_BOTTOM, Level_5::LIFT_TOP},
  };
  for (const Case& c : cases) {
    // A new runner for each row, so no lift starts from where the previous row left it.
    LevelRunner runner(5);
    Level_5& level = Quarry(runner);
    auto bodies = Bodies(level);
    Throw(*level.lever1, c.lever1On);
    Throw(*level.lever2, c.lever2On);
    // 296 / 75 is just under 4 s, about 118 steps at 30 a second, so 240 leaves ample room for the
    // slowdown.
    Steps(runner, 240); // a whole run of 296 px at 75 px/s, slowing at the end
    EXPECT_EQ(level.lever1->state, c.lever1On);
    EXPECT_EQ(level.lever2->state, c.lever2On);
    EXPECT_NEAR(Px(bodies["lift1"]->GetPosition().y), c.lift1Y, 1) << c.lever1On << c.lever2On;
    EXPECT_NEAR(Px(bodies["lift2"]->GetPosition().y), c.lift2Y, 1) << c.lever1On << c.lever2On;
  }
}

TEST(Level5, TheLeversRideTheirLifts)
{
  // Each lever stands on its lift's plank and goes where the lift goes.
  LevelRunner runner(5);
  Level_5& level = Quarry(runner);
  b2Body* lift = Bodies(level)["lift1"];
  // Measured before the lift moves, as the offset that must still hold at the bottom. Throwing the
  // lever turns it about its origin and does not change this gap.
  const double gap = Px(level.lever1->body->GetPosition().y) - Px(lift->GetPosition().y);
  Throw(*level.lever1, true);
  Steps(runner, 240);
  EXPECT_NEAR(Px(lift->GetPosition().y), Level_5::LIFT_BOTTOM, 1);
  EXPECT_NEAR(Px(level.lever1->body->GetPosition().y) - Px(lift->GetPosition().y), gap, 1);
  EXPECT_TRUE(level.lever1->state) << "the ride does not throw it back";
}

TEST(Level5, TheHammersStampThroughThePitFloorButNotThroughTheBall)
{
  LevelRunner runner(5);
  Level& level = runner.level();
  auto bodies = Bodies(level);
  b2Body* floor = bodies["land2"];
  // The hammers and the pit floor share a group that never collides with itself.
  for (const char* name : {"hammer1", "hammer2", "hammer3"}) {
    const b2Filter h = bodies[name]->GetFixtureList()->GetFilterData();
    EXPECT_EQ(h.groupIndex, -1) << name;
    EXPECT_FALSE(level.contactFilter.ShouldCollide(bodies[name]->GetFixtureList(), floor->GetFixtureList())) << name;
    // The ball must stay outside that group, or the heads would pass through it as they do through
    // the floor.
    EXPECT_TRUE(level.contactFilter.ShouldCollide(bodies[name]->GetFixtureList(), level.player->body->GetFixtureList()))
        << name;
  }
  // A whole stroke: each head reaches below the floor's top, and each one's run stays within
  // its limits.
  const double floorTop = 367;
  // Lowest means the greatest y and highest the smallest.
  std::map<std::string, double> lowest, highest;
  for (int i = 0; i < 90; ++i) {
    runner.Step();
    for (const char* name : {"hammer1", "hammer2", "hammer3"}) {
      const double y = Px(bodies[name]->GetPosition().y);
      // The right side is evaluated before the left one inserts an entry, so count is still 0 on
      // the first frame and the sentinel is used. Starting from a default 0 instead would pin
      // highest at 0 for good.
      lowest[name] = std::max(lowest.count(name) ? lowest[name] : -1e9, y);
      highest[name] = std::min(highest.count(name) ? highest[name] : 1e9, y);
    }
  }
  for (const char* name : {"hammer1", "hammer2", "hammer3"}) {
    EXPECT_NEAR(lowest[name], Level_5::HAMMER_BOTTOM, 1) << name;
    EXPECT_NEAR(highest[name], Level_5::HAMMER_TOP, 1) << name;
    // The lower edge of the lowest fixture, in world pixels. Taking the origin's y off it gives a
    // reach that no longer depends on where in the stroke the hammer stopped, so it can be added
    // to either limit.
    double face = -1e9;
    for (b2Fixture* f = bodies[name]->GetFixtureList(); f; f = f->GetNext())
      face = std::max(face, Px(f->GetAABB(0).upperBound.y));
    // How far the head's face lies below the hammer's origin.
    const double reach = face - Px(bodies[name]->GetPosition().y);
    // With the floor at 367 the face must pass 377 at the bottom and stay above 327 at the top. A
    // ball 28 px tall on the floor reaches up to 339.
    EXPECT_GT(Level_5::HAMMER_BOTTOM + reach, floorTop + 10) << name << " stamps into the floor";
    EXPECT_LT(Level_5::HAMMER_TOP + reach, floorTop - 40) << name << " lifts clear of a ball";
  }
}

TEST(Level5, ABallUnderAFallingHammerIsCrushed)
{
  LevelRunner runner(5, 2);
  Level& level = runner.level();
  b2Body* hammer = Bodies(level)["hammer1"];
  // Wait for the head to be up, put the ball under it, and let it come down.
  for (int i = 0; i < 200 && Px(hammer->GetPosition().y) > Level_5::HAMMER_TOP + 2; ++i)
    runner.Step();
  // The hammer's x is already in metres, so only y is divided by 30. The ball's middle goes one
  // radius, 14 px, above the floor's top.
  level.player->body->SetTransform(b2Vec2(hammer->GetPosition().x, (367.0f - 14) / 30), 0);
  level.player->body->SetLinearVelocity(b2Vec2(0, 0));
  // Stops on the frame the status changes, so the clip still shows where the ball was when it was
  // crushed.
  for (int i = 0; i < 90 && level.status == LevelStatus::PLAY; ++i)
    runner.Step();
  EXPECT_EQ(level.status, LevelStatus::LOSE);
  EXPECT_LT(level.player->clip->y, 367) << "the ball never went through the head into the floor";
}

TEST(Level5, TheBallCannotDropIntoThePitBesideTheFirstLift)
{
  // A run and a held jump off the rim's edge meets the wall beyond the lift's shaft.
  LevelRunner runner(5, 1);
  Level& level = runner.level();
  Player& ball = *level.player;
  ball.body->SetTransform(b2Vec2(1150.0f / 30, 57.0f / 30), 0);
  ball.body->SetLinearVelocity(b2Vec2(6.5f, 0));
  // Keys 39 (right) and 38 (up) are not released, so the run and the jump are held throughout.
  runner.Press(39);
  runner.Press(38);
  // The greatest x of the whole flight is kept, since the ball may bounce back off the wall before
  // the loop ends.
  double furthest = 0;
  for (int i = 0; i < 120 && level.status == LevelStatus::PLAY; ++i) {
    runner.Step();
    furthest = std::max(furthest, ball.clip->x);
  }
  EXPECT_LT(furthest, 1370);
}

} // namespace
