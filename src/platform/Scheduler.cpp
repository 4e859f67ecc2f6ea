/*
 * Runs delayed calls and results handed over from other threads, both delivered by RunDue. Delayed
 * calls sit in a map ordered by due time and then handle, with a second map from handle to due
 * time for cancelling; the two must change together. The lock covers just the posted list, so the
 * rest belongs to one thread.
 */
#include "platform/Scheduler.h"

#include "platform/Clock.h"

#include <cassert>

namespace platform {

namespace {
Scheduler* mainScheduler = nullptr;
}

Scheduler& Scheduler::Main()
{
  assert(mainScheduler && "no main scheduler installed");
  return *mainScheduler;
}

void Scheduler::SetMain(Scheduler* scheduler) { mainScheduler = scheduler; }

Scheduler* Scheduler::MainOrNone() { return mainScheduler; }

double Scheduler::Now() const { return clock->Now(); }

Scheduler::Handle Scheduler::After(double delayMs, std::function<void()> fn)
{
  const Handle id = nextId++;
  // A negative delay counts as zero. Two calls made at 100 with a delay of 50 both get 150, and
  // the lower handle runs first.
  const double due = clock->Now() + (delayMs > 0 ? delayMs : 0);
  pending.emplace(Key{due, id}, std::move(fn));
  dueOf.emplace(id, due);
  return id;
}

void Scheduler::Cancel(Handle handle)
{
  auto it = dueOf.find(handle);
  if (it == dueOf.end())
    return;
  pending.erase(Key{it->second, handle});
  dueOf.erase(it);
}

bool Scheduler::IsPending(Handle handle) const { return dueOf.count(handle) != 0; }

void Scheduler::Post(std::function<void()> fn)
{
  std::lock_guard<std::mutex> lock(postedLock);
  posted.push_back(std::move(fn));
}

void Scheduler::RunDue()
{
  std::vector<std::function<void()>> results;
  {
    std::lock_guard<std::mutex> lock(postedLock);
    // Swapping the list out frees the lock before the callbacks run, so a callback may Post; its
    // result waits for the next RunDue.
    results.swap(posted);
  }
  for (auto& fn : results)
    fn();

  const double now = clock->Now();
  while (!pending.empty() && pending.begin()->first.due <= now) {
    // The call leaves both maps before it runs, so it may schedule or cancel others, and its own
    // handle is no longer pending.
    auto node = pending.extract(pending.begin());
    dueOf.erase(node.key().id);
    node.mapped()();
  }
}

void Scheduler::Clear()
{
  pending.clear();
  dueOf.clear();
  std::lock_guard<std::mutex> lock(postedLock);
  posted.clear();
}

Timer::Timer(double delayMs, std::function<void()> fn, Scheduler* s)
  : scheduler(s ? s : &Scheduler::Main()), delay(delayMs), onComplete(std::move(fn))
{
}

Timer::~Timer() { Stop(); }

void Timer::Start()
{
  Stop();
  handle = scheduler->After(delay, [this] {
    // Cleared before the handler runs, so a handler that calls Start keeps its new handle.
    handle = 0;
    if (onComplete)
      onComplete();
  });
}

void Timer::Stop()
{
  if (handle) {
    scheduler->Cancel(handle);
    handle = 0;
  }
}

bool Timer::Running() const { return handle != 0 && scheduler->IsPending(handle); }

} // namespace platform
