#pragma once
#include "engine/Level.h"

/// Level 4 (artwork `aLevel_4`): the playground. Three swings on pivots (`swing1`..`swing3`),
/// a lift that runs up and down all the time (`plat1`) to a deck whose lever (`lever1`) sets
/// the bridge `plat2` shuttling over a pit, a fixed shelf (`stand1`) that only the box
/// (`box1`) brings within reach, spikes (`killer1`). Its map is the whole level.
class Level_4 final : public Level {
public:
  static constexpr int NUMBER = 4;

  Level_4();
};
