#include "Levels/Level_20.h"

#include "Levels/LevelArt.h"
#include "Types/Materials.h"

bool Level_20::killBlack = false;

Level_20::Level_20() : Level(NUMBER, LevelArt::Create(NUMBER))
{
  camera.followY = false;
  scenery.music = false;
}

void Level_20::ClearSeriesFlags()
{
  killBlack = false;
}

void Level_20::init()
{
  Level::init();
  LevelArt::StaticSeries(*this, "land", Materials::GROUND);
  LevelArt::RasteriseDecor(*this);
}
