/*
 * Holds the one shared view rectangle and calls the living watchers when it changes, keeping only
 * weak references to them.
 */
#include "display/ViewArea.h"

#include "Types/ViewSize.h"
#include "platform/SharedState.h"

#include <vector>

namespace display {

namespace {

Rect area = ViewArea::Design();
std::vector<std::weak_ptr<ViewArea::Watcher>> watchers;

void ResetViewArea()
{
  area = ViewArea::Design();
  watchers.clear();
}
const platform::SharedState::Entry resetViewArea{platform::SharedState::Layer::Display, &ResetViewArea};

} // namespace

Rect ViewArea::Design() { return {0, 0, double(VIEW_WIDTH), double(VIEW_HEIGHT)}; }

Rect ViewArea::Current() { return area; }

void ViewArea::Set(const Rect& next)
{
  const Rect r = next.IsEmpty() ? Design() : next;
  if (r.x == area.x && r.y == area.y && r.width == area.width && r.height == area.height)
    return;
  // Stored before anyone is called, so a watcher that asks Current() already gets the new area.
  area = r;
  // A watcher may start or stop others: walk a copy, and drop the ones gone.
  std::vector<std::shared_ptr<Watcher>> alive;
  for (const auto& w : watchers)
    if (auto fn = w.lock())
      alive.push_back(std::move(fn));
  watchers.assign(alive.begin(), alive.end());
  // The strong copies keep each function alive through this round, even if its handle is dropped
  // meanwhile.
  for (const auto& fn : alive)
    (*fn)(area);
}

std::shared_ptr<void> ViewArea::Watch(Watcher fn)
{
  auto held = std::make_shared<Watcher>(std::move(fn));
  watchers.push_back(held);
  // The handle is the function's only lasting owner; releasing it ends the watch.
  return held;
}

} // namespace display
