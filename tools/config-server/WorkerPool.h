#pragma once
#include <httplib.h>

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

/// The server's connections run on a fixed number of threads, with at most `maxWaiting` more
/// waiting for one. Past that, the accepting thread waits too, so further clients wait in the
/// kernel's listen queue instead of in memory here: the server never holds more connections
/// than workers + maxWaiting + that queue.
class WorkerPool final : public httplib::TaskQueue {
public:
  WorkerPool(std::size_t workers, std::size_t maxWaiting) : maxWaiting(maxWaiting)
  {
    for (std::size_t i = 0; i < workers; ++i)
      threads.emplace_back([this] { Work(); });
  }
  ~WorkerPool() override { shutdown(); }
  WorkerPool(const WorkerPool&) = delete;
  WorkerPool& operator=(const WorkerPool&) = delete;

  void enqueue(std::function<void()> fn) override
  {
    std::unique_lock<std::mutex> guard(lock);
    room.wait(guard, [this] { return stopping || jobs.size() < maxWaiting; });
    // Once stopping, a connection still gets its turn: the job is what closes its socket.
    jobs.push_back(std::move(fn));
    ready.notify_one();
  }

  void shutdown() override
  {
    {
      std::lock_guard<std::mutex> guard(lock);
      if (stopping && threads.empty())
        return;
      stopping = true;
    }
    ready.notify_all();
    room.notify_all();
    for (std::thread& t : threads)
      t.join();
    threads.clear();
  }

private:
  void Work()
  {
    for (;;) {
      std::function<void()> fn;
      {
        std::unique_lock<std::mutex> guard(lock);
        ready.wait(guard, [this] { return stopping || !jobs.empty(); });
        if (jobs.empty())
          return;
        fn = std::move(jobs.front());
        jobs.pop_front();
      }
      room.notify_one();
      fn();
    }
  }

  std::size_t maxWaiting;
  std::mutex lock;
  std::condition_variable ready, room;
  std::deque<std::function<void()>> jobs;
  std::vector<std::thread> threads;
  bool stopping = false;
};
