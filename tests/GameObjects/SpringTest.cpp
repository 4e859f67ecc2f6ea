/*
 * Checks a hinged board driven by a revolute motor and a sliding plate driven by a prismatic one
 * against the expected force laws. MakeBoard and MakePlate build a small level around one spring
 * and return a reference to it; the tests then step frames or call Update() directly. A spring
 * reports one signed torque or force, while its Box2D joint holds a motor direction and a separate
 * maximum, so MotorTorque and MotorForce rejoin the two for comparison. Screen y grows downward,
 * so upward speeds are negative.
 */
#include "GameObjects/AngularSpring.h"
#include "Types/Angle.h"
#include "GameObjects/LinearSpring.h"
#include "ObjectWorld.h"
#include "artwork/SpringArt.h"

#include <cmath>

namespace objtest {
namespace {

constexpr double R = Player::RADIUS;
constexpr double BOARD_X = 500, BOARD_Y = 350;

class SpringTest : public ObjectTest {
protected:
  // The ball starts far away on its own ledge unless `ballAt` is given.
  AngularSpring& MakeBoard(int invert, display::Point ballAt = {0, 300})
  {
    // Set inside the second callback, so that callback has to run before Make returns. The level
    // takes ownership of the spring.
    AngularSpring* spring = nullptr;
    Make(ballAt,
         [](display::Clip& g) { g.AddChild(Placed(artwork::MakeAngularSpring(), "board1", BOARD_X, BOARD_Y)); },
         [&](TestLevel& l) {
           // The ledge's top is one ball radius below y = 300, so a ball centred at the default
           // (0, 300) rests on it. It ends at x = 200, well clear of the spring at 500.
           l.Box(-200, 300 + R, 400, 40);
           spring = l.CreateObject(std::make_unique<AngularSpring>(l, l.Piece("board1"), invert));
         });
    return *spring;
  }

  LinearSpring& MakePlate(bool withBase, display::Point ballAt = {0, 300})
  {
    LinearSpring* spring = nullptr;
    Make(ballAt,
         [](display::Clip& g) { g.AddChild(Placed(artwork::MakeLinearSpring(), "plate1", BOARD_X, BOARD_Y)); },
         [&](TestLevel& l) {
           l.Box(-200, 300 + R, 400, 40);
           // The base goes in before the spring, so that it is there to be found when the spring
           // is built. It spans x 440 to 560, centred under the plate.
           if (withBase)
             base = l.AddPiece("base1", BOARD_X - 60, BOARD_Y + 40, 120, 40, b2_staticBody, false);
           spring = l.CreateObject(std::make_unique<LinearSpring>(l, l.Piece("plate1")));
         });
    return *spring;
  }

  // The hinge motor's actual limit and direction, as the signed torque they stand for.
  static double MotorTorque(const b2RevoluteJoint& j)
  {
    // The maximum carries no sign, so the direction is read from the speed. A speed of 0 counts as
    // negative.
    return j.GetMotorSpeed() > 0 ? j.GetMaxMotorTorque() : -j.GetMaxMotorTorque();
  }
  static double MotorForce(const b2PrismaticJoint& j)
  {
    return j.GetMotorSpeed() > 0 ? j.GetMaxMotorForce() : -j.GetMaxMotorForce();
  }

