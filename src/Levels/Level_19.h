#pragma once
#include "engine/Level.h"
#include "platform/Scheduler.h"

#include <memory>

/// Level 19 (artwork `aLevel_19`): the race at dusk. A spiked iron ball (`killer1`) waits on
/// the slope behind the start; the countdown (`go`) holds everything still, then the ball
/// rolls after the player down the valley to the flag and on through the right wall. Reach
/// the flag first and the ball bursts; let it get there first and the flag burns. Its map is
/// the level (the killer, its filter through the right wall, the dusk backdrop); the class
/// keeps the countdown, the series' count of attempts and the race's rules.
class Level_19 final : public Level {
public:
  static constexpr int NUMBER = 19;
  /// The hold of the first attempt of a series: the whole countdown, 100 frames.
  static constexpr double FIRST_HOLD_MS = 3333;
  /// The hold of a later attempt: only "GO!".
  static constexpr double LATER_HOLD_MS = 700;
  /// Attempts begun at this level since the series started.
  static int launched;
  /// Clears the class-level state above at the end of a series of attempts.
  static void ClearSeriesFlags();

  Level_19();
  ~Level_19() override;
  void Update() override;
  /// The killer rolls once its countdown ends, whether the ball moves or not. The race is
  /// one run: a flag part way would restart the ball far ahead of the killer.
  IdleRules Idle() const override { return {.ballSurvives = false, .hasCheckPoints = false}; }

  /// The killer's body; none once it has burst.
  b2Body* killer1Body = nullptr;
  /// Runs while the countdown holds the level still.
  platform::Timer goTimer{FIRST_HOLD_MS};

protected:
  void init() override;

private:
  // The countdown's sounds reach the level only while it lives.
  std::shared_ptr<bool> alive = std::make_shared<bool>(true);
};
