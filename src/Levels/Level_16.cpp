#include "Levels/Level_16.h"

#include "Levels/LevelArt.h"
#include "Types/Materials.h"

Level_16::Level_16() : Level(NUMBER, LevelArt::Create(NUMBER))
{
  // A climb: the view stays on the one column and goes no higher than the top.
  camera.followX = false;
  camera.maxY = 910;
  playerObject = "Climber";
  scenery.net = true;
}

void Level_16::init()
{
  Level::init();
  LevelArt::StaticSeries(*this, "land", Materials::GROUND);
  LevelArt::RasteriseDecor(*this);
}
