#include "Levels/Level_14.h"

#include "Levels/LevelArt.h"
#include "Types/Materials.h"

Level_14::Level_14() : Level(NUMBER, LevelArt::Create(NUMBER)) {}

void Level_14::init()
{
  Level::init();
  LevelArt::StaticSeries(*this, "land", Materials::GROUND);
  LevelArt::RasteriseDecor(*this);
}
