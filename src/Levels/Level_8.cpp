#include "Levels/Level_8.h"

#include "Levels/LevelArt.h"
#include "Types/Materials.h"

bool Level_8::s1 = false;
bool Level_8::s2 = false;
bool Level_8::s3 = false;

Level_8::Level_8() : Level(NUMBER, LevelArt::Create(NUMBER))
{
  camera.followY = false;
}

void Level_8::ClearSeriesFlags()
{
  s1 = s2 = s3 = false;
}

void Level_8::init()
{
  Level::init();
  LevelArt::StaticSeries(*this, "land", Materials::GROUND);
  LevelArt::RasteriseDecor(*this);
}
