/*
 * Builds the level from its number and matching artwork; no behaviour is added.
 */
#include "Levels/Level_9.h"

#include "Levels/LevelArt.h"

Level_9::Level_9() : Level(NUMBER, LevelArt::Create(NUMBER)) {}
