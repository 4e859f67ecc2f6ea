/*
 * Calls the frame function repeatedly and, unless headless, sleeps until the next beat that
 * NextBeat works out. The clock and the sleeper are replaceable, and must share one time base.
 */
#include "platform/FrameLoop.h"

#include <chrono>
#include <thread>

namespace platform {

namespace {
// A thread sleep can wake this much late, so the last stretch goes in short naps and then
// yields, which keeps the wake-up within a few microseconds without spinning for long.
constexpr double COARSE_MARGIN_MS = 1.5;
constexpr double NAP_MS = 0.25;
} // namespace

FrameLoop::FrameLoop(Options o) : options(o), now(&SteadyNowMs), sleepUntil(&PreciseSleepUntil)
{
  if (options.fps <= 0)
    options.fps = 30;
}

void FrameLoop::SetTime(NowFn nowFn, SleepUntilFn sleepFn)
{
  now = std::move(nowFn);
  sleepUntil = std::move(sleepFn);
}

double FrameLoop::NextBeat(double beatMs, double nowMs, double periodMs)
{
  const double next = beatMs + periodMs;
  // With a beat at 100 and a period of 40, work ending at 143 keeps 140 and the rhythm; ending at
  // 145 starts a new beat there.
  return nowMs > next + SLACK_MS ? nowMs : next;
}

std::int64_t FrameLoop::Run(const Frame& frame)
{
  // Cleared here, so a Stop() made before Run has no effect.
  stopping = false;
  std::int64_t frames = 0;
  double beat = now();
  for (;;) {
    const bool more = frame();
    ++frames;
    // Checked after the frame, so at least one always runs.
    if (!more || stopping || (options.maxFrames > 0 && frames >= options.maxFrames))
      break;
    if (options.headless)
      continue;
    const double t = now();
    beat = NextBeat(beat, t, 1000.0 / options.fps);
    if (beat > t)
      sleepUntil(beat);
  }
  return frames;
}

double FrameLoop::SteadyNowMs()
{
  using namespace std::chrono;
  return duration<double, std::milli>(steady_clock::now().time_since_epoch()).count();
}

void FrameLoop::PreciseSleepUntil(double targetMs)
{
  using namespace std::chrono;
  // With 10 ms left, this sleeps 8.5; the loop below covers the rest.
  const double coarse = targetMs - SteadyNowMs() - COARSE_MARGIN_MS;
  if (coarse > 0)
    std::this_thread::sleep_for(duration<double, std::milli>(coarse));
  for (double left = targetMs - SteadyNowMs(); left > 0; left = targetMs - SteadyNowMs()) {
    if (left > 2 * NAP_MS)
      std::this_thread::sleep_for(duration<double, std::milli>(NAP_MS));
    else
      std::this_thread::yield();
  }
}

} // namespace platform
