/*
 * Copies each retired key into the registered inboxes under one mutex, which guards both the inbox
 * list and the inboxes' own key vectors.
 */
#include "display/Retired.h"

#include <algorithm>
#include <atomic>
#include <mutex>
#include <utility>

namespace display {

namespace {
std::mutex lock;
std::vector<Retired::Inbox*> inboxes;
std::atomic<int> listening{0};
} // namespace

Retired::Inbox::Inbox()
{
  std::lock_guard<std::mutex> hold(lock);
  inboxes.push_back(this);
  listening = static_cast<int>(inboxes.size());
}

Retired::Inbox::~Inbox()
{
  std::lock_guard<std::mutex> hold(lock);
  inboxes.erase(std::remove(inboxes.begin(), inboxes.end(), this), inboxes.end());
  listening = static_cast<int>(inboxes.size());
}

std::vector<std::uint64_t> Retired::Inbox::Take()
{
  std::lock_guard<std::mutex> hold(lock);
  return std::exchange(keys, {});
}

void Retired::Record(std::uint64_t key)
{
  // With no listeners this returns without taking the mutex. Relaxed order suffices because the
  // list itself is only read under the lock.
  if (listening.load(std::memory_order_relaxed) == 0)
    return;
  std::lock_guard<std::mutex> hold(lock);
  for (Inbox* inbox : inboxes)
    inbox->keys.push_back(key);
}

} // namespace display
