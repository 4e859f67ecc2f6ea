#pragma once
#include <cstdint>
#include <functional>

namespace platform {

/// Runs the game's frames: at a steady rate on the real clock (30 per second), or back to back
/// in headless mode. A late frame is never made up: the next one starts from now, so the game
/// slows down rather than running two updates in a row. Times are in milliseconds.
class FrameLoop {
public:
  /// Runs one frame; returning false ends the loop after it.
  using Frame = std::function<bool()>;
  /// Milliseconds on a steady clock.
  using NowFn = std::function<double()>;
  /// Returns at or soon after the given time on the same clock.
  using SleepUntilFn = std::function<void(double targetMs)>;

  /// Lateness up to this much keeps the beat (sleep overshoot, a busy moment); more starts a
  /// new beat from now.
  static constexpr double SLACK_MS = 4.0;

  struct Options {
    double fps = 30;
    bool headless = false;     ///< no pacing: as fast as the frames run
    std::int64_t maxFrames = 0; ///< stop after this many; 0 means no limit
  };

  explicit FrameLoop(Options options);

  /// Runs until `frame` returns false, Stop() is called or maxFrames have run.
  /// Returns the number of frames run.
  std::int64_t Run(const Frame& frame);
  /// Ends the loop after the current frame (from inside a frame).
  void Stop() { stopping = true; }
  /// Changes the pace from the next frame on (the game's speed); 0 or less keeps it.
  void SetFps(double fps)
  {
    if (fps > 0)
      options.fps = fps;
  }

  /// When the frame after one that started on the beat at `beatMs` starts, given that the work
  /// ended at `nowMs`: the next beat, or now when that is more than SLACK_MS past.
  /// The frame starts at max(result, now).
  static double NextBeat(double beatMs, double nowMs, double periodMs);

  /// For tests: a fake clock and sleeper instead of the steady clock.
  void SetTime(NowFn now, SleepUntilFn sleepUntil);

  /// Sleeps most of the time left, then yields the last moment away for a precise wake-up.
  static void PreciseSleepUntil(double targetMs);
  static double SteadyNowMs();

private:
  Options options;
  NowFn now;
  SleepUntilFn sleepUntil;
  bool stopping = false;
};

} // namespace platform
