#include "Levels/Level_4.h"

#include "Levels/LevelArt.h"
#include "Types/Materials.h"

Level_4::Level_4() : Level(NUMBER, LevelArt::Create(NUMBER)) {}

void Level_4::init()
{
  Level::init();
  LevelArt::StaticSeries(*this, "land", Materials::GROUND);
  LevelArt::RasteriseDecor(*this);
}
