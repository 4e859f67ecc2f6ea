#pragma once
#include "platform/Clock.h"
#include "platform/Scheduler.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace display { class Stage; }
class Input;
class Level;
class Replay;

/// Plays one level headless, without the play screen: the level from LevelRegistry on a
/// stage of its own, the held-key table, a FixedClock and a Scheduler installed as the main
/// one for the runner's lifetime. Each Step() is one game frame in the game's order: clock
/// tick, due timers, clip timelines, camera tweens, then Level::Update. A runner starts a new
/// series of attempts (no points, no stars taken, no level flags), at checkpoint `checkPoint`
/// (0: the level's start). Only one runner may exist at a time, and none while a game runs:
/// it replaces the main scheduler and leaves none installed when it goes.
class LevelRunner {
public:
  struct Result {
    int level = 0;
    std::string status;            ///< "win", "lose" or "play" (frames ran out)
    std::int64_t frames = 0;       ///< frames stepped
    int score = 0;                 ///< Level::score at the end
    int stars = 0;                 ///< stars taken
    int starsTotal = 0;            ///< stars the level holds
    int checkPoint = 0;            ///< Level::checkPoint at the end
    /// {"level":1,"status":"win","frames":..,"score":..,"stars":..,"starsTotal":..,"checkPoint":..}
    std::string Json() const;
  };

  /// Builds level `number`. Throws engine::LevelError for a broken level file and
  /// std::runtime_error when no level class is registered for the number.
  explicit LevelRunner(int number, int checkPoint = 0);
  ~LevelRunner();
  LevelRunner(const LevelRunner&) = delete;
  LevelRunner& operator=(const LevelRunner&) = delete;

  /// Key changes for the next Step() (game key codes, 0..221).
  void Press(int code);
  void Release(int code);
  /// One frame. Does nothing once the level's outcome is decided.
  void Step();
  /// Feeds `replay` (its key changes at their frames) and steps until the level is won or
  /// lost, or `maxFrames` have run. `afterFrame`, when given, runs after every frame stepped.
  Result Play(const Replay& replay, std::int64_t maxFrames, const std::function<void()>& afterFrame = {});
  Result Current() const;

  Level& level() const { return *current; }
  std::int64_t Frame() const { return frame; }
  /// Whether any body's position, angle or velocity is not a finite number.
  bool HasNaN() const;
  /// The number of stars (silverStarN, goldStarN) that level `number`'s file holds.
  static int StarsIn(int number);

private:
  int number;
  platform::FixedClock clock;
  platform::Scheduler scheduler{clock};
  std::unique_ptr<display::Stage> stage;
  std::unique_ptr<Input> input;
  std::unique_ptr<Level> current;
  std::int64_t frame = 0;
  int starsTotal = 0;
};
