/*
 * Builds the level from its number and matching artwork; no behaviour is added.
 */
#include "Levels/Level_4.h"

#include "Levels/LevelArt.h"

Level_4::Level_4() : Level(NUMBER, LevelArt::Create(NUMBER)) {}
