/*
 * Builds level 5 headless through a LevelRunner and checks its layout, then drives its ropes,
 * levers, lifts, hammers and ball by stepping the physics. Each test starts from a fresh runner,
 * looks bodies up by name, places a body or presses keys, runs a fixed or bounded number of steps,
 * and reads positions back. Bodies hold metres, while the expected values are level pixels, so
 * results go through Px before comparison. Y grows downward throughout, so a larger y means lower
 * in the level.
 */
#include "GameObjects/HideLand.h"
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
using testsupport::Steps;

double Px(float metres) { return metres * Level::PHYS_SCALE; }

// The name must belong to a Lever in the level, because the lookup result is dereferenced without
// a null check.
Lever& LeverOf(LevelRunner& runner, const char* name) { return *runner.level().ObjectNamed<Lever>(name); }

// A lever rests against one stop or the other: knocked over to the left it is on.
void Throw(Lever& lever, bool on)
{
  // On is the negative angle, so a thrown lever lands exactly on its stop at minus LIMIT_DEG,
  // converted to radians. The position is passed back unchanged.
  lever.body->SetTransform(lever.body->GetPosition(), static_cast<float>((on ? -1 : 1) * Lever::LIMIT_DEG * M_PI / 180));
  // SetTransform leaves velocity alone, so any earlier spin is cleared or it would carry the lever
  // off the stop.
  lever.body->SetAngularVelocity(0);
}

TEST(Level5, BuildsEveryPieceAsItsTableSays)
{
  const auto& ground = Materials::params[Materials::GROUND];
  const auto& wood = Materials::params[Materials::WOOD];
  const auto& steel = Materials::params[Materials::STEEL];
  LevelRunner runner(5);
  const Level& level = runner.level();
  auto bodies = Bodies(level);
  // The lifts, hammers and covers each carry an object: their platform or their HideLand.
  ASSERT_NO_FATAL_FAILURE(testsupport::ExpectPieces(
      bodies,
      {{"land1", b2_staticBody, ground[0], ground[1], ground[2], false},
       {"land2", b2_staticBody, ground[0], ground[1], ground[2], false},
       {"land3", b2_staticBody, ground[0], ground[1], ground[2], false},
       {"land4", b2_staticBody, ground[0], ground[1], ground[2], false},
       {"box1", b2_dynamicBody, 0.4, 0.6, 0, true},
       {"box2", b2_dynamicBody, 0.4, 0.6, 0, true},
       {"lift1", b2_kinematicBody, wood[0], wood[1], wood[2], true},
       {"lift2", b2_kinematicBody, wood[0], wood[1], wood[2], true},
       {"hammer1", b2_kinematicBody, steel[0], steel[1], steel[2], true},
       {"hammer2", b2_kinematicBody, steel[0], steel[1], steel[2], true},
       {"hammer3", b2_kinematicBody, steel[0], steel[1], steel[2], true},
       {"tunel1", b2_staticBody, 1, 0, 0, true},
       {"tunel2", b2_staticBody, 1, 0, 0, true}},
      [](const std::string& piece) { return piece.rfind("tunel", 0) == 0; }));
  for (const char* box : {"box1", "box2"})
    EXPECT_FLOAT_EQ(bodies[box]->GetAngularDamping(), 1.5f) << box;

  // Both levers are checked for null here because the expected rows below use their addresses as
  // the lifts' buttons.
  const auto* lever1 = level.ObjectNamed<Lever>("lever1");
  const auto* lever2 = level.ObjectNamed<Lever>("lever2");
  ASSERT_NE(lever1, nullptr);
  ASSERT_NE(lever2, nullptr);
  EXPECT_FALSE(lever1->state);
  EXPECT_FALSE(lever2->state);
  // The expected arguments of one platform. The sign of way decides which limit a lift takes when
  // its lever is off: with limits 79 and 375, lift1 (way 1) waits at 79 and lift2 (way -1) at 375.
  struct Run {
    const char* piece;
    int movetype;
    std::array<double, 2> limits;
    double speed;
    int way;
    const Button* button;
  };
  // Collects the objects in their expected update order. The first two lookups are not checked
  // here; a null one is caught by the ASSERT_NE in the final loop.
  std::vector<const GameObject*> order{level.ObjectNamed("killer1"), level.ObjectNamed("water1"), lever1, lever2};
  // All of them VERTICAL.
  for (const Run& r : std::vector<Run>{{"lift1", MoveType::STATE, {79, 375}, 75, 1, lever1},
                                       {"lift2", MoveType::STATE, {79, 375}, 75, -1, lever2},
                                       {"hammer1", MoveType::ENGINE, {155, 232}, 150, 1, nullptr},
                                       {"hammer2", MoveType::ENGINE, {155, 232}, 150, 1, nullptr},
                                       {"hammer3", MoveType::ENGINE, {155, 232}, 150, 1, nullptr}}) {
    const auto* platform = level.ObjectNamed<Platform>(r.piece);
    ASSERT_NE(platform, nullptr) << r.piece;
    EXPECT_EQ(platform->body, bodies[r.piece]) << r.piece;
    EXPECT_EQ(platform->movetype, r.movetype) << r.piece;
    EXPECT_EQ(platform->direction, Direction::VERTICAL) << r.piece;
    EXPECT_EQ(platform->limits, r.limits) << r.piece;
    EXPECT_EQ(platform->speed, r.speed) << r.piece;
    EXPECT_EQ(platform->way, r.way) << r.piece;
    EXPECT_EQ(platform->button, r.button) << r.piece;
    order.push_back(platform);
  }
  for (const char* cover : {"tunel1", "tunel2"}) {
    const auto* hide = level.ObjectNamed<HideLand>(cover);
    ASSERT_NE(hide, nullptr) << cover;
    EXPECT_EQ(hide->body, bodies[cover]) << cover;
    order.push_back(hide);
  }
  // Objects update in the listed order: spikes, pool, levers, lifts, hammers, covers.
  const auto& objs = level.gameObjects;
  const auto at = [&](const GameObject* o) { return std::find(objs.begin(), objs.end(), o) - objs.begin(); };
  // Comparing neighbours is enough to prove the whole order, and other objects may still sit
  // between them in the list.
  for (std::size_t i = 0; i < order.size(); ++i) {
    ASSERT_NE(order[i], nullptr) << i;
    if (i > 0) {
      EXPECT_LT(at(order[i - 1]), at(order[i])) << i;
    }
  }
}

