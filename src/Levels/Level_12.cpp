#include "Levels/Level_12.h"

#include "Levels/LevelArt.h"
#include "Types/Materials.h"

Level_12::Level_12() : Level(NUMBER, LevelArt::Create(NUMBER))
{
  camera.followY = false;
}

void Level_12::init()
{
  Level::init();
  LevelArt::StaticSeries(*this, "land", Materials::GROUND);
  LevelArt::RasteriseDecor(*this);
}
