#include "Levels/Level_5.h"

#include "Levels/LevelArt.h"
#include "Types/Materials.h"

Level_5::Level_5() : Level(NUMBER, LevelArt::Create(NUMBER)) {}

void Level_5::init()
{
  Level::init();
  LevelArt::StaticSeries(*this, "land", Materials::GROUND);
  LevelArt::RasteriseDecor(*this);
}
