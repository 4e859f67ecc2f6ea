/*
 * Passes level 1's artwork to Level, which does the rest.
 */
#include "Levels/Level_1.h"

#include "Levels/LevelArt.h"

Level_1::Level_1() : Level(NUMBER, LevelArt::Create(NUMBER)) {}
