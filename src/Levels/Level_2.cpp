/*
 * Passes its number and artwork to the base class; adds no script.
 */
#include "Levels/Level_2.h"

#include "Levels/LevelArt.h"

Level_2::Level_2() : Level(NUMBER, LevelArt::Create(NUMBER)) {}