TEST(Level5, EachRopedBoxHangs85PxBelowItsAnchor)
{
  LevelRunner runner(5);
  Level& level = runner.level();
  // The boxes are dynamic, so they need time to settle before the rope is measured.
  Steps(runner, 150);
  for (b2Joint* rope : {level.JointNamed("box1Rope"), level.JointNamed("box2Rope")}) {
    ASSERT_NE(rope, nullptr);
    ASSERT_EQ(rope->GetType(), e_distanceJoint);
    // Anchor A is the end on the box and anchor B the fixed one above it. With the tie 85 px below
    // the anchor and the box's middle 25 px below the tie, the middle hangs 110 px under the
    // anchor.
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
  // All four lever combinations, so each lift is shown to follow its own lever only. Lever 1 on
  // sends lift1 from 79 to 375; lever 2 on sends lift2 the other way, from 375 to 79.
  const Case cases[] = {
      {false, false, 79, 375},
      {true, false, 375, 375},
      {false, true, 79, 79},
      {true, true, 375, 79},
  };
  for (const Case& c : cases) {
    // A new level for each case puts both lifts back at their starting ends.
    LevelRunner runner(5);
    auto bodies = Bodies(runner.level());
    Lever& lever1 = LeverOf(runner, "lever1");
    Lever& lever2 = LeverOf(runner, "lever2");
    Throw(lever1, c.lever1On);
    Throw(lever2, c.lever2On);
    Steps(runner, 240); // a whole run of 296 px at 75 px/s, slowing at the end
    EXPECT_EQ(lever1.state, c.lever1On);
    EXPECT_EQ(lever2.state, c.lever2On);
    EXPECT_NEAR(Px(bodies["lift1"]->GetPosition().y), c.lift1Y, 1) << c.lever1On << c.lever2On;
    EXPECT_NEAR(Px(bodies["lift2"]->GetPosition().y), c.lift2Y, 1) << c.lever1On << c.lever2On;
  }
}

TEST(Level5, TheLeversRideTheirLifts)
{
  // Each lever stands on its lift's plank and goes where the lift goes.
  LevelRunner runner(5);
  Lever& lever = LeverOf(runner, "lever1");
  b2Body* lift = Bodies(runner.level())["lift1"];
  // Taken before the throw, so the later check compares the lever's distance from the lift and not
  // its absolute height.
  const double gap = Px(lever.body->GetPosition().y) - Px(lift->GetPosition().y);
  Throw(lever, true);
  Steps(runner, 240);
  EXPECT_NEAR(Px(lift->GetPosition().y), 375, 1);
  EXPECT_NEAR(Px(lever.body->GetPosition().y) - Px(lift->GetPosition().y), gap, 1);
  EXPECT_TRUE(lever.state) << "the ride does not throw it back";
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
    // Asks the level's own filter as well as the group number, since the filter is what decides
    // whether contacts form.
    EXPECT_FALSE(level.contactFilter.ShouldCollide(bodies[name]->GetFixtureList(), floor->GetFixtureList())) << name;
    EXPECT_TRUE(level.contactFilter.ShouldCollide(bodies[name]->GetFixtureList(), level.player->body->GetFixtureList()))
        << name;
  }
  // A whole stroke: each head reaches below the floor's top, and each one's run stays within
  // its limits.
  const double floorTop = 367;
  // Lowest means the greatest y and highest the least, as y grows downward.
  std::map<std::string, double> lowest, highest;
  for (int i = 0; i < 90; ++i) {
    runner.Step();
    for (const char* name : {"hammer1", "hammer2", "hammer3"}) {
      const double y = Px(bodies[name]->GetPosition().y);
      lowest[name] = std::max(lowest.count(name) ? lowest[name] : -1e9, y);
      // The first sample needs the 1e9 seed: a fresh map entry is 0, which would beat every real y
      // near 155 to 232. The count is still zero then because C++17 evaluates the right side of an
      // assignment before the left.
      highest[name] = std::min(highest.count(name) ? highest[name] : 1e9, y);
    }
  }
  for (const char* name : {"hammer1", "hammer2", "hammer3"}) {
    EXPECT_NEAR(lowest[name], 232, 1) << name;
    EXPECT_NEAR(highest[name], 155, 1) << name;
    // Takes the greatest lower edge over all the hammer's fixtures, so the result does not depend
    // on which fixture comes first.
    double face = -1e9;
    for (b2Fixture* f = bodies[name]->GetFixtureList(); f; f = f->GetNext())
      face = std::max(face, Px(f->GetAABB(0).upperBound.y));
    // How far the head's face lies below the hammer's origin.
    const double reach = face - Px(bodies[name]->GetPosition().y);
    // Together these two checks bound reach: more than 377 - 232 = 145 px and less than 327 - 155
    // = 172 px.
    EXPECT_GT(232 + reach, floorTop + 10) << name << " stamps into the floor";
    EXPECT_LT(155 + reach, floorTop - 40) << name << " lifts clear of a ball";
  }
}

