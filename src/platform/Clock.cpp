/*
 * Measures elapsed milliseconds with SDL's counter, and slows another clock by scaling the time
 * since the last speed change.
 */
#include "platform/Clock.h"

#include <SDL_timer.h>

#include <algorithm>

namespace platform {

RealClock::RealClock() : start(SDL_GetPerformanceCounter()) {}

double RealClock::Now() const
{
  const std::uint64_t ticks = SDL_GetPerformanceCounter() - start;
  return static_cast<double>(ticks) * 1000.0 / static_cast<double>(SDL_GetPerformanceFrequency());
}

ScaledClock::ScaledClock(std::unique_ptr<Clock> c) : source(std::move(c)) { sourceBase = source->Now(); }

double ScaledClock::Now() const { return base + (source->Now() - sourceBase) * speed; }

void ScaledClock::SetSpeed(double s)
{
  s = std::clamp(s, 0.05, 1.0);
  if (s == speed)
    return;
  // Must precede the new speed, so that time so far is kept at the old rate. Going from 1 to 0.5
  // at 1000 ms, 200 source ms later reads 1100.
  base = Now();
  sourceBase = source->Now();
  speed = s;
}

} // namespace platform
