/*
 * Glides display objects along straight lines: To records both ends and the clock time, and
 * Advance recomputes positions from the time elapsed instead of adding steps. Items hold weak
 * references, so a tween does not keep its object alive.
 */
#include "engine/Tween.h"

#include "platform/SharedState.h"
#include "platform/Scheduler.h"

#include <algorithm>

namespace engine {

Tween& Tween::Main()
{
  static Tween tween;
  return tween;
}

void Tween::To(const display::DisplayPtr& target, double x, double y, double seconds)
{
  if (!target)
    return;
  // Comes before the instant move too, or an older tween would pull the object back on the next
  // Advance.
  Kill(target.get());
  if (!(seconds > 0)) {
    target->x = x;
    target->y = y;
    return;
  }
  items.push_back({target, target.get(), target->x, target->y, x, y, platform::Scheduler::Main().Now(), seconds * 1000.0});
}

void Tween::Advance()
{
  if (items.empty())
    return;
  const double now = platform::Scheduler::Main().Now();
  std::vector<Item> running;
  running.reserve(items.size());
  for (Item& item : items) {
    display::DisplayPtr target = item.target.lock();
    if (!target)
      continue;
    const double t = (now - item.start) / item.duration;
    if (t >= 1) {
      target->x = item.toX;
      target->y = item.toY;
      continue;
    }
    // From 10 to 30 in 2 seconds, 500 ms in: t = 500 / 2000 = 0.25, so x = 15.
    const double k = std::max(0.0, t);
    target->x = item.fromX + (item.toX - item.fromX) * k;
    target->y = item.fromY + (item.toY - item.fromY) * k;
    running.push_back(item);
  }
  items = std::move(running);
}

bool Tween::IsTweening(const display::DisplayObject* target) const
{
  // A new object may reuse the address of a destroyed one, so expired items do not count.
  return std::any_of(items.begin(), items.end(), [&](const Item& i) { return i.key == target && !i.target.expired(); });
}

void Tween::Kill(const display::DisplayObject* target)
{
  items.erase(std::remove_if(items.begin(), items.end(), [&](const Item& i) { return i.key == target; }), items.end());
}

void Tween::Clear() { items.clear(); }

} // namespace engine

namespace {
void ClearMainTweens() { engine::Tween::Main().Clear(); }
const platform::SharedState::Entry resetTweens{platform::SharedState::Layer::Engine, &ClearMainTweens};
} // namespace
