/*
 * Hinges a board to the ground and drives it back toward its placed angle with a torque-limited
 * motor. The constructor makes the body first, since the joint is anchored at its position, then
 * sets the limits that Deflection divides by. Each Update turns deflection and ball contact into a
 * torque limit and a motor direction.
 */
#include "GameObjects/AngularSpring.h"

#include "GameObjects/Player.h"
#include "Types/Angle.h"
#include "Types/GeomType.h"
#include "Types/SoundID.h"
#include "engine/KindRegistry.h"
#include "engine/Level.h"
#include "engine/LevelFile.h"
#include "engine/MapBuild.h"
#include "sound/SoundChannel.h"

#include <cmath>
#include <memory>

namespace {
}

// An invert of 0 or more becomes 1 and a negative one -1, so later multiplications by it change
// only the sign.
AngularSpring::AngularSpring(Level& level, display::ClipPtr clip, int invert)
  : GamePhysicsObject(level, clip, MakeBody(level, clip)), invert(invert >= 0 ? 1 : -1)
{
  b2Joint* made = level.CreateJoint(1, body, level.ground, false, {body->GetPosition()});
  joint = static_cast<b2RevoluteJoint*>(made);
  if (!joint)
    return;
  const float range = static_cast<float>(DegToRad(MAX_ANGLE_DEG));
  // The joint angle is the ground's turn relative to the board: the board turning
  // clockwise makes it negative.
  if (this->invert == 1)
    joint->SetLimits(-range, 0.0f);
  else
    joint->SetLimits(0.0f, range);
  joint->EnableLimit(true);
  joint->EnableMotor(true);
  joint->SetMotorSpeed(static_cast<float>(MOTOR_SPEED));
  joint->SetMaxMotorTorque(0.0f);
}

b2Body* AngularSpring::MakeBody(Level& level, const display::ClipPtr& clip)
{
  const engine::Polygon board{{5.25, -6}, {68.1, -6}, {68.1, 6}, {5.25, 6}};
  return level.CreateBody(clip, b2_dynamicBody, false, Material(0.8, 0.8, 0), GeomType::POLYGON,
                          engine::PolygonList{board});
}

double AngularSpring::Deflection() const
{
  if (!joint)
    return 0;
  // The limits span 30 degrees either way round: 15 degrees in, invert 1 gives 1 * 15 / 30 and
  // invert -1 gives -1 * -15 / 30, both 0.5.
  return invert * -static_cast<double>(joint->GetJointAngle()) /
         static_cast<double>(joint->GetUpperLimit() - joint->GetLowerLimit());
}

void AngularSpring::Update()
{
  GamePhysicsObject::Update();
  if (!body || !joint)
    return;
  // Dropping a finished channel lets a later throw sound again; while one still plays, further
  // throw frames start no second.
  if (soundChannel && !soundChannel->Playing())
    soundChannel.reset();

  const double f = Deflection();
  const Player* ball = levelIn->player;
  const bool touched = ball && ball->body && levelIn->contactListener.Touch(ball->body, body);
  // Deeper in means the joint angle moving away from 0: down for invert 1, up for −1.
  const bool pressedDeeper = invert * joint->GetJointSpeed() < 0;
  // Halfway in, at f = 0.5, this is 80 * 0.5 = 40 while pressed, 160 * 0.9 = 144 when throwing and
  // 110 * 0.6 = 66 at rest. At f = 0 the rest case still gives 11, holding the board against its
  // stop.
  double torque;
  if (touched && pressedDeeper) {
    torque = PRESS_K * f;
  } else if (touched) {
    torque = THROW_K * (THROW_BASE + f);
    if (!soundChannel)
      soundChannel = levelIn->PlaySound(SoundID::FX_ANGULAR_JUMPER);
  } else {
    torque = REST_K * (REST_BASE + f);
  }
  signedTorque = invert * torque;
  // Box2D wants a non-negative limit: the sign goes into the motor's direction instead.
  joint->SetMaxMotorTorque(static_cast<float>(std::abs(signedTorque)));
  joint->SetMotorSpeed(static_cast<float>(signedTorque >= 0 ? MOTOR_SPEED : -MOTOR_SPEED));
}

engine::KindDecl AngularSpring::Kind()
{
  using namespace engine::props;
  engine::KindDecl kind = engine::props::Kind(
      "AngularSpring", "a springboard hinged at its origin on the body below it", "#30a0a0",
      {Int("invert", 1, -1, 1, "-1 mirrors it: hinged on the right"), Text("symbol", ""), Text("frame", "")});
  kind.symbol = "aAngularSpring";
  kind.build = [](engine::MapBuild& build, const engine::LevelObject& o) {
    build.SetObject(o, build.level.CreateObject(std::make_unique<AngularSpring>(
                           build.level, build.Clip(o), static_cast<int>(build.Number(o, "invert")))));
  };
  return kind;
}
