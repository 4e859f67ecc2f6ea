#pragma once
#include "engine/Level.h"

#include <vector>

/// Level 16 (artwork `aLevel_16`): the tower climb. A shaft between two walls, twenty-seven
/// one-sided ledges of one outline (fixed `static`n, shuttling `move`n, cracked `crack`n that
/// never hold, fading `dis`n that hold once), two floor spikes. The ball jumps by itself all
/// the way up; the view climbs with it and never follows sideways. The map builds it all; the
/// script keeps the ball jumping and makes the fading ledges go.
class Level_16 final : public Level {
public:
  static constexpr int NUMBER = 16;

  Level_16();
  /// The ball here jumps by itself.
  IdleRules Idle() const override { return {.ballRests = false}; }
  void Update() override;

  /// The fading ledges' bodies, `dis1` on in order; none once gone.
  std::vector<b2Body*> dises;

protected:
  void init() override;
};
