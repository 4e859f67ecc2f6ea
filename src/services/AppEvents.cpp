/*
 * Keeps handlers in registration order and calls those that match an event. Both dispatchers walk
 * a copy of the list, so handlers may add or remove entries meanwhile; the shared pointers keep a
 * running handler alive even if it removes itself.
 */
#include "services/AppEvents.h"

#include <algorithm>

namespace services {

AppEvents::Id AppEvents::OnKeyDown(std::function<void(KeyPress&)> fn)
{
  const Id id = nextId++;
  entries.push_back({id, Kind::KeyDown, std::make_shared<std::function<void(KeyPress&)>>(std::move(fn)), nullptr});
  return id;
}

AppEvents::Id AppEvents::On(Kind kind, std::function<void()> fn)
{
  const Id id = nextId++;
  entries.push_back({id, kind, nullptr, std::make_shared<std::function<void()>>(std::move(fn))});
  return id;
}

void AppEvents::Remove(Id id)
{
  entries.erase(std::remove_if(entries.begin(), entries.end(), [id](const Entry& e) { return e.id == id; }),
                entries.end());
}

std::size_t AppEvents::Count(Kind kind) const
{
  return static_cast<std::size_t>(
    std::count_if(entries.begin(), entries.end(), [kind](const Entry& e) { return e.kind == kind; }));
}

bool AppEvents::DispatchKeyDown(int keyCode)
{
  KeyPress press{keyCode};
  // Handlers added during this press wait for the next one.
  const auto snapshot = entries;
  for (const auto& e : snapshot)
    if (e.kind == Kind::KeyDown)
      (*e.key)(press);
  return press.defaultPrevented;
}

void AppEvents::Dispatch(Kind kind)
{
  // A handler that swaps itself for another (deactivate -> watch activate) must not see this event twice.
  const auto snapshot = entries;
  for (const auto& e : snapshot) {
    // Key entries have no plain function to call, so they go through DispatchKeyDown only.
    if (e.kind != kind || kind == Kind::KeyDown)
      continue;
    // A handler removed by an earlier one during this event is skipped, although the copy still
    // lists it.
    const bool stillThere = std::any_of(entries.begin(), entries.end(), [&](const Entry& x) { return x.id == e.id; });
    if (stillThere)
      (*e.plain)();
  }
}

} // namespace services
