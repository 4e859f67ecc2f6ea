#include "GameObjects/Lever.h"
#include "GameObjects/Platform.h"
#include "GameObjects/Player.h"
#include "GameObjects/Presser.h"
#include "Levels/LevelRunner.h"
#include "Levels/Level_12.h"
#include "Types/Direction.h"
#include "Types/Materials.h"
#include "Types/MoveType.h"
#include "display/Clip.h"
#include "engine/Level.h"

#include "support/LevelBodies.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>

namespace {

using testsupport::Bodies;
using testsupport::Put;
using testsupport::Steps;

Level_12& Of(LevelRunner& runner) { return dynamic_cast<Level_12&>(runner.level()); }

// The ball sits in the cup of presser2 (holding it down) or waits far from the booth.
void HoldPresser2(Level_12& level, bool held)
{
  if (held)
    Put(level.player->body, level.presser2Object->body->GetPosition().x * 30, 350);
  else
    Put(level.player->body, 150, 346);
}

// The lever tipped over to the left (on) or to the right (off).
void SetLever(Level_12& level, bool on)
{
  const b2Vec2 hinge = level.lever1Object->body->GetPosition();
  Put(level.lever1Object->body, hinge.x * 30, hinge.y * 30, on ? -30 : 30);
}

// The body the magnet holds, or none.
const b2Body* Held(const Level_12& level)
{
  return level.magnet1WeldJoint ? level.magnet1WeldJoint->GetBodyB() : nullptr;
}

int WeldsOnMagnet(const Level_12& level)
{
  int welds = 0;
  for (const b2JointEdge* e = level.magnet1Body->GetJointList(); e; e = e->next)
    welds += e->joint->GetType() == e_weldJoint;
  return welds;
}

TEST(Level12, BuildsEveryPieceAsItsTableSays)
{
  const auto& ground = Materials::params[Materials::GROUND];
  const auto& steel = Materials::params[Materials::STEEL];
  LevelRunner runner(12);
  auto bodies = Bodies(runner.level());
  const std::vector<testsupport::PieceRow> pieces{
    {"land1", b2_staticBody, ground[0], ground[1], ground[2], false},
    {"box1", b2_dynamicBody, steel[0], steel[1], steel[2], true},
    {"box2", b2_dynamicBody, steel[0], steel[1], steel[2], true},
    {"box3", b2_dynamicBody, steel[0], steel[1], steel[2], true},
    {"box4", b2_dynamicBody, steel[0], steel[1], steel[2], true},
    {"box5", b2_dynamicBody, steel[0], steel[1], steel[2], true},
    {"cabine1WheelOut1", b2_kinematicBody, steel[0], steel[1], steel[2], false},
    {"cabine1WheelOut2", b2_kinematicBody, steel[0], steel[1], steel[2], false},
    {"cabine1", b2_kinematicBody, steel[0], steel[1], steel[2], true}, // its platform moves it
    {"magnet1", b2_dynamicBody, 50, 0.4, 0, true},
  };
  ASSERT_NO_FATAL_FAILURE(testsupport::ExpectPieces(bodies, pieces));
  const Level_12& level = Of(runner);
  // The rope: 44 px from the cabin's sheave to the magnet's ring, bodies touching each other.
  ASSERT_NE(level.magnet1Joint, nullptr);
  EXPECT_EQ(level.magnet1Joint->GetBodyA(), bodies["cabine1"]);
  EXPECT_EQ(level.magnet1Joint->GetBodyB(), bodies["magnet1"]);
  EXPECT_TRUE(level.magnet1Joint->GetCollideConnected());
  EXPECT_NEAR(level.RopeLength(), 44, 0.01);
  EXPECT_NEAR(level.magnet1Joint->GetAnchorA().x * 30, 594, 0.01);
  EXPECT_NEAR(level.magnet1Joint->GetAnchorA().y * 30, 70, 0.01);
  EXPECT_NEAR(level.magnet1Joint->GetAnchorB().y * 30, 114, 0.01);
  // The slide: straight down from the magnet's origin.
  const b2Joint* slideJoint = level.JointNamed("magnet1Slide");
  ASSERT_NE(slideJoint, nullptr);
  ASSERT_EQ(slideJoint->GetType(), e_prismaticJoint);
  const auto* slide = static_cast<const b2PrismaticJoint*>(slideJoint);
  EXPECT_TRUE(slide->GetCollideConnected());
  EXPECT_NEAR(slide->GetLocalAxisA().x, 0, 1e-6);
  EXPECT_NEAR(slide->GetLocalAxisA().y, 1, 1e-6);
  EXPECT_LT(b2Distance(slide->GetAnchorB(), bodies["magnet1"]->GetPosition()), 1e-4);
  // The magnet at rest, the crane's platform with its four own wheels and the two rail pulleys.
  EXPECT_EQ(level.magnet1Clip->CurrentFrame(), 61);
  const Platform* crane = level.ObjectNamed<Platform>("cabine1");
  ASSERT_NE(crane, nullptr);
  EXPECT_EQ(crane->wheels.size(), 6u);
  EXPECT_EQ(crane->button, level.ObjectNamed<Presser>("presser1"));
  EXPECT_EQ(crane->movetype, MoveType::ENGINE);
  EXPECT_EQ(crane->direction, Direction::HORISONTAL);
  EXPECT_DOUBLE_EQ(crane->limits[0], 392);
  EXPECT_DOUBLE_EQ(crane->limits[1], 1189);
  EXPECT_DOUBLE_EQ(crane->speed, 70);
  EXPECT_EQ(crane->way, 1);
  EXPECT_FLOAT_EQ(level.lever1Object->body->GetAngularDamping(), 2);
  EXPECT_FALSE(level.lever1Object->state);
  EXPECT_FALSE(level.camera.followY);
}

TEST(Level12, TheMagnetTakesOneBoxWhileTheLeverIsOn)
{
  // Each case lowers the magnet over the hold with presser2, with the lever as given, then
  // lets the plate go; the boxes under the magnet are placed as the case says.
  struct Case {
    const char* what;
    bool lever;
    bool twoBoxes;        // both hold boxes right under the magnet, side by side
    bool onLand;          // the crane stands over bare quay: it comes down on the land
    bool heldAfter;       // a box is welded once the magnet has gone up again
    const char* label;    // the magnet's part at the end
  };
  for (const Case& c : std::vector<Case>{
           {"lever off: it touches the box and takes nothing", false, false, false, false, "off"},
           {"lever on: it takes box1 and lifts it", true, false, false, true, "work"},
           {"two boxes under it: only one is welded", true, true, false, true, "work"},
           {"only boxes: the land under it is never welded", true, false, true, false, "work"},
       }) {
    LevelRunner runner(12);
    Level_12& level = Of(runner);
    auto bodies = Bodies(level);
    if (c.twoBoxes) {
      Put(bodies["box1"], 594 - 26, 385);
      Put(bodies["box2"], 594 + 26, 385);
    }
    if (c.onLand) {
      Put(bodies["cabine1"], 800, 58);
      Put(bodies["magnet1"], 800, 126);
    }
    SetLever(level, c.lever);
    HoldPresser2(level, true);
    Steps(runner, 260);
    EXPECT_TRUE(level.presser2Object->state) << c.what;
    EXPECT_TRUE(level.contactListener.IsTouching(level.magnet1Body)) << c.what << ": it went down until it touched";
    HoldPresser2(level, false);
    Steps(runner, 200);
    EXPECT_LE(level.RopeLength(), Level_12::ROPE_SHORTEST) << c.what;
    EXPECT_EQ(Held(level) != nullptr, c.heldAfter) << c.what;
    EXPECT_LE(WeldsOnMagnet(level), 1) << c.what;
    if (const b2Body* held = Held(level)) {
      EXPECT_NE(Level::DataOf(held)->clip->name.find("box"), std::string::npos) << c.what;
      EXPECT_LT(held->GetPosition().y * 30, 200) << c.what << ": the box went up with it";
    }
    EXPECT_EQ(level.magnet1Clip->CurrentLabel(), c.label) << c.what;
  }
}

TEST(Level12, SwitchingTheLeverOffDropsTheBox)
{
  LevelRunner runner(12);
  Level_12& level = Of(runner);
  b2Body* box = Bodies(level)["box1"];
  SetLever(level, true);
  HoldPresser2(level, true);
  Steps(runner, 200);
  HoldPresser2(level, false);
  Steps(runner, 200);
  ASSERT_EQ(Held(level), box);
  const double lifted = box->GetPosition().y * 30;
  SetLever(level, false);
  Steps(runner, 3);
  EXPECT_FALSE(level.lever1Object->state);
  EXPECT_EQ(level.magnet1WeldJoint, nullptr);
  EXPECT_EQ(WeldsOnMagnet(level), 0);
  Steps(runner, 60);
  EXPECT_GT(box->GetPosition().y * 30, lifted + 100) << "it fell back into the hold";
  EXPECT_EQ(level.magnet1Clip->CurrentLabel(), "off");
  Steps(runner, 30);
  EXPECT_EQ(level.magnet1Clip->CurrentFrame(), 61) << "dark again and still";
}

TEST(Level12, TheRopeStopsAtTenMetresAndWindsBackToItsShortest)
{
  LevelRunner runner(12);
  Level_12& level = Of(runner);
  auto bodies = Bodies(level);
  // Over the hold with its boxes taken out the floor lies deeper than the longest rope, so the
  // magnet hangs free all the way down.
  Put(bodies["box1"], 1000, 200);
  Put(bodies["box2"], 1060, 200);
  HoldPresser2(level, true);
  double longest = 0;
  for (int i = 0; i < 240; ++i) {
    runner.Step();
    longest = std::max(longest, level.RopeLength());
  }
  EXPECT_FALSE(level.contactListener.IsTouching(level.magnet1Body));
  EXPECT_GE(longest, Level_12::ROPE_LONGEST);
  EXPECT_LT(longest, Level_12::ROPE_LONGEST + Level_12::ROPE_STEP);
  HoldPresser2(level, false);
  Steps(runner, 240);
  EXPECT_LE(level.RopeLength(), Level_12::ROPE_SHORTEST);
  EXPECT_GT(level.RopeLength(), Level_12::ROPE_SHORTEST - Level_12::ROPE_STEP);
  const double top = level.magnet1Body->GetPosition().y;
  Steps(runner, 30);
  EXPECT_NEAR(level.magnet1Body->GetPosition().y, top, 1e-3) << "it stays up";
}

TEST(Level12, TheCraneRunsOnlyWhilePresser1IsHeld)
{
  LevelRunner runner(12);
  Level_12& level = Of(runner);
  Platform* crane = level.ObjectNamed<Platform>("cabine1");
  const Presser* presser1 = level.ObjectNamed<Presser>("presser1");
  ASSERT_NE(crane, nullptr);
  ASSERT_NE(presser1, nullptr);
  const double start = crane->Position();
  Steps(runner, 60);
  EXPECT_NEAR(crane->Position(), start, 0.01);
  Put(level.player->body, presser1->body->GetPosition().x * 30, 350);
  Steps(runner, 90);
  EXPECT_TRUE(presser1->state);
  EXPECT_GT(crane->Position(), start + 100) << "it set off rightward";
  EXPECT_NEAR(level.magnet1Body->GetPosition().x * 30, crane->Position(), 1) << "the magnet rides under it";
  for (const auto& wheel : crane->wheels)
    EXPECT_EQ(wheel->CurrentLabel(), "rotate") << wheel->name;
}

} // namespace
