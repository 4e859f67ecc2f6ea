#include "Levels/Level_10.h"

#include "Levels/LevelArt.h"
#include "Types/Materials.h"

Level_10::Level_10() : Level(NUMBER, LevelArt::Create(NUMBER))
{
  scenery.background = 2;
}

void Level_10::init()
{
  Level::init();
  LevelArt::StaticSeries(*this, "land", Materials::GROUND);
  LevelArt::RasteriseDecor(*this);
}
