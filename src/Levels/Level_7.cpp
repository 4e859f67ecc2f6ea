#include "Levels/Level_7.h"

#include "Levels/LevelArt.h"
#include "Types/Materials.h"

Level_7::Level_7() : Level(NUMBER, LevelArt::Create(NUMBER)) {}

void Level_7::init()
{
  Level::init();
  LevelArt::StaticSeries(*this, "land", Materials::GROUND);
  LevelArt::RasteriseDecor(*this);
}