  // Filled only by MakePlate(true); otherwise it stays null.
  b2Body* base = nullptr;
};

struct BoardCase {
  const char* name;
  int invert;
  double turnDeg; ///< the board's turn from its placed angle, clockwise on screen
  double torque;  ///< signed, as the hinge receives it
};

class BoardTorque : public SpringTest, public ::testing::WithParamInterface<BoardCase> {};

TEST_P(BoardTorque, PushesBackTowardThePlacedAngle)
{
  const BoardCase& c = GetParam();
  AngularSpring& spring = MakeBoard(c.invert);
  // The angle is set directly and Update() is called by hand with no physics step between, so the
  // torque answers to this angle alone.
  spring.body->SetTransform(spring.body->GetPosition(), static_cast<float>(DegToRad(c.turnDeg)));
  spring.Update();
  EXPECT_NEAR(spring.SignedTorque(), c.torque, 1e-3);
  EXPECT_NEAR(MotorTorque(*spring.joint), c.torque, 1e-3);
  // Box2D clamps the motor impulse between minus and plus this maximum, so the sign has to travel
  // in the motor speed.
  EXPECT_GE(spring.joint->GetMaxMotorTorque(), 0.0f);
}

// The values lie on one line, 11 + 110 × turn / 30: 15 degrees gives 11 + 55 = 66, and 30 gives
// 121. Inverting mirrors both turn and torque.
INSTANTIATE_TEST_SUITE_P(Angles, BoardTorque,
                         ::testing::Values(BoardCase{"AtRest", 1, 0, 11}, BoardCase{"AtTheStop", 1, 30, 121},
                                           BoardCase{"Halfway", 1, 15, 66},
                                           BoardCase{"InvertedAtRest", -1, 0, -11},
                                           BoardCase{"InvertedAtTheStop", -1, -30, -121}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SpringTest, AnIdleBoardRestsAtItsPlacedAngle)
{
  for (int invert : {1, -1}) {
    AngularSpring& spring = MakeBoard(invert);
    Frame(60);
    // Pressed into its stop (a hair past it, as joint limits give) by about 11.
    EXPECT_LT(std::abs(spring.Deflection()), 0.01) << "invert " << invert;
    EXPECT_NEAR(spring.SignedTorque(), invert * 11, 0.5) << "invert " << invert;
    EXPECT_NEAR(spring.body->GetAngle(), 0, 0.01) << "invert " << invert;
  }
}

TEST_F(SpringTest, TheBoardThrowsTheBallAndSoundsOncePerPlayback)
{
  AngularSpring& spring = MakeBoard(1, {BOARD_X + 45, BOARD_Y - 40});
  double strongest = 0, fastestUp = 0;
  std::vector<int> soundFrames;
  for (int i = 0; i < 60; ++i) {
    const int before = Count(SoundID::FX_ANGULAR_JUMPER);
    Frame();
    if (Count(SoundID::FX_ANGULAR_JUMPER) > before)
      soundFrames.push_back(i);
    strongest = std::max(strongest, spring.SignedTorque());
    fastestUp = std::min(fastestUp, static_cast<double>(level->player->body->GetLinearVelocity().y));
  }
  EXPECT_GE(strongest, 64);
  EXPECT_LT(fastestUp, -3) << "the ball is thrown up";
  // With no sound at all the loop below would compare nothing and pass.
  ASSERT_FALSE(soundFrames.empty());
  // The effect's length is turned into frames at 30 a second, rounded down: 500 ms would be 15
  // frames.
  for (std::size_t i = 1; i < soundFrames.size(); ++i)
    EXPECT_GE(soundFrames[i] - soundFrames[i - 1], static_cast<int>(EFFECT_MS / (1000.0 / 30)))
        << "the sound started again before it ended";
}

TEST_F(SpringTest, APlateSettlesUnderItsOwnWeight)
{
  LinearSpring& spring = MakePlate(true);
  Frame(120);
  // 75 × f holds 0.64 kg under 13.5 m/s²: f = 0.1152, 5.18 px.
  EXPECT_NEAR(spring.Compression() * LinearSpring::TRAVEL, 5.18, 0.3);
  EXPECT_NEAR(spring.SignedForce(), 75 * spring.Compression(), 1e-6);
  EXPECT_NEAR(MotorForce(*spring.joint), spring.SignedForce(), 1e-4);
  EXPECT_FALSE(spring.joint->IsLimitEnabled());
  EXPECT_EQ(spring.bodyB, base);
  EXPECT_DOUBLE_EQ(spring.spring->scaleY, 1 - spring.Compression());
}

TEST_F(SpringTest, TheCoilStandsBehindTheBase)
{
  LinearSpring& spring = MakePlate(true);
  const display::ClipPtr baseClip = level->Piece("base1");
  EXPECT_EQ(spring.clipB, baseClip);
  ASSERT_EQ(spring.spring->Parent(), baseClip.get());
  EXPECT_EQ(baseClip->ChildIndex(spring.spring.get()), 0);
  // Measured from the base's corner at (440, 390), so (60, 10) is (500, 400) in the level, the
  // same height as BOARD_Y + 50 in the test without a base.
  EXPECT_DOUBLE_EQ(spring.spring->x, 60);
  EXPECT_DOUBLE_EQ(spring.spring->y, 10);
}

TEST_F(SpringTest, WithNothingBelowThePlateSlidesOnTheWorld)
{
  LinearSpring& spring = MakePlate(false);
  EXPECT_EQ(spring.bodyB, level->ground);
  EXPECT_EQ(spring.clipB, level->graphic);
  EXPECT_EQ(spring.spring->Parent(), level->graphic.get());
  EXPECT_EQ(level->graphic->ChildIndex(spring.spring.get()), 0);
  EXPECT_DOUBLE_EQ(spring.spring->y, BOARD_Y + 50);
  Frame(120);
  EXPECT_NEAR(spring.Compression() * LinearSpring::TRAVEL, 5.18, 0.3);
}

TEST_F(SpringTest, TheBallCompressesThePlateAndIsThrown)
{
  LinearSpring& spring = MakePlate(true, {BOARD_X, BOARD_Y - 60});
  bool pressed = false, released = false;
  double fastestUp = 0;
  for (int i = 0; i < 60; ++i) {
    Frame();
    const Player& ball = *level->player;
    const double f = spring.Compression();
    const bool onTop = level->contactListener.Touch(ball.body, spring.body) &&
                       ball.body->GetPosition().y < spring.body->GetPosition().y;
    const bool down = spring.joint->GetJointSpeed() < 0;
    // Under the ball the plate pushes weakly while sinking and strongly while rising, which is
    // what throws the ball. At f = 0.5 that is 19.5 going down, 96 going up and 37.5 with no ball
    // on top. Below f = 0.2 the sinking force turns negative.
    const double expected = onTop ? (down ? 65 * (f - 0.2) : 160 * (f + 0.1)) : 75 * f;
    // This holds only if the force was computed from the same compression, contact and joint speed
    // that the frame leaves behind.
    ASSERT_NEAR(spring.SignedForce(), expected, 1e-6) << "frame " << i;
    ASSERT_NEAR(MotorForce(*spring.joint), expected, 1e-4) << "frame " << i;
    pressed |= onTop && down;
    released |= onTop && !down;
    fastestUp = std::min(fastestUp, static_cast<double>(ball.body->GetLinearVelocity().y));
  }
  // Both phases must have occurred, or the loop could have passed without testing their formulas.
  EXPECT_TRUE(pressed);
  EXPECT_TRUE(released);
  EXPECT_LT(fastestUp, -3);
  EXPECT_GE(Count(SoundID::FX_LINEAR_JUMPER), 1);
}

} // namespace
} // namespace objtest
