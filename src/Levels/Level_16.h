#pragma once
#include "engine/Level.h"

#include <vector>

class Platform;

/// Level 16 (artwork `aLevel_16`): the tower climb. A shaft between two walls, twenty-seven
/// one-sided ledges of one outline (fixed `static`n, shuttling `move`n, cracked `crack`n that
/// never hold, fading `dis`n that hold once), two floor spikes. The ball jumps by itself all
/// the way up; the view climbs with it and never follows sideways.
class Level_16 final : public Level {
public:
  static constexpr int NUMBER = 16;
  static constexpr int STATICS = 11, MOVES = 4, CRACKS = 5, DISES = 7;
  /// The slides' way, level pixels of their origin's x, and speed, px/s.
  static constexpr double SLIDE_LOW = 153, SLIDE_HIGH = 466, SLIDE_SPEED = 50;

  Level_16();
  /// The ball here jumps by itself.
  IdleRules Idle() const override { return {.ballRests = false}; }
  void Update() override;

  /// The fading ledges' bodies, in order; none once gone.
  std::vector<b2Body*> dises;
  std::vector<Platform*> slides;

protected:
  void init() override;

private:
  b2Body* Ledge(const std::string& name, bool destroy);
};
