/*
 * Checks a lever that topples between two leaning positions and a plate that sinks under the ball,
 * watching each one's state, joint and sounds. MakeLever and MakePresser build the level, with the
 * static support added before the switch that attaches to it. In both, a sound belongs to a change
 * of state, so a switch that merely settles into the state it was placed in stays silent. Bodies
 * use metres, at 30 px each.
 */
#include "GameObjects/Lever.h"
#include "Types/Angle.h"
#include "GameObjects/Presser.h"
#include "ObjectWorld.h"
#include "artwork/SwitchArt.h"

#include <cmath>

namespace objtest {
namespace {

constexpr double R = Player::RADIUS;
constexpr double X = 500, Y = 300;


class SwitchTest : public ObjectTest {
protected:
  Lever& MakeLever(bool state)
  {
    Lever* lever = nullptr;
    Make({0, 300},
         [](display::Clip& g) { g.AddChild(Placed(artwork::MakeLever(), "lever1", X, Y)); },
         [&](TestLevel& l) {
           l.Box(-200, 300 + R, 400, 40);
           base = l.Box(X - 15, Y + 6, 30, 20);
           lever = l.CreateObject(std::make_unique<Lever>(l, l.Piece("lever1"), state));
         });
    return *lever;
  }

  // `withBase`: a slab under the plate for it to slide on; without one it has nothing below.
  Presser& MakePresser(bool state, display::Point ballAt = {0, 300}, bool withBase = true)
  {
    Presser* presser = nullptr;
    Make(ballAt,
         [](display::Clip& g) { g.AddChild(Placed(artwork::MakePresser(), "presser1", X, Y)); },
         [&](TestLevel& l) {
           l.Box(-200, 300 + R, 400, 40);
           if (withBase)
             l.Box(X - 200, Y + 12, 400, 40);
           presser = l.CreateObject(std::make_unique<Presser>(l, l.Piece("presser1"), state));
         });
    return *presser;
  }

  // Set by MakeLever only; the presser tests leave it null.
  b2Body* base = nullptr;
};

TEST_F(SwitchTest, ALeverPlacedFalseLeansRightAndStaysFalse)
{
  Lever& lever = MakeLever(false);
  EXPECT_EQ(lever.joint->GetBodyB(), base);
  EXPECT_NEAR(RadToDeg(lever.body->GetAngle()), 30, 1e-3);
  // Top-heavy: its centre of mass lies about 7 px above the hinge.
  EXPECT_NEAR(lever.body->GetLocalCenter().y * 30, -7, 1.5);
  Frame(60);
  EXPECT_FALSE(lever.state);
  // The base is the joint's second body, so the joint angle is the base's turn minus the lever's:
  // leaning right by 30 degrees reads as -30.
  EXPECT_NEAR(RadToDeg(lever.joint->GetJointAngle()), -30, 0.5);
  EXPECT_EQ(Count(SoundID::FX_LEVER), 0);
  EXPECT_NEAR(lever.clip->rotation, 30, 0.5);
}

TEST_F(SwitchTest, KnockedOverTheLeverTurnsTrueWithOneClick)
{
  Lever& lever = MakeLever(false);
  // Lets the lever settle against its right stop before the knock.
  Frame(5);
  // A hard knock to the left, as the ball rolling into it gives.
  lever.body->SetAngularVelocity(-12);
  Frame(45);
  EXPECT_TRUE(lever.state);
  EXPECT_GT(RadToDeg(lever.joint->GetJointAngle()), 25);
  EXPECT_EQ(Count(SoundID::FX_LEVER), 1);
}

TEST_F(SwitchTest, ALeverPlacedTrueTopplesLeftQuietly)
{
  Lever& lever = MakeLever(true);
  // Starts one degree left of upright, so its own top-heavy weight carries it over to the stop.
  EXPECT_NEAR(RadToDeg(lever.body->GetAngle()), -1, 1e-3);
  Frame(60);
  EXPECT_TRUE(lever.state);
  EXPECT_NEAR(RadToDeg(lever.joint->GetJointAngle()), 30, 0.5);
  EXPECT_EQ(Count(SoundID::FX_LEVER), 0);
}

TEST_F(SwitchTest, ThePlateHoldsItselfUpButNotTheBall)
{
  Presser& presser = MakePresser(false, {X, Y - 40});
  EXPECT_EQ(presser.joint->GetBodyB()->GetType(), b2_staticBody);
  int downAt = -1;
  for (int i = 0; i < 60; ++i) {
    Frame();
    // Keeps the first frame in which the plate reads as down; -1 means it never did.
    if (downAt < 0 && presser.state)
      downAt = i;
  }
  ASSERT_GE(downAt, 0) << "the ball's weight pushes the plate down";
  // Full travel is 0.2 m, or 6 px, with down negative.
  EXPECT_LT(presser.joint->GetJointTranslation(), -0.19f);
  EXPECT_EQ(Count(SoundID::FX_PRESSER2), 1);
  EXPECT_EQ(Count(SoundID::FX_PRESSER1), 0);

  // On the plate the ball loses a fifth of its spin each frame.
  ASSERT_TRUE(level->contactListener.Touch(level->player->body, presser.body));
  // Update() is called without a physics step, so only the plate's damping acts: 10 × 0.8 = 8.
  level->player->body->SetAngularVelocity(10);
  presser.Update();
  EXPECT_NEAR(level->player->body->GetAngularVelocity(), 8, 1e-5);

  // With the ball back on the far ledge, the plate must rise by itself and give the other sound
  // once.
  PutBall(0, 300);
  Frame(30);
  EXPECT_FALSE(presser.state);
  EXPECT_GT(presser.joint->GetJointTranslation(), -0.01f);
  EXPECT_EQ(Count(SoundID::FX_PRESSER1), 1);
}

TEST_F(SwitchTest, AnEmptyPlateStaysUpAndOnePlacedDownRises)
{
  Presser& up = MakePresser(false);
  Frame(60);
  EXPECT_FALSE(up.state);
  EXPECT_GT(up.joint->GetJointTranslation(), -0.01f);
  EXPECT_TRUE(sounds.empty());

  Presser& down = MakePresser(true);
  // Placed true, the plate begins at the bottom of its travel; with no load it rises, which is a
  // real change and so sounds.
  EXPECT_NEAR(down.joint->GetJointTranslation(), -0.2f, 1e-4);
  Frame(60);
  EXPECT_FALSE(down.state);
  EXPECT_EQ(Count(SoundID::FX_PRESSER1), 1);
}

TEST_F(SwitchTest, APlateWithNothingUnderItHangsInTheWorld)
{
  // Its own body lies under the shallowest probe; the slider must not join the plate to itself.
  Presser* presser = &MakePresser(false, {0, 300}, false);
  ASSERT_NE(presser->joint, nullptr);
  // With no support below, the slider is anchored to the level's ground body instead.
  EXPECT_EQ(presser->joint->GetBodyB(), level->ground);
  Frame(30);
  EXPECT_NEAR(presser->body->GetPosition().y * 30, Y, 0.5);
  EXPECT_FALSE(presser->state);
}

} // namespace
} // namespace objtest
