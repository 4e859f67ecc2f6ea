#include "Levels/Level_19.h"

#include "Levels/LevelArt.h"
#include "Types/Materials.h"

int Level_19::launched = 0;

Level_19::Level_19() : Level(NUMBER, LevelArt::Create(NUMBER))
{
  scenery.background = 3;
}

void Level_19::ClearSeriesFlags()
{
  launched = 0;
}

void Level_19::init()
{
  Level::init();
  ++launched;
  LevelArt::StaticSeries(*this, "land", Materials::GROUND);
  LevelArt::RasteriseDecor(*this);
}
