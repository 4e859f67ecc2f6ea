#pragma once
#include <cstdint>
#include <memory>

namespace platform {

/// Game time in milliseconds since the clock started. Every game-time read goes through a Clock.
class Clock {
public:
  virtual ~Clock() = default;
  /// Milliseconds since start; never decreases.
  virtual double Now() const = 0;
  /// Called once per frame by the frame loop, before timers are delivered.
  virtual void Tick() {}
};

/// Wall time from SDL's high-resolution counter.
class RealClock final : public Clock {
public:
  RealClock();
  double Now() const override;

private:
  std::uint64_t start;
};

/// Advances exactly 1000/30 ms per frame: headless runs, replays and tests.
class FixedClock final : public Clock {
public:
  static constexpr double FRAME_MS = 1000.0 / 30.0;
  double Now() const override { return static_cast<double>(frames) * FRAME_MS; }
  void Tick() override { ++frames; }
  /// Moves time on by whole frames (tests).
  void Advance(std::int64_t n) { frames += n; }
  std::int64_t Frames() const { return frames; }

private:
  std::int64_t frames = 0;
};

/// Another clock slowed down: the game at a chosen speed. With frames paced at speed × 30 per
/// second, each frame still advances the game by about 1000/30 ms, so every timer lasts the
/// same number of frames at any speed. A change of speed never makes time jump or go back.
class ScaledClock final : public Clock {
public:
  explicit ScaledClock(std::unique_ptr<Clock> source);
  double Now() const override;
  void Tick() override { source->Tick(); }
  /// 0 < speed <= 1 (other values are clamped); 1 is the source's own rate.
  void SetSpeed(double speed);
  double Speed() const { return speed; }

private:
  std::unique_ptr<Clock> source;
  double speed = 1;
  double base = 0;       ///< our time when the speed last changed
  double sourceBase = 0; ///< the source's time then
};

} // namespace platform
