/*
 * Runs the base setup, then makes the "land" series solid ground and rasterises the decor.
 */
#include "Levels/Level_3.h"

#include "Levels/LevelArt.h"
#include "Types/Materials.h"

Level_3::Level_3() : Level(NUMBER, LevelArt::Create(NUMBER))
{
  scenery.noFront = true;
}

void Level_3::init()
{
  Level::init();
  LevelArt::StaticSeries(*this, "land", Materials::GROUND);
  LevelArt::RasteriseDecor(*this);
}
