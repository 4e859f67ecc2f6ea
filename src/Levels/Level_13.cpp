#include "Levels/Level_13.h"

#include "Levels/LevelArt.h"
#include "Types/Materials.h"

Level_13::Level_13() : Level(NUMBER, LevelArt::Create(NUMBER)) {}

void Level_13::init()
{
  Level::init();
  LevelArt::StaticSeries(*this, "land", Materials::GROUND);
  LevelArt::RasteriseDecor(*this);
}
