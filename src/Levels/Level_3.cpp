#include "Levels/Level_3.h"

#include "GameObjects/KillerBody.h"
#include "GameObjects/Platform.h"
#include "GameObjects/Presser.h"
#include "GameObjects/Water.h"
#include "Levels/LevelArt.h"
#include "Types/Direction.h"
#include "Types/GeomType.h"
#include "Types/Materials.h"
#include "Types/MoveType.h"

#include <cmath>

Level_3::Level_3() : Level(NUMBER, LevelArt::Create(NUMBER))
{
  scenery.noFront = true;
}

void Level_3::init()
{
  Level::init();
  LevelArt::StaticPiece(*this, "land1", Materials::GROUND);
  LevelArt::StaticPiece(*this, "land2", Materials::GROUND);
  LevelArt::StaticPiece(*this, "land3", Materials::GROUND);
  const auto dynamicPiece = [this](const char* name, b2BodyType type, const Material& material) {
    return CreateBody(Piece(name), type, true, material, GeomType::POLYGON, Outline(name));
  };
  dynamicPiece("box1", b2_dynamicBody, Material(BOX_DENSITY, BOX_FRICTION, BOX_RESTITUTION));
  b2Body* leftHalf = dynamicPiece("bridge1", b2_kinematicBody, Materials::WOOD);
  b2Body* rightHalf = dynamicPiece("bridge2", b2_kinematicBody, Materials::WOOD);
  b2Body* gear1 = dynamicPiece("gear1", b2_dynamicBody, Material(GEAR_DENSITY, GEAR_FRICTION, 0));
  b2Body* gear2 = dynamicPiece("gear2", b2_dynamicBody, Material(GEAR_DENSITY, GEAR_FRICTION, 0));
  b2Body* axe = axe1Body = dynamicPiece("axe1", b2_dynamicBody, Materials::WOOD);
  b2Body* blade = blade1Body = dynamicPiece("blade1", b2_dynamicBody, Material(BLADE_DENSITY, BLADE_FRICTION, 0));

  // Pins: the axe and the gears turn freely about their origins; the blade is welded on.
  axeJoint = CreateJoint(1, axe, ground, false, {axe->GetPosition()});
  gear1Joint = CreateJoint(1, gear1, ground, false, {gear1->GetPosition()});
  gear2Joint = CreateJoint(1, gear2, ground, false, {gear2->GetPosition()});
  bladeJoint = CreateJoint(8, axe, blade, false, {blade->GetPosition()});

  button1 = CreateObject(std::make_unique<Presser>(*this, Piece("button1"), false));
  water1 = CreateObject(std::make_unique<Water>(*this, Piece("water1")));
  // Up (off) the halves stand on their hinges; held down they lie across the stream.
  bridge1 = CreateObject(std::make_unique<Platform>(*this, Piece("bridge1"), leftHalf, MoveType::STATE, Direction::ANGULAR,
                                                    std::array<double, 2>{0, 90}, BRIDGE_SPEED, 1, button1));
  bridge2 = CreateObject(std::make_unique<Platform>(*this, Piece("bridge2"), rightHalf, MoveType::STATE, Direction::ANGULAR,
                                                    std::array<double, 2>{-90, 0}, BRIDGE_SPEED, -1, button1));
  blade1 = CreateObject(std::make_unique<KillerBody>(*this, Piece("blade1"), blade));
  LevelArt::RasteriseDecor(*this);
}

void Level_3::Update()
{
  Level::Update();
  if (!axe1Body || !blade1Body || !axeJoint)
    return;
  // At the bottom of each swing, give back what the last one lost: the speed of the first.
  const double angle = std::remainder(axe1Body->GetAngle(), 2 * 3.141592653589793);
  if (std::abs(angle) > BOTTOM_ANGLE)
    return;
  const double w = axe1Body->GetAngularVelocity();
  if (axeSpeed == 0) {
    axeSpeed = std::abs(w);
    return;
  }
  if (std::abs(w) < 1e-3 || std::abs(w) >= axeSpeed)
    return;
  const float keep = static_cast<float>(w > 0 ? axeSpeed : -axeSpeed);
  const b2Vec2 pivot = axeJoint->GetAnchorA();
  for (b2Body* b : {axe1Body, blade1Body}) {
    const b2Vec2 r = b->GetWorldCenter() - pivot;
    b->SetAngularVelocity(keep);
    b->SetLinearVelocity(b2Vec2(-keep * r.y, keep * r.x));
  }
}
