#include "Levels/Level_15.h"

#include "Levels/LevelArt.h"
#include "Types/Materials.h"

Level_15::Level_15() : Level(NUMBER, LevelArt::Create(NUMBER)) {}

void Level_15::init()
{
  Level::init();
  LevelArt::StaticSeries(*this, "land", Materials::GROUND);
  LevelArt::RasteriseDecor(*this);
}
