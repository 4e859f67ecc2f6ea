#include "Levels/Level_17.h"

#include "Levels/LevelArt.h"
#include "Types/Materials.h"

Level_17::Level_17() : Level(NUMBER, LevelArt::Create(NUMBER)) {}

void Level_17::init()
{
  Level::init();
  LevelArt::StaticSeries(*this, "land", Materials::GROUND);
  LevelArt::RasteriseDecor(*this);
}
