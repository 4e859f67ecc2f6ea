/*
 * Assembles a level that adds no per-frame code of its own to the base class. init() creates the
 * bodies, joins them into swings and a cart, adds the springs and the killer, and ends with a
 * collision exception. The order matters where a later call takes pointers made earlier, as
 * CreateCart() does with the wheels and SetCollide() with jumper1's body.
 */
#include "Levels/Level_17.h"

#include "GameObjects/AngularSpring.h"
#include "GameObjects/Killer.h"
#include "GameObjects/LinearSpring.h"
#include "Levels/LevelArt.h"
#include "Types/GeomType.h"
#include "Types/Materials.h"

#include <memory>

Level_17::Level_17() : Level(NUMBER, LevelArt::Create(NUMBER)) {}

void Level_17::init()
{
  Level::init();
  const auto land = [&](const char* name) {
    return CreateBody(Piece(name), b2_staticBody, false, Materials::GROUND, GeomType::POLYGON, Outline(name));
  };
  land("land1");
  // Kept, unlike the other two lands, because the collision exception at the end needs it.
  b2Body* land2 = land("land2");
  land("land3");
  const auto dynamicPiece = [&](const char* name, Material material) {
    return CreateBody(Piece(name), b2_dynamicBody, true, material, GeomType::POLYGON, Outline(name));
  };
  swing1Body = dynamicPiece("swing1", Material(4, 0.6, 0));
  swing2Body = dynamicPiece("swing2", Material(4, 0.6, 0));
  CreateBody(Piece("stand1"), b2_staticBody, false, Materials::WOOD, GeomType::POLYGON, Outline("stand1"));
  truck1Body = dynamicPiece("truck1", Material(2, 0.4, 0));
  // The wheels are five times as dense as the truck body (10 against 2), which shifts the cart's
  // weight down toward the axles.
  b2Body* wheel1 = CreateBody(Piece("wheel1"), b2_dynamicBody, true, Material(10, 0.4, 0), GeomType::CIRCLE,
                              CircleOf("wheel1"));
  b2Body* wheel2 = CreateBody(Piece("wheel2"), b2_dynamicBody, true, Material(10, 0.4, 0), GeomType::CIRCLE,
                              CircleOf("wheel2"));
  CreateBody(Piece("stoper1"), b2_staticBody, false, Material(1, 0.2, 0), GeomType::POLYGON, Outline("stoper1"));
  CreateBody(Piece("wall1"), b2_staticBody, false, Materials::WOOD, GeomType::POLYGON, Outline("wall1"));

  // Each swing turns freely about its pivot on the world.
  CreateJoint(1, swing1Body, ground, false, {swing1Body->GetPosition()});
  // The anchor is the body's position, so the swing turns about its own origin, which need not be
  // its centre of mass.
  CreateJoint(1, swing2Body, ground, false, {swing2Body->GetPosition()});
  CreateCart(truck1Body, wheel1, wheel2);

  jumper1 = CreateObject(std::make_unique<AngularSpring>(*this, Piece("jumper1")));
  jumper2 = CreateObject(std::make_unique<LinearSpring>(*this, Piece("jumper2")));
  CreateObject(std::make_unique<Killer>(*this, Piece("killer1")));

  // The springboard dips into the floor when it is pressed.
  SetCollide({jumper1->body, land2}, -1);
  LevelArt::RasteriseDecor(*this);
}
