#include "Levels/Level_15.h"

#include "Levels/LevelArt.h"
#include "Types/Materials.h"

Level_15::Level_15() : Level(NUMBER, LevelArt::Create(NUMBER))
{
  // Regions set only the height; the view starts in the first one.
  camera.regionsSetX = false;
  camera.firstRegion = 0;
}

void Level_15::init()
{
  Level::init();
  LevelArt::StaticSeries(*this, "land", Materials::GROUND);
  LevelArt::RasteriseDecor(*this);
}
