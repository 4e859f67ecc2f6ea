/*
 * Turns named pieces of the artwork into the level's bodies, two fixed hills and one dynamic box,
 * once the base class has done its own set-up.
 */
#include "Levels/Level_1.h"

#include "Levels/LevelArt.h"
#include "Types/GeomType.h"
#include "Types/Materials.h"

Level_1::Level_1() : Level(NUMBER, LevelArt::Create(NUMBER)) {}

void Level_1::init()
{
  Level::init();
  LevelArt::StaticPiece(*this, "land1", Materials::GROUND);
  LevelArt::StaticPiece(*this, "land2", Materials::GROUND);
  CreateBody(Piece("box1"), b2_dynamicBody, true, Material(BOX_DENSITY, BOX_FRICTION, BOX_RESTITUTION),
             GeomType::POLYGON, Outline("box1"));
  LevelArt::RasteriseDecor(*this);
}
