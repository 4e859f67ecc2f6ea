#include "Levels/Level_16.h"

#include "Levels/LevelArt.h"
#include "Types/Materials.h"

Level_16::Level_16() : Level(NUMBER, LevelArt::Create(NUMBER)) {}

void Level_16::init()
{
  Level::init();
  LevelArt::StaticSeries(*this, "land", Materials::GROUND);
  LevelArt::RasteriseDecor(*this);
}
