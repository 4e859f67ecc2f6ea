/*
 * Runs numbered jobs on threads started for each call and joined before it returns. The calling
 * thread works too, and all take their next index from one shared counter, so a slow job does not
 * hold up the rest.
 */
#include "render/Workers.h"

#include <algorithm>
#include <atomic>
#include <system_error>
#include <thread>
#include <vector>

namespace render {

namespace {
int threadCount = 0; // 0: not chosen yet
} // namespace

int Workers::Count()
{
  // hardware_concurrency may return 0 when the number is unknown; the clamp makes that 1.
  if (threadCount == 0)
    threadCount = std::clamp(static_cast<int>(std::thread::hardware_concurrency()), 1, 4);
  return threadCount;
}

void Workers::SetCount(int threads) { threadCount = std::max(threads, 1); }

void Workers::For(int count, const std::function<void(int)>& fn)
{
  const int threads = std::min(Count(), count);
  if (threads <= 1) {
    for (int i = 0; i < count; ++i)
      fn(i);
    return;
  }
  std::atomic<int> next{0};
  auto run = [&] {
    for (int i = next++; i < count; i = next++)
      fn(i);
  };
  std::vector<std::thread> pool;
  pool.reserve(static_cast<std::size_t>(threads - 1));
  for (int t = 1; t < threads; ++t) {
    try {
      pool.emplace_back(run);
    } catch (const std::system_error&) {
      break; // fewer threads: the caller's own loop picks up the rest
    }
  }
  run();
  for (std::thread& t : pool)
    t.join();
}

} // namespace render
