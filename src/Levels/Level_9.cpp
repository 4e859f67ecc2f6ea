#include "Levels/Level_9.h"

#include "Levels/LevelArt.h"
#include "Types/Materials.h"

Level_9::Level_9() : Level(NUMBER, LevelArt::Create(NUMBER)) {}

void Level_9::init()
{
  Level::init();
  LevelArt::StaticSeries(*this, "land", Materials::GROUND);
  LevelArt::RasteriseDecor(*this);
}
