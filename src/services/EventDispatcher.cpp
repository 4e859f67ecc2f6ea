/*
 * Keeps listeners in one vector in order of registration and dispatches from a copy, so a callback
 * can add or remove listeners freely.
 */
#include "services/EventDispatcher.h"

#include <algorithm>

namespace services {

EventDispatcher::Id EventDispatcher::AddEventListener(const std::string& type, std::function<void()> fn)
{
  const Id id = nextId++;
  listeners.push_back({id, type, std::make_shared<std::function<void()>>(std::move(fn))});
  return id;
}

void EventDispatcher::RemoveEventListener(Id id)
{
  listeners.erase(std::remove_if(listeners.begin(), listeners.end(), [id](const Entry& e) { return e.id == id; }),
                  listeners.end());
}

void EventDispatcher::DispatchEvent(const std::string& type)
{
  // The copy shares each function, so a listener removed mid-dispatch is still called.
  const auto snapshot = listeners;
  for (const auto& e : snapshot)
    if (e.type == type)
      (*e.fn)();
}

} // namespace services
