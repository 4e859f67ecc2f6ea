#include "Levels/Level_2.h"

#include "Levels/LevelArt.h"
#include "Types/Materials.h"

Level_2::Level_2() : Level(NUMBER, LevelArt::Create(NUMBER)) {}

void Level_2::init()
{
  Level::init();
  LevelArt::StaticSeries(*this, "land", Materials::GROUND);
  LevelArt::RasteriseDecor(*this);
}
