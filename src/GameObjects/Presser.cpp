/*
 * Turns the depth of a sliding plate into a switch state. The constructor joins the plate to
 * whatever lies beneath it, with a limited slider whose motor pushes up. Each Update() compares
 * the joint's translation with two thresholds, sets `state`, and plays a sound when it changes.
 */
#include "GameObjects/Presser.h"

#include "GameObjects/Player.h"
#include "Types/GeomType.h"
#include "Types/SoundID.h"
#include "engine/KindRegistry.h"
#include "engine/Level.h"
#include "engine/LevelFile.h"
#include "engine/MapBuild.h"

#include <initializer_list>
#include <memory>

Presser::Presser(Level& level, display::ClipPtr clip, bool state) : Button(level, clip, MakeBody(level, clip), state)
{
  const double scale = Level::PHYS_SCALE;
  const b2Vec2 origin = body->GetPosition();
  b2Body* base = nullptr;
  // The deepest probe goes first, so the plate itself can only turn up at 5 px, once the clearer
  // depths have found nothing.
  for (double depth : {15.0, 10.0, 5.0}) {
    base = level.GetBodyAtPoint(origin + b2Vec2(0.0f, static_cast<float>(depth / scale)), true);
    // The plate reaches 5.9 px down, so the last probe can find the plate itself.
    if (base == body)
      base = nullptr;
    if (base)
      break;
  }
  if (!base)
    base = level.ground; // nothing under it: a plate in the world
  joint = static_cast<b2PrismaticJoint*>(level.CreateJoint(2, body, base, false, {origin, b2Vec2(0.0f, 1.0f)}));
  if (!joint)
    return;
  // Translation is 0 at the top and negative below, so the travel runs from -10 px to 0.
  joint->SetLimits(static_cast<float>(-TRAVEL / scale), 0.0f);
  joint->EnableLimit(true);
  joint->EnableMotor(true);
  joint->SetMotorSpeed(static_cast<float>(MOTOR_SPEED));
  joint->SetMaxMotorForce(static_cast<float>(MOTOR_FORCE));
  if (state) {
    // Moved only after the joint exists, so that the joint's zero stays at the top. The 0.2 m lies
    // beyond the 0.19 m threshold, so the first Update() keeps the state true without a sound.
    body->SetTransform(origin + b2Vec2(0.0f, static_cast<float>(PRESSED_START)), body->GetAngle());
    GamePhysicsObject::Update();
  }
}

b2Body* Presser::MakeBody(Level& level, const display::ClipPtr& clip)
{
  const engine::Polygon plate{{12, -6.1}, {16.15, -4.35}, {18, -0.1}, {18, 5.9},
                              {-18, 5.9}, {-18, -0.1}, {-15.95, -4.5}, {-12, -6.1}};
  return level.CreateBody(clip, b2_dynamicBody, false, Material(1, 0.4, 0), GeomType::POLYGON,
                          engine::PolygonList{plate});
}

void Presser::Update()
{
  Button::Update();
  if (!joint)
    return;
  // Between the two thresholds neither test fires: at -0.1 the plate keeps its last state, which
  // prevents flicker around a single threshold.
  const double t = joint->GetJointTranslation();
  if (t > UP_TRANSLATION) {
    if (state)
      levelIn->PlaySound(SoundID::FX_PRESSER1);
    state = false;
  }
  if (t < DOWN_TRANSLATION) {
    if (!state)
      levelIn->PlaySound(SoundID::FX_PRESSER2);
    state = true;
  }
  const Player* ball = levelIn->player;
  // A touching ball loses a fifth of its spin each frame: 10, 8, 6.4.
  if (ball && ball->body && body && levelIn->contactListener.Touch(ball->body, body))
    ball->body->SetAngularVelocity(ball->body->GetAngularVelocity() * static_cast<float>(SPIN_BRAKE));
}

engine::KindDecl Presser::Kind()
{
  using namespace engine::props;
  engine::KindDecl kind = engine::props::Kind("Presser", "a pressure plate on the body below it", "#3080d0",
                                              {Bool("state", false, "true starts it pressed"), Text("symbol", ""), Text("frame", "")});
  kind.symbol = "aPresser";
  kind.build = [](engine::MapBuild& build, const engine::LevelObject& o) {
    build.SetObject(o, build.level.CreateObject(std::make_unique<Presser>(build.level, build.Clip(o), build.Bool(o, "state"))));
  };
  return kind;
}
