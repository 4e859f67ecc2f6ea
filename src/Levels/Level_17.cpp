/*
 * Passes its number and artwork to the base class, nothing more.
 */
#include "Levels/Level_17.h"

#include "Levels/LevelArt.h"

Level_17::Level_17() : Level(NUMBER, LevelArt::Create(NUMBER)) {}
