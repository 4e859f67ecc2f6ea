#include "Levels/Level_15.h"

#include "GameObjects/Lever.h"
#include "GameObjects/Platform.h"
#include "GameObjects/Player.h"
#include "GameObjects/Presser.h"
#include "Levels/LevelArt.h"
#include "Types/Direction.h"
#include "Types/GeomType.h"
#include "Types/Materials.h"
#include "Types/MoveType.h"

#include <cmath>
#include <string>

Level_15::Level_15() : Level(NUMBER, LevelArt::Create(NUMBER))
{
  // Regions set only the height; the view starts in the first one.
  camera.regionsSetX = false;
  camera.firstRegion = 0;
}

// A ward is one more body of `land1`: its outline (the map's rectangle `name`) moved into
// land1's frame, the body placed where land1 stands.
b2Body* Level_15::Barrier(const char* name)
{
  const display::ClipPtr land = Piece("land1");
  engine::PolygonList pieces = Outline(name);
  const display::ClipPtr ward = Piece(name);
  for (engine::Polygon& piece : pieces)
    for (display::Point& p : piece) {
      p.x += ward->x - land->x;
      p.y += ward->y - land->y;
    }
  return CreateBody2({land->x, land->y}, land->rotation, b2_staticBody, Material(1, 0.4, 0), GeomType::POLYGON, pieces);
}

void Level_15::init()
{
  Level::init();
  const auto polygon = [this](const std::string& name, b2BodyType type, bool object, const Material& material) {
    return CreateBody(Piece(name), type, object, material, GeomType::POLYGON, Outline(name));
  };
  const auto circle = [this](const char* name, b2BodyType type, const Material& material) {
    return CreateBody(Piece(name), type, true, material, GeomType::CIRCLE, CircleOf(name));
  };
  b2Body* land1 = polygon("land1", b2_staticBody, false, Materials::GROUND);
  b2Body* land2 = polygon("land2", b2_staticBody, false, Materials::GROUND);
  ball1Body = circle("ball1", b2_dynamicBody, Material(0.5, 0.4, 0.2));
  nail1Body = circle("nail1", b2_staticBody, Material(0.5, 0.4, 0.2));
  polygon("wall1", b2_staticBody, false, Materials::WOOD);
  box1Body = polygon("box1", b2_dynamicBody, true, Material(0.25, 0.3, 0));
  rope.clear();
  for (int i = 0; i < 7; ++i)
    rope.push_back(polygon("rope" + std::to_string(i), b2_dynamicBody, true, Material(3, 0.4, 0)));
  b2Body* door1 = polygon("door1", b2_kinematicBody, false, Materials::STEEL);
  b2Body* door2 = polygon("door2", b2_kinematicBody, false, Materials::STEEL);
  b2Body* door3 = polygon("door3", b2_kinematicBody, false, Materials::STEEL);
  b2Body* door4 = polygon("door4", b2_kinematicBody, false, Materials::STEEL);
  truck1Body = polygon("truck1", b2_dynamicBody, true, Material(0.5, 0.4, 0));
  b2Body* wheel1 = circle("wheel1", b2_dynamicBody, Material(10, 0.4, 0));
  b2Body* wheel2 = circle("wheel2", b2_dynamicBody, Material(10, 0.4, 0));
  polygon("plat1", b2_staticBody, false, Materials::WOOD);
  plat2Body = polygon("plat2", b2_kinematicBody, false, Material(1, 0.2, 0));
  barrierABody = Barrier("barrierA");
  barrierBBody = Barrier("barrierB");
  // The roofs over the gates and the arch: no jumping over a closed door.
  for (const char* tower : {"tower1", "tower2", "tower3"})
    polygon(tower, b2_staticBody, false, Materials::STONE);

  ball1Joint = CreateChain(nail1Body, rope, ball1Body).back();
  CreateCart(truck1Body, wheel1, wheel2);
  // The cart's brake (see BrakeCart).
  cartBrake = static_cast<b2FrictionJoint*>(CreateJoint(JointKind::Friction, ground, truck1Body, false,
                                                         {truck1Body->GetPosition()}));
  BrakeCart();

  lever1Object = CreateObject(std::make_unique<Lever>(*this, Piece("lever1"), false));
  presser1Object = CreateObject(std::make_unique<Presser>(*this, Piece("presser1"), false));
  presser2Object = CreateObject(std::make_unique<Presser>(*this, Piece("presser2"), false));
  presser3Object = CreateObject(std::make_unique<Presser>(*this, Piece("presser3"), false));
  const auto door = [this](const char* name, b2Body* body, double low, double high, int way, Presser* plate) {
    return CreateObject(std::make_unique<Platform>(*this, Piece(name), body, MoveType::STATE, Direction::VERTICAL,
                                                   std::array<double, 2>{low, high}, 0, way, plate));
  };
  door1Object = door("door1", door1, 134, 159, -1, presser1Object);
  door2Object = door("door2", door2, 214, 239, 1, presser1Object);
  door3Object = door("door3", door3, 134, 159, -1, presser2Object);
  door4Object = door("door4", door4, 214, 239, 1, presser2Object);
  plat2Object = CreateObject(std::make_unique<Platform>(*this, Piece("plat2"), plat2Body, MoveType::STATE,
                                                        Direction::VERTICAL, std::array<double, 2>{DECK_TOP, DECK_BOTTOM},
                                                        DECK_SPEED, -1, presser3Object));

  SetCollide({land1, land2, door1, door2}, -1);
  SetCollide({player->body, box1Body}, 0, PASSER_CATEGORY, PASSER_MASK);
  SetCollide({truck1Body}, 0, TRUCK_CATEGORY, TRUCK_MASK);
  SetCollide({barrierABody, barrierBBody}, 0, WARD_CATEGORY, WARD_MASK);
  LevelArt::RasteriseDecor(*this);
  FollowTruck();
}

