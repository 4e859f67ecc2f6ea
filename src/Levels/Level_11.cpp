/*
 * Passes level 11's artwork to Level, which does the rest.
 */
#include "Levels/Level_11.h"

#include "Levels/LevelArt.h"

Level_11::Level_11() : Level(NUMBER, LevelArt::Create(NUMBER)) {}