TEST(Level5, ABallUnderAFallingHammerIsCrushed)
{
  LevelRunner runner(5, 2);
  Level& level = runner.level();
  b2Body* hammer = Bodies(level)["hammer1"];
  // Wait for the head to be up, put the ball under it, and let it come down.
  for (int i = 0; i < 200 && Px(hammer->GetPosition().y) > 155 + 2; ++i)
    runner.Step();
  // The ball's centre goes 14 px above the floor top at 367, so it sits on the floor directly
  // under the head.
  level.player->body->SetTransform(b2Vec2(hammer->GetPosition().x, (367.0f - 14) / 30), 0);
  level.player->body->SetLinearVelocity(b2Vec2(0, 0));
  // Stops as soon as the level leaves PLAY, so the clip position checked below is the one at the
  // moment of the loss.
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
  // At 30 px to the metre this is 195 px/s to the right.
  ball.body->SetLinearVelocity(b2Vec2(6.5f, 0));
  // 39 is the right key and 38 the jump; neither is released, so both stay held for the whole run.
  runner.Press(39);
  runner.Press(38);
  // Keeps the maximum over the run, so a ball that passed 1370 and bounced back would still fail.
  double furthest = 0;
  for (int i = 0; i < 120 && level.status == LevelStatus::PLAY; ++i) {
    runner.Step();
    furthest = std::max(furthest, ball.clip->x);
  }
  EXPECT_LT(furthest, 1370);
}

} // namespace
