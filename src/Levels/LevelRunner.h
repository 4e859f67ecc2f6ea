#pragma once
#include "display/Events.h"
#include "engine/FrameStep.h"
#include "engine/LevelHost.h"
#include "platform/Clock.h"
#include "platform/Scheduler.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace display { class Stage; }
class Input;
class Level;
namespace engine { class LevelFile; }
class Replay;

/// Plays one level headless, without the play screen: the level from LevelRegistry on a
/// stage of its own, the held-key table, a FixedClock and a Scheduler installed as the main
/// one for the runner's lifetime. Each Step() is one game frame through engine::FrameStep,
/// with Level::Update as the per-frame event, so a replay plays here exactly the game the
/// real binary plays: the level is built inside frame 0 after its timers, as the play screen
/// builds it, so key changes of frame 0 reach it in frame 1.
///
/// A runner starts a new series of attempts (no points, no stars taken, no level flags), at
/// checkpoint `checkPoint` (0: the level's start). By default the first win or loss ends it;
/// with PlayOn(true) a loss starts the next attempt in the same frame, as the play screen
/// does: at the checkpoint reached, points, stars and level flags kept. Only one runner may
/// exist at a time, and none while a game runs: it replaces the main scheduler and leaves
/// none installed when it goes.
/// The runner is its level's host: sounds go to SoundManager::current if there is one,
/// points to Level::score.
class LevelRunner : public LevelHost {
public:
  struct Result {
    int level = 0;
    std::string status;            ///< "win", "lose" or "play" (frames ran out)
    std::int64_t frames = 0;       ///< frames played, the deciding one included
    int score = 0;                 ///< Level::score at the end
    int stars = 0;                 ///< stars taken
    int starsTotal = 0;            ///< stars the level holds
    int checkPoint = 0;            ///< Level::checkPoint at the end
    int attempts = 1;              ///< attempts begun in the series
    /// {"level":1,"status":"win","frames":..,"attempts":..,"score":..,"stars":..,"starsTotal":..,"checkPoint":..}
    std::string Json() const;
  };

  /// Frames a replay plays on after its last key change before the run gives up.
  static constexpr std::int64_t TAIL_FRAMES = 300;

  /// Builds level `number`. Throws engine::LevelError for a broken level file and
  /// std::runtime_error when no level class is registered for the number.
  explicit LevelRunner(int number, int checkPoint = 0);
  ~LevelRunner();
  LevelRunner(const LevelRunner&) = delete;
  LevelRunner& operator=(const LevelRunner&) = delete;

  std::shared_ptr<SoundChannel> PlaySound(std::string_view id) override;
  void ChangeScore(int points) override;

  /// Whether a loss starts the next attempt instead of ending the run.
  void PlayOn(bool on) { playOn = on; }
  /// Key changes for the next Step() (game key codes, 0..221).
  void Press(int code);
  void Release(int code);
  /// One frame. Does nothing once the run is over (a win, or a loss without PlayOn).
  void Step();
  bool Over() const { return decision.has_value(); }
  /// Feeds `replay` (its key changes at their frames) and steps until the run is over,
  /// `maxFrames` have run, or (playing on) TAIL_FRAMES after the replay's last key change.
  /// `afterFrame`, when given, runs after every frame stepped.
  Result Play(const Replay& replay, std::int64_t maxFrames, const std::function<void()>& afterFrame = {});
  /// Feeds `replay`'s key changes at their frames from the next Step() on, as the game feeds
  /// a replay (those of frame 0 reach the level in frame 1); events appended later are fed
  /// too. None stops feeding. The replay must outlive its use.
  void Follow(const Replay* replay);
  /// The outcome as decided (the figures when the timer decided it), or the run so far.
  Result Current() const;

  Level& level() const { return *current; }
  std::int64_t Frame() const { return frame; }
  int Attempts() const { return attempts; }
  /// Called with each new attempt, once it is built.
  std::function<void(Level&)> onAttempt;
  /// Whether any body's position, angle or velocity is not a finite number.
  bool HasNaN() const;
  /// The number of stars (silverStarN, goldStarN) that level `number`'s file holds.
  static int StarsIn(int number);
  /// The same for a map file.
  static int StarsIn(const engine::LevelFile& file);

private:
  struct Hooks : engine::FrameStep::Hooks {
    LevelRunner* runner = nullptr;
    void FeedReplay() override;
    void AfterTimers() override;
  };
  void NewAttempt();
  void Update();
  Result Now() const;

  int number;
  platform::FixedClock clock;
  platform::Scheduler scheduler{clock};
  std::unique_ptr<display::Stage> stage;
  engine::FrameStep frameStep;
  Hooks hooks;
  display::ListenerId enterFrame = 0;
  std::unique_ptr<Input> input;
  Input* previousInput = nullptr;
  std::unique_ptr<Level> current;
  std::int64_t frame = 0;
  bool begun = false; // frame 0 began when the level was built
  bool playOn = false;
  bool lossCounted = false;
  int attempts = 1;
  int starsTotal = 0;
  const Replay* replay = nullptr;
  std::size_t next = 0;
  std::optional<Result> decision;
};
