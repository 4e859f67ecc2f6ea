/*
 * Drives a plate as a spring by means of a prismatic joint's motor. The constructor finds the body
 * below, joins the plate to it and hangs the coil in that body's artwork. Each Update() measures
 * the compression, picks a force by whether the ball rides the plate down or up, and hands it to
 * the motor as a limit and a direction. Without a joint there is no spring force and no coil.
 */
#include "GameObjects/LinearSpring.h"

#include "GameObjects/LevelObjects.h"
#include "GameObjects/Player.h"
#include "Types/BodyData.h"
#include "Types/GeomType.h"
#include "Types/SoundID.h"
#include "artwork/SpringArt.h"
#include "engine/KindRegistry.h"
#include "engine/Level.h"
#include "engine/LevelFile.h"
#include "engine/MapBuild.h"
#include "sound/SoundChannel.h"

#include <cmath>
#include <memory>

LinearSpring::LinearSpring(Level& level, display::ClipPtr clip) : GamePhysicsObject(level, clip, MakeBody(level, clip))
{
  const double scale = Level::PHYS_SCALE;
  // The plate's own lower edge is only 6 px down, so a probe this deep cannot find the plate
  // itself.
  const b2Vec2 probe(static_cast<float>(clip->x / scale), static_cast<float>((clip->y + PROBE_DEPTH) / scale));
  bodyB = level.GetBodyAtPoint(probe, true);
  if (bodyB) {
    const BodyData* data = Level::DataOf(bodyB);
    clipB = data && data->clip ? data->clip : level.graphic;
  } else {
    bodyB = level.ground;
    clipB = level.graphic;
  }

  b2Joint* made = level.CreateJoint(2, body, bodyB, false, {body->GetPosition(), b2Vec2(0.0f, 1.0f)});
  joint = static_cast<b2PrismaticJoint*>(made);
  if (!joint)
    return;
  // Recorded to measure the compression by; the plate may still go past them.
  joint->SetLimits(static_cast<float>(-TRAVEL / scale), 0.0f);
  joint->EnableLimit(false);
  joint->EnableMotor(true);
  joint->SetMotorSpeed(static_cast<float>(MOTOR_SPEED));
  joint->SetMaxMotorForce(0.0f);

  spring = artwork::MakeSpringCoil();
  const display::DisplayObject* levelArt = clip->Parent() ? static_cast<const display::DisplayObject*>(clip->Parent())
                                                          : level.graphic.get();
  // The coil's place is known beside the plate but it becomes a child of the base, so the point
  // goes up to the root and down into clipB's space. Index 0 puts it behind the base's other
  // children.
  const display::Point inLevel{clip->x, clip->y + COIL_DEPTH};
  const display::Point atRoot = levelArt->TransformTo(nullptr).Apply(inLevel);
  const display::Point inB = clipB->TransformTo(nullptr).Inverse().Apply(atRoot);
  spring->x = inB.x;
  spring->y = inB.y;
  clipB->AddChildAt(spring, 0);
}

b2Body* LinearSpring::MakeBody(Level& level, const display::ClipPtr& clip)
{
  const engine::Polygon plate{{-30, -6}, {30, -6}, {30, 6}, {-30, 6}};
  b2Body* body = level.CreateBody(clip, b2_dynamicBody, false, Material(0.8, 0.4, 0), GeomType::POLYGON,
                                  engine::PolygonList{plate});
  body->SetLinearDamping(2.0f);
  return body;
}

double LinearSpring::Compression() const
{
  if (!joint)
    return 0;
  // The translation turns negative as the plate sinks, hence the minus: 22.5 px down gives 0.5.
  return -static_cast<double>(joint->GetJointTranslation()) * Level::PHYS_SCALE / TRAVEL;
}

void LinearSpring::Update()
{
  GamePhysicsObject::Update();
  if (!body || !joint)
    return;
  // Dropping a finished channel lets the next throw sound; while one still plays, the throw branch
  // starts no second.
  if (soundChannel && !soundChannel->Playing())
    soundChannel.reset();

  const double f = Compression();
  const Player* ball = levelIn->player;
  const bool onTop = ball && ball->body && levelIn->contactListener.Touch(ball->body, body) &&
                     ball->body->GetPosition().y < body->GetPosition().y;
  // A negative joint speed is the plate going down.
  const bool goingDown = joint->GetJointSpeed() < 0;
  // At f = 0.5 the plate resists a sinking ball with 65 * 0.3 = 19.5 but throws a rising one with
  // 160 * 0.6 = 96. Below f = 0.2 the press force is negative and pulls the plate down.
  if (onTop && goingDown) {
    signedForce = PRESS_K * (f + PRESS_BASE);
  } else if (onTop) {
    signedForce = THROW_K * (f + THROW_BASE);
    if (!soundChannel)
      soundChannel = levelIn->PlaySound(SoundID::FX_LINEAR_JUMPER);
  } else {
    signedForce = REST_K * f;
  }
  // The motor takes an unsigned limit, so the sign of the force moves into the motor speed.
  joint->SetMaxMotorForce(static_cast<float>(std::abs(signedForce)));
  joint->SetMotorSpeed(static_cast<float>(signedForce >= 0 ? MOTOR_SPEED : -MOTOR_SPEED));

  if (spring)
    spring->scaleY = 1 - f;
}

engine::KindDecl LinearSpring::Kind()
{
  using namespace engine::props;
  return objects::ClipKind<LinearSpring>("LinearSpring", "a spring plate that throws straight up, on the body below it",
                                         "#30a0a0", {Text("symbol", ""), Text("frame", "")}, "aLinearSpring");
}
