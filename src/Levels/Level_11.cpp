/*
 * Sets up a level of springs and swinging balls that adds no per-frame code of its own to the base
 * class. Bodies come first, because the ropes, the collision groups and the deadly cactus are all
 * built on them.
 */
#include "Levels/Level_11.h"

#include "GameObjects/AngularSpring.h"
#include "GameObjects/KillerBody.h"
#include "GameObjects/LinearSpring.h"
#include "Levels/LevelArt.h"
#include "Types/GeomType.h"
#include "Types/Materials.h"

#include <string>

Level_11::Level_11() : Level(NUMBER, LevelArt::Create(NUMBER)) {}

void Level_11::init()
{
  Level::init();
  const auto land = [this](const char* name, int material) {
    return CreateBody(Piece(name), b2_staticBody, false, material, GeomType::POLYGON, Outline(name));
  };
  b2Body* land1 = land("land1", Materials::GROUND);
  b2Body* land2 = land("land2", Materials::GROUND);
  land("land3", Materials::GROUND);
  ball1Body = CreateBody(Piece("ball1"), b2_dynamicBody, true, Materials::WOOD, GeomType::CIRCLE, CircleOf("ball1"));
  ball2Body = CreateBody(Piece("ball2"), b2_dynamicBody, true, Materials::WOOD, GeomType::CIRCLE, CircleOf("ball2"));
  land("stand1", Materials::WOOD);

  for (int i = 0; i < 4; ++i)
    linearSprings[i] = CreateObject(std::make_unique<LinearSpring>(*this, Piece("lJumper" + std::to_string(i + 1))));
  angularSprings[0] = CreateObject(std::make_unique<AngularSpring>(*this, Piece("aJumper1")));
  angularSprings[1] = CreateObject(std::make_unique<AngularSpring>(*this, Piece("aJumper2"), -1));
  angularSprings[2] = CreateObject(std::make_unique<AngularSpring>(*this, Piece("aJumper3")));

  // The two points lie 83 across and 80.5 down from each other, so the rope starts about 45
  // degrees off vertical and the ball swings without a push.
  ball1Rope = HangFromWorld(ball1Body, {2733, -7.5}, {2816, 73}, ROPE_HZ, ROPE_DAMPING);
  ball2Rope = HangFromWorld(ball2Body, {3114, -7.5}, {3033.5, 74}, ROPE_HZ, ROPE_DAMPING);

  // The boards of the first two springboards dip into the land they are hinged in.
  SetCollide({land1, angularSprings[0]->body}, -1);
  // This is the same group number as for the pair above, and Box2D never collides bodies that
  // share a negative group, so each of these boards also passes through the other's land.
  SetCollide({land2, angularSprings[1]->body}, -1);

  b2Body* cactus = CreateBody(Piece("killer1"), b2_staticBody, false, Materials::WOOD, GeomType::POLYGON, Outline("killer1"));
  SetSensor(cactus, true);
  killer1 = CreateObject(std::make_unique<KillerBody>(*this, Piece("killer1"), cactus));
  LevelArt::RasteriseDecor(*this);
}
