#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <vector>

namespace platform {

class Clock;

/// Main-thread delivery of delayed calls and of results posted from other threads.
/// Everything runs between frames, on the thread that calls RunDue(); nothing else is locked.
/// Calls due at the same time run in the order they were scheduled.
class Scheduler {
public:
  using Handle = std::uint64_t;

  explicit Scheduler(Clock& clock) : clock(&clock) {}

  const Clock& GetClock() const { return *clock; }
  /// Milliseconds of game time.
  double Now() const;

  /// Runs `fn` once, `delayMs` after now. Returns a handle for Cancel.
  Handle After(double delayMs, std::function<void()> fn);
  /// Forgets a pending call; a handle already run or cancelled is ignored.
  void Cancel(Handle handle);
  bool IsPending(Handle handle) const;

  /// Thread-safe: queues `fn` to run on the main thread at the next RunDue().
  void Post(std::function<void()> fn);

  /// Delivers posted results, then every call whose time has come, in due-time order.
  /// A call scheduled while delivering, and already due, runs in the same pass.
  void RunDue();

  /// Drops everything pending (tests, shutdown).
  void Clear();

  /// The process's main scheduler, installed by the frame loop or by a test.
  static Scheduler& Main();
  static void SetMain(Scheduler* scheduler);
  /// The main scheduler, or none when none is installed.
  static Scheduler* MainOrNone();

private:
  struct Key {
    double due;
    Handle id;
    bool operator<(const Key& o) const { return due < o.due || (due == o.due && id < o.id); }
  };
  Clock* clock;
  Handle nextId = 1;
  std::map<Key, std::function<void()>> pending;
  std::map<Handle, double> dueOf;
  std::mutex postedLock;
  std::vector<std::function<void()>> posted;
};

/// One-shot timer in game time: start, stop, running, a completion handler.
/// Restarting a running timer starts it again from now.
class Timer {
public:
  Timer(double delayMs, std::function<void()> onComplete = {}, Scheduler* scheduler = nullptr);
  ~Timer();
  Timer(const Timer&) = delete;
  Timer& operator=(const Timer&) = delete;

  void Start();
  void Stop();
  bool Running() const;
  void SetHandler(std::function<void()> fn) { onComplete = std::move(fn); }
  void SetDelay(double ms) { delay = ms; }
  double Delay() const { return delay; }

private:
  Scheduler* scheduler;
  double delay;
  std::function<void()> onComplete;
  Scheduler::Handle handle = 0;
};

} // namespace platform
