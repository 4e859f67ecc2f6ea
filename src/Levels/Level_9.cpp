/*
 * Assembles the sky-jump level in one pass. The bodies come first, because the cart joins three of
 * them and the lift and tunnel objects are handed theirs; the game objects follow, and the
 * pointers kept as members give access to the main parts afterwards.
 */
#include "Levels/Level_9.h"

#include "GameObjects/HideLand.h"
#include "GameObjects/Killer.h"
#include "GameObjects/Platform.h"
#include "GameObjects/Presser.h"
#include "Levels/LevelArt.h"
#include "Types/Direction.h"
#include "Types/GeomType.h"
#include "Types/Materials.h"
#include "Types/MoveType.h"

Level_9::Level_9() : Level(NUMBER, LevelArt::Create(NUMBER)) {}

void Level_9::init()
{
  Level::init();
  // One name picks both the drawn piece and its outline, so the picture and the collision shape
  // stay paired.
  const auto polygon = [this](const char* name, b2BodyType type, bool object, const Material& material) {
    return CreateBody(Piece(name), type, object, material, GeomType::POLYGON, Outline(name));
  };
  const auto wheel = [this](const char* name) {
    return CreateBody(Piece(name), b2_dynamicBody, true, Material(10, 0.4, 0), GeomType::CIRCLE, CircleOf(name));
  };
  polygon("land1", b2_staticBody, false, Materials::GROUND);
  // The hill over the mine: the tunnel's roof is its underside.
  polygon("land2", b2_staticBody, false, Materials::GROUND);
  polygon("skyJump1", b2_staticBody, false, Materials::WOOD);
  polygon("skyJump2", b2_staticBody, false, Materials::WOOD);
  polygon("skyJump3", b2_staticBody, false, Materials::WOOD);
  b2Body* lift = polygon("lift1", b2_kinematicBody, true, Materials::WOOD);
  // Box2D gives a kinematic body no mass, so density 0 does no harm here; restitution 0.4 lets
  // what hits it bounce back.
  polygon("stoper1", b2_kinematicBody, false, Material(0, 0.4, 0.4));
  truck1Body = polygon("truck1", b2_dynamicBody, true, Material(2, 0.4, 0));
  b2Body* wheel1 = wheel("wheel1");
  b2Body* wheel2 = wheel("wheel2");
  // The cover draws the hill; its body is the passage (`tunel1Area`), so it fades only inside.
  b2Body* tunnel = CreateBody(Piece("tunel1"), b2_staticBody, false, Materials::SENSOR, GeomType::POLYGON, Outline("tunel1Area"));

  // Needs the truck and both wheels to exist already.
  CreateCart(truck1Body, wheel1, wheel2);

  // Created before the lift, which takes this pointer as its switch. The lift's two limits lie 410
  // px apart (330.8 + 79.2).
  presser1Object = CreateObject(std::make_unique<Presser>(*this, Piece("presser1"), false));
  lift1Object = CreateObject(std::make_unique<Platform>(*this, Piece("lift1"), lift, MoveType::STATE, Direction::VERTICAL,
                                                        std::array<double, 2>{LIFT_UP, LIFT_DOWN}, LIFT_SPEED, 1,
                                                        presser1Object));
  CreateObject(std::make_unique<Killer>(*this, Piece("killer1")));
  tunel1Object = CreateObject(std::make_unique<HideLand>(*this, Piece("tunel1"), tunnel));
  LevelArt::RasteriseDecor(*this);
}
