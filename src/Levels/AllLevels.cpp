/*
 * Fills the level registry with one factory for each level from 1 to 20, after registering the
 * objects that the levels place. Nothing is built here: a level object comes into being when the
 * registry calls its factory.
 */
#include "Levels/LevelRegistry.h"

#include "GameObjects/LevelObjects.h"
#include "Levels/Level_1.h"
#include "Levels/Level_2.h"
#include "Levels/Level_3.h"
#include "Levels/Level_4.h"
#include "Levels/Level_5.h"
#include "Levels/Level_6.h"
#include "Levels/Level_7.h"
#include "Levels/Level_8.h"
#include "Levels/Level_9.h"
#include "Levels/Level_10.h"
#include "Levels/Level_11.h"
#include "Levels/Level_12.h"
#include "Levels/Level_13.h"
#include "Levels/Level_14.h"
#include "Levels/Level_15.h"
#include "Levels/Level_16.h"
#include "Levels/Level_17.h"
#include "Levels/Level_18.h"
#include "Levels/Level_19.h"
#include "Levels/Level_20.h"

#include <memory>

// Runs from the registry's first lookup, which sets its flag before calling; the Register calls
// below go through that same lookup and would otherwise recurse without end. It runs again after
// the table has been emptied, so it must stay repeatable.
void RegisterGameLevels()
{
  // Every level places its exit, flags and stars through these.
  objects::RegisterLevelObjects();
  // The factory makes a new object on each call, so one attempt's members never carry over to the
  // next.
  LevelRegistry::Register(1, [] { return std::make_unique<Level_1>(); });
  LevelRegistry::Register(2, [] { return std::make_unique<Level_2>(); });
  LevelRegistry::Register(3, [] { return std::make_unique<Level_3>(); });
  LevelRegistry::Register(4, [] { return std::make_unique<Level_4>(); });
  LevelRegistry::Register(5, [] { return std::make_unique<Level_5>(); });
  LevelRegistry::Register(6, [] { return std::make_unique<Level_6>(); });
  LevelRegistry::Register(7, [] { return std::make_unique<Level_7>(); });
  // The third argument puts back statics that outlive a level object. Levels registered without
  // one get an empty reset, which ResetSeries skips.
  LevelRegistry::Register(8, [] { return std::make_unique<Level_8>(); }, Level_8::ClearSeriesFlags);
  LevelRegistry::Register(9, [] { return std::make_unique<Level_9>(); });
  LevelRegistry::Register(10, [] { return std::make_unique<Level_10>(); });
  LevelRegistry::Register(11, [] { return std::make_unique<Level_11>(); });
  LevelRegistry::Register(12, [] { return std::make_unique<Level_12>(); });
  LevelRegistry::Register(13, [] { return std::make_unique<Level_13>(); });
  LevelRegistry::Register(14, [] { return std::make_unique<Level_14>(); });
  LevelRegistry::Register(15, [] { return std::make_unique<Level_15>(); });
  LevelRegistry::Register(16, [] { return std::make_unique<Level_16>(); });
  LevelRegistry::Register(17, [] { return std::make_unique<Level_17>(); });
  LevelRegistry::Register(18, [] { return std::make_unique<Level_18>(); });
  LevelRegistry::Register(19, [] { return std::make_unique<Level_19>(); }, Level_19::ClearSeriesFlags);
  LevelRegistry::Register(20, [] { return std::make_unique<Level_20>(); }, Level_20::ClearSeriesFlags);
}
