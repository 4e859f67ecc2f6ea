#include "Levels/Level_18.h"

#include "Levels/LevelArt.h"
#include "Types/Materials.h"

Level_18::Level_18() : Level(NUMBER, LevelArt::Create(NUMBER))
{
  camera.followY = false;
}

void Level_18::init()
{
  Level::init();
  LevelArt::StaticSeries(*this, "land", Materials::GROUND);
  LevelArt::RasteriseDecor(*this);
}
