#include "Levels/Level_2.h"

#include "GameObjects/HideLand.h"
#include "GameObjects/Killer.h"
#include "GameObjects/Platform.h"
#include "Levels/LevelArt.h"
#include "Types/Direction.h"
#include "Types/GeomType.h"
#include "Types/Materials.h"
#include "Types/MoveType.h"

Level_2::Level_2() : Level(NUMBER, LevelArt::Create(NUMBER)) {}

void Level_2::init()
{
  Level::init();
  LevelArt::StaticPiece(*this, "land1", Materials::GROUND);
  LevelArt::StaticPiece(*this, "land2", Materials::GROUND);
  LevelArt::StaticPiece(*this, "land3", Materials::GROUND);
  CreateBody(Piece("balk1"), b2_dynamicBody, true, Material(BALK_DENSITY, BALK_FRICTION, BALK_RESTITUTION),
             GeomType::POLYGON, Outline("balk1"));
  b2Body* plank = CreateBody(Piece("plat1"), b2_kinematicBody, false, Materials::WOOD, GeomType::POLYGON, Outline("plat1"));
  // The cover draws the whole hill; its body is the passage (`tunel1Area`, from the same origin),
  // so it fades while the ball is inside, not while it rolls over the top.
  b2Body* cover = CreateBody(Piece("tunel1"), b2_staticBody, false, Materials::SENSOR, GeomType::POLYGON, Outline("tunel1Area"));

  killer1 = CreateObject(std::make_unique<Killer>(*this, Piece("killer1")));
  // Sets off leftward, toward the dock, from over the middle of the gap.
  plat1 = CreateObject(std::make_unique<Platform>(*this, Piece("plat1"), plank, MoveType::ENGINE, Direction::HORISONTAL,
                                                  std::array<double, 2>{SHUTTLE_LOW, SHUTTLE_HIGH}, SHUTTLE_SPEED, -1));
  tunel1 = CreateObject(std::make_unique<HideLand>(*this, Piece("tunel1"), cover));
  LevelArt::RasteriseDecor(*this);
}
