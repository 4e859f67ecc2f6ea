#pragma once

namespace display { class Stage; }
namespace platform { class Clock; class Scheduler; }

namespace engine {

/// One frame of the game, in its order: (1) events, then the replay's key changes due in
/// this frame; (2) the clock, then due timers, delayed calls and posted results; (3) the
/// stage frame: clip timelines, frame scripts, then the per-frame event; (4) tweens; (5)
/// screens retired during the frame are let go. The game's loop and the headless level
/// runner both run their frames through this, so a replay plays the same game in both.
/// Drawing comes after, and only in the game.
class FrameStep {
public:
  /// What a caller adds at the fixed points of the frame.
  struct Hooks {
    virtual ~Hooks() = default;
    virtual void Events() {}
    virtual void FeedReplay() {}
    /// After the timers: a level's outcome decided by its timer is known here.
    virtual void AfterTimers() {}
    virtual void ReleaseRetired() {}
  };

  FrameStep(platform::Clock& clock, platform::Scheduler& scheduler, display::Stage& stage)
    : clock(clock), scheduler(scheduler), stage(stage)
  {
  }

  /// Steps (1) and (2).
  void Begin(Hooks& hooks);
  /// Steps (3) to (5).
  void End(Hooks& hooks);
  void Run(Hooks& hooks)
  {
    Begin(hooks);
    End(hooks);
  }

private:
  platform::Clock& clock;
  platform::Scheduler& scheduler;
  display::Stage& stage;
};

} // namespace engine
