#include "Levels/Level_6.h"

#include "Levels/LevelArt.h"
#include "Types/Materials.h"

Level_6::Level_6() : Level(NUMBER, LevelArt::Create(NUMBER)) {}

void Level_6::init()
{
  Level::init();
  LevelArt::StaticSeries(*this, "land", Materials::GROUND);
  LevelArt::RasteriseDecor(*this);
}
