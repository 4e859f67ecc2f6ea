#include "shell/Program.h"

#include <algorithm>

int Program::currentLevel = 1;
platform::StorageRecord* Program::levelSave = nullptr;
Quillet* Program::ROOT = nullptr;
Input* Program::INPUT = nullptr;
SoundManager* Program::SOUND = nullptr;
Game* Program::GAME = nullptr;
Rocker* Program::rocker = nullptr;

void Program::SaveLevel(int level)
{
  level = std::clamp(level, 1, 21);
  if (level >= currentLevel)
    currentLevel = level;
}

display::Clip* Program::BitmapClip(display::Clip* clip) { return clip; }

void Program::ResetForTests()
{
  currentLevel = 1;
  levelSave = nullptr;
  ROOT = nullptr;
  INPUT = nullptr;
  SOUND = nullptr;
  GAME = nullptr;
  rocker = nullptr;
}