void Level_15::Update()
{
  Level::Update();
  // The lever drops the wrecking ball once, the first frame it is on.
  if (ball1Joint && lever1Object && lever1Object->state) {
    DestroyJoint(ball1Joint);
    ball1Joint = nullptr;
  }
  if (presser1Object) {
    const double speed = presser1Object->state ? OPEN_SPEED : CLOSE_SPEED;
    door1Object->SetSpeed(speed);
    door2Object->SetSpeed(speed);
  }
  if (presser2Object) {
    const double speed = presser2Object->state ? OPEN_SPEED : CLOSE_SPEED;
    door3Object->SetSpeed(speed);
    door4Object->SetSpeed(speed);
  }
  BrakeCart();
  FollowTruck();
}

// The cart rolls while something pushes it and stands as soon as nothing does, so that it
// stays where the ball left it (under the deck's rider too, who never touches the truck).
void Level_15::BrakeCart()
{
  if (!cartBrake || !truck1Body)
    return;
  bool pushed = false;
  for (b2Body* pusher : {player ? player->body : nullptr, box1Body})
    pushed = pushed || (pusher && contactListener.Touch(pusher, truck1Body));
  cartBrake->SetMaxForce(static_cast<float>(pushed ? CART_BRAKE_PUSHED : CART_BRAKE_FREE));
  cartBrake->SetMaxTorque(0.0f);
}

void Level_15::FollowTruck()
{
  if (!plat2Body || !truck1Body)
    return;
  // The deck rides the truck: its speed along, and put back over it when it drifts.
  const b2Vec2 v = plat2Body->GetLinearVelocity();
  plat2Body->SetLinearVelocity(b2Vec2(truck1Body->GetLinearVelocity().x, v.y));
  const display::ClipPtr deck = plat2Object ? plat2Object->clip : nullptr;
  const BodyData* truckData = DataOf(truck1Body);
  const display::Clip* truck = truckData ? truckData->clip.get() : nullptr;
  if (!deck || !truck)
    return;
  if (std::abs(deck->x - truck->x) > DECK_SLACK) {
    const b2Vec2 p = plat2Body->GetPosition();
    plat2Body->SetTransform(b2Vec2(truck1Body->GetPosition().x, p.y), plat2Body->GetAngle());
  }
  // The coil under the deck: long and narrow with the deck up, short and wide with it down.
  if (HasPiece("spring1")) {
    const display::ClipPtr spring = Piece("spring1");
    const double down = (deck->y - DECK_TOP) / (DECK_BOTTOM - DECK_TOP);
    spring->x = truck->x;
    spring->scaleX = 0.8 + 0.4 * down;
    spring->scaleY = 1 - 0.7 * down;
  }
}
