#include "Levels/LevelRegistry.h"

#include "engine/Level.h"

// One line per level class:
//   LevelRegistry::Register(1, [] { return std::make_unique<Level_1>(); });
// with a reset for classes whose statics outlive an attempt (levels 8, 19 and 20).
void RegisterGameLevels() {}
