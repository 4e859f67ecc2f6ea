/*
 * Builds the level from its number and matching artwork; no behaviour is added.
 */
#include "Levels/Level_5.h"

#include "Levels/LevelArt.h"

Level_5::Level_5() : Level(NUMBER, LevelArt::Create(NUMBER)) {}
