#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace services {

/// Named events without payload, dispatched synchronously to the listeners registered when the
/// event is dispatched, in the order they were added. Main thread only.
class EventDispatcher {
public:
  using Id = std::uint64_t;

  Id AddEventListener(const std::string& type, std::function<void()> fn);
  void RemoveEventListener(Id id);
  void DispatchEvent(const std::string& type);
  void Clear() { listeners.clear(); }

private:
  struct Entry {
    Id id;
    std::string type;
    std::shared_ptr<std::function<void()>> fn;
  };
  Id nextId = 1;
  std::vector<Entry> listeners;
};

} // namespace services
