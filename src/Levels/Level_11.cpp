#include "Levels/Level_11.h"

#include "Levels/LevelArt.h"
#include "Types/Materials.h"

Level_11::Level_11() : Level(NUMBER, LevelArt::Create(NUMBER)) {}

void Level_11::init()
{
  Level::init();
  LevelArt::StaticSeries(*this, "land", Materials::GROUND);
  LevelArt::RasteriseDecor(*this);
}
