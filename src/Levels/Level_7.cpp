/*
 * Builds the level's bodies, platforms and collision rules in init(), then runs two scripts in
 * Update(). One moves the water toward the level chosen by the lever and plays the flow clip to
 * match. The other watches the load on the weld between the door halves and breaks it once, after
 * which the halves become wreckage. The collision categories set on land1 in init() are what that
 * wreckage later lands on.
 */
#include "Levels/Level_7.h"

#include "GameObjects/AngularSpring.h"
#include "GameObjects/Killer.h"
#include "GameObjects/Lever.h"
#include "GameObjects/Platform.h"
#include "GameObjects/Presser.h"
#include "GameObjects/Water.h"
#include "Levels/LevelArt.h"
#include "Types/Direction.h"
#include "Types/GeomType.h"
#include "Types/Materials.h"
#include "Types/MoveType.h"
#include "Types/SoundID.h"

#include <algorithm>

Level_7::Level_7() : Level(NUMBER, LevelArt::Create(NUMBER)) {}

void Level_7::init()
{
  Level::init();
  const auto polygon = [this](const char* name, b2BodyType type, bool object, const Material& material) {
    return CreateBody(Piece(name), type, object, material, GeomType::POLYGON, Outline(name));
  };
  b2Body* land1 = polygon("land1", b2_staticBody, false, Materials::GROUND);
  polygon("land2", b2_staticBody, false, Materials::GROUND);
  b2Body* land3 = polygon("land3", b2_staticBody, false, Materials::GROUND);
  // Slick lips lining the shaft's walls: with friction under its ends, the sagging door locks a
  // sideways force into the weld, and a ball jumping up a slick wall never sticks to it.
  polygon("lip1", b2_staticBody, false, Material(0, 0, 0));
  polygon("lip2", b2_staticBody, false, Material(0, 0, 0));
  CreateBody(Piece("ball1"), b2_dynamicBody, true, Material(0.8, 0.4, 0), GeomType::CIRCLE, CircleOf("ball1"));
  b2Body* plat1 = polygon("plat1", b2_kinematicBody, false, Materials::WOOD);
  b2Body* plat2 = polygon("plat2", b2_kinematicBody, false, Materials::WOOD);
  b2Body* bridge1 = polygon("bridge1", b2_kinematicBody, true, Materials::WOOD);
  door1 = polygon("door1", b2_dynamicBody, true, Materials::WOOD);
  door2 = polygon("door2", b2_dynamicBody, true, Materials::WOOD);
  b2Body* tunnel = polygon("tunel1", b2_staticBody, false, Materials::SENSOR);

  // The weld sits at the seam, DOOR_SEAM pixels to the side of door1's position, converted to
  // metres.
  const b2Vec2 seam = door1->GetPosition() + b2Vec2(static_cast<float>(DOOR_SEAM / PHYS_SCALE), 0.0f);
  doorJoint = CreateJoint(JointKind::Weld, door1, door2, true, {seam});

  CreateObject(std::make_unique<Killer>(*this, Piece("killer1")));
  water1Object = CreateObject(std::make_unique<Water>(*this, Piece("water1")));
  lever1Object = CreateObject(std::make_unique<Lever>(*this, Piece("lever1"), false));
  auto* presser = CreateObject(std::make_unique<Presser>(*this, Piece("presser1"), false));
  // Both platforms run on this one track of 460 px, 4.6 s each way at 100 px/s, with opposite
  // starting directions.
  const std::array<double, 2> track{1575, 2035};
  CreateObject(std::make_unique<Platform>(*this, Piece("plat1"), plat1, MoveType::ENGINE, Direction::HORISONTAL,
                                          track, 100, -1));
  CreateObject(std::make_unique<Platform>(*this, Piece("plat2"), plat2, MoveType::ENGINE, Direction::HORISONTAL,
                                          track, 100, 1));
  CreateObject(std::make_unique<Platform>(*this, Piece("bridge1"), bridge1, MoveType::STATE, Direction::HORISONTAL,
                                          std::array<double, 2>{2820, 2897}, 75, -1, presser));
  auto* jumper = CreateObject(std::make_unique<AngularSpring>(*this, Piece("jumper1")));

  // Box2D never lets fixtures of the same negative group collide, so these moving parts can
  // overlap one another and the ground they sit in.
  SetCollide({jumper->body, bridge1, presser->body, land3}, -1);
  // Joining group -1 lets the parts above pass through land1 too. The extra SHAFT category marks
  // it as ground for the broken door, and the full mask keeps it solid for everything else.
  SetCollide({land1}, -1, 1 | SHAFT, 0xFFFF);
  SetSensor(tunnel, true);
  LevelArt::RasteriseDecor(*this);
  flow = std::dynamic_pointer_cast<display::Clip>(graphic->SharedChildByName("flow"));
  if (flow)
    flow->GotoAndStop("in");
}

void Level_7::Update()
{
  Level::Update();
  // Smaller y is higher, so the lever raises the water. std::max and std::min cut the last step
  // short, so the clip stops exactly on its limit instead of trembling around it.
  if (lever1Object && water1Object && water1Object->clip) {
    display::Clip& water = *water1Object->clip;
    const bool on = lever1Object->state;
    if (on && water.y > WATER_HIGH)
      water.y = std::max(WATER_HIGH, water.y - WATER_STEP);
    else if (!on && water.y < WATER_LOW)
      water.y = std::min(WATER_LOW, water.y + WATER_STEP);
    // Called after the clip has moved, so that the water's surface follows the picture.
    water1Object->SetSurfaceFromClip();
    const char* label = on ? "out" : "in";
    // Comparing labels restarts the clip and its sound when the lever changes, not every frame.
    // init() parks the clip on "in", so a lever that is still off starts nothing.
    if (flow && flow->CurrentLabel() != label) {
      flow->GotoAndPlay(label);
      PlaySound(SoundID::FX_WATER_FLOW);
    }
  }
  if (doorJoint) {
    // Box2D keeps the joint's impulse from its last step; multiplying by steps per second turns it
    // into a force that can be compared with DOOR_STRENGTH.
    const b2Vec2 force = doorJoint->GetReactionForce(static_cast<float>(1 / PHYS_TIMESTEP));
    if (force.Length() > DOOR_STRENGTH) {
      DestroyJoint(doorJoint);
      // The null pointer ends this check for good, so the door breaks and cracks once.
      doorJoint = nullptr;
      PlaySound(SoundID::FX_CRACK);
      // The broken halves fall flat into the shaft behind the balls: they never wedge the
      // wooden ball off the plate nor bar the player's way out.
      SetCollide({door1, door2}, 0, WRECKAGE, SHAFT);
    }
  }
}
