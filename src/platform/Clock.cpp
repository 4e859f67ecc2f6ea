/*
 * Derives elapsed milliseconds from SDL's performance counter, as ticks since construction divided
 * by the counter's frequency.
 */
#include "platform/Clock.h"

#include <SDL_timer.h>

namespace platform {

RealClock::RealClock() : start(SDL_GetPerformanceCounter()) {}

double RealClock::Now() const
{
  const std::uint64_t ticks = SDL_GetPerformanceCounter() - start;
  return static_cast<double>(ticks) * 1000.0 / static_cast<double>(SDL_GetPerformanceFrequency());
}

} // namespace platform
