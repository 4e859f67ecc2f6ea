/*
 * Builds the docks and keeps two things in step with them each frame. init() creates the bodies,
 * ties lift and pan together with joints, then creates the plate before the hatch that depends on
 * it. Update() runs the base step, sets the hatch's speed from the plate's state, and plays or
 * stops the wheels according to the lift's own velocity.
 */
#include "Levels/Level_6.h"

#include "GameObjects/Killer.h"
#include "GameObjects/Platform.h"
#include "GameObjects/Presser.h"
#include "GameObjects/Water.h"
#include "Levels/LevelArt.h"
#include "Types/Direction.h"
#include "Types/GeomType.h"
#include "Types/Materials.h"
#include "Types/MoveType.h"

#include <cmath>

Level_6::Level_6() : Level(NUMBER, LevelArt::Create(NUMBER)) {}

void Level_6::init()
{
  Level::init();
  const auto polygon = [this](const char* name, b2BodyType type, bool object, const Material& material) {
    return CreateBody(Piece(name), type, object, material, GeomType::POLYGON, Outline(name));
  };
  b2Body* land1 = polygon("land1", b2_staticBody, false, Materials::GROUND);
  polygon("land2", b2_staticBody, false, Materials::GROUND);
  polygon("land3", b2_staticBody, false, Materials::GROUND);
  b2Body* plat1 = polygon("plat1", b2_kinematicBody, true, Materials::WOOD);
  polygon("plat2", b2_kinematicBody, true, Materials::WOOD);
  plat4Body = polygon("plat4", b2_dynamicBody, true, Materials::WOOD);
  b2Body* plat5 = polygon("plat5", b2_dynamicBody, true, Materials::WOOD);
  CreateBody(Piece("ball1"), b2_dynamicBody, true, Materials::STEEL, GeomType::CIRCLE, CircleOf("ball1"));
  polygon("box1", b2_dynamicBody, true, Material(1, 0.4, 0));
  polygon("box2", b2_dynamicBody, true, Material(0.285, 0.7, 0));
  polygon("stoper1", b2_kinematicBody, false, Materials::STEEL);
  polygon("stoper2", b2_kinematicBody, false, Materials::STEEL);
  b2Body* tunnel = polygon("tunel1", b2_staticBody, false, Materials::SENSOR);

  const b2Vec2 up(0.0f, 1.0f);
  // The vertical axis leaves the lift one way to move, up and down; a prismatic joint also stops
  // it from tipping under an off-centre ball.
  CreateJoint(JointKind::Prismatic, plat4Body, ground, false, {plat4Body->GetPosition(), up});
  CreateJoint(JointKind::Prismatic, plat5, ground, false, {plat5->GetPosition(), up});
  // With a ratio of 1 the two rope lengths keep their sum, 165 + 285 = 450 px. When the pan sinks
  // 50 px its rope grows to 335, and the lift's shortens to 115, so the lift rises by the same 50.
  CreateJoint(JointKind::Pulley, plat4Body, plat5, false, {LIFT_ROPE, PAN_ROPE, 1});
  // A crane's hoist brakes: the lift rises briskly, but never throws the ball off it.
  plat4Body->SetLinearDamping(static_cast<float>(HOIST_DAMPING));
  plat5->SetLinearDamping(static_cast<float>(HOIST_DAMPING));

  CreateObject(std::make_unique<Killer>(*this, Piece("killer1")));
  CreateObject(std::make_unique<Water>(*this, Piece("water1")));
  presser1Object = CreateObject(std::make_unique<Presser>(*this, Piece("presser1"), false));
  plat1Object = CreateObject(std::make_unique<Platform>(*this, Piece("plat1"), plat1, MoveType::STATE,
                                                        Direction::HORISONTAL, std::array<double, 2>{186, 276},
                                                        OUT_SPEED, -1, presser1Object));

  // The hatch slides along land1, so the two must not collide.
  SetCollide({plat1, land1}, -1);
  SetSensor(tunnel, true);
  LevelArt::RasteriseDecor(*this);
}

void Level_6::Update()
{
  Level::Update();
  // The speed is set anew each frame because it depends on the direction. The 90 px track takes
  // 1.2 s going out and about 5.1 s coming back, which leaves time to pass after the plate is
  // released.
  if (plat1Object && presser1Object)
    plat1Object->SetSpeed(presser1Object->state ? OUT_SPEED : BACK_SPEED);
  if (!plat4Body)
    return;
  // The absolute value counts rising and sinking alike, and the small threshold keeps solver
  // jitter from turning the wheels.
  const bool moving = std::fabs(plat4Body->GetLinearVelocity().y) > WHEEL_SPEED;
  for (const char* name : {"wheel1", "wheel2"}) {
    auto wheel = std::dynamic_pointer_cast<display::Clip>(graphic->SharedChildByName(name));
    if (!wheel)
      continue;
    if (moving)
      wheel->Play();
    else
      wheel->Stop();
  }
}
