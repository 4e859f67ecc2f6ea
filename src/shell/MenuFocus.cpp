#include "shell/MenuFocus.h"

#include "artwork/DialogArt.h"
#include "display/Container.h"
#include "display/Events.h"
#include "platform/KeyCodes.h"

#include <cmath>
#include <limits>

MenuFocus::MenuFocus(display::Container& layer) : layer(layer), ring(artwork::MakeFocusRing()) {}

MenuFocus::~MenuFocus() { ShowRing(false); }

void MenuFocus::Add(display::DisplayObject& target, Action press, Enabled enabled)
{
  items.push_back({&target, std::move(press), std::move(enabled)});
  if (focused < 0 && IsEnabled(static_cast<int>(items.size()) - 1))
    focused = static_cast<int>(items.size()) - 1;
}

void MenuFocus::Clear()
{
  items.clear();
  focused = -1;
  ShowRing(false);
}

void MenuFocus::Focus(int index)
{
  if (index >= 0 && index < static_cast<int>(items.size()) && IsEnabled(index)) {
    focused = index;
    Refresh();
  }
}

display::DisplayObject* MenuFocus::FocusedTarget() const
{
  return focused >= 0 ? items[static_cast<std::size_t>(focused)].target : nullptr;
}

bool MenuFocus::IsEnabled(int index) const
{
  const Item& item = items[static_cast<std::size_t>(index)];
  if (!item.target->visible)
    return false;
  return !item.enabled || item.enabled();
}

display::Point MenuFocus::CentreOf(int index) const
{
  const display::Rect r = items[static_cast<std::size_t>(index)].target->GetBounds(&layer);
  return {r.x + r.width / 2, r.y + r.height / 2};
}

// The closest enabled item whose centre lies within 60 degrees of the direction; sideways
// distance counts double, so a row is walked before jumping to the next one.
int MenuFocus::Nearest(double dx, double dy) const
{
  if (focused < 0)
    return NextInOrder(1);
  const display::Point from = CentreOf(focused);
  int best = -1;
  double bestScore = std::numeric_limits<double>::max();
  for (int i = 0; i < static_cast<int>(items.size()); ++i) {
    if (i == focused || !IsEnabled(i))
      continue;
    const display::Point to = CentreOf(i);
    const double along = (to.x - from.x) * dx + (to.y - from.y) * dy;
    const double across = std::abs((to.x - from.x) * dy - (to.y - from.y) * dx);
    if (along <= 1 || across > along * 1.8)
      continue;
    const double score = along + 2 * across;
    if (score < bestScore) {
      bestScore = score;
      best = i;
    }
  }
  return best;
}

int MenuFocus::NextInOrder(int step) const
{
  const int n = static_cast<int>(items.size());
  for (int k = 1; k <= n; ++k) {
    const int i = ((focused < 0 ? (step > 0 ? -1 : 0) : focused) + step * k % n + n) % n;
    if (IsEnabled(i))
      return i;
  }
  return -1;
}

bool MenuFocus::HandleKey(int keyCode, bool confirm)
{
  if (items.empty())
    return false;
  if (focused >= 0 && !IsEnabled(focused))
    focused = NextInOrder(1);
  // The first key only shows where the focus is.
  if (!ringShown && !confirm && keyCode != platform::KEY_ENTER && keyCode != platform::KEY_SPACE) {
    const bool nav = keyCode == platform::KEY_LEFT || keyCode == platform::KEY_RIGHT ||
                     keyCode == platform::KEY_UP || keyCode == platform::KEY_DOWN || keyCode == platform::KEY_TAB;
    if (!nav)
      return false;
    if (focused < 0)
      focused = NextInOrder(1);
    ShowRing(focused >= 0);
    return true;
  }
  int to = -2;
  if (confirm || keyCode == platform::KEY_ENTER || keyCode == platform::KEY_SPACE) {
    if (focused < 0)
      return false;
    ShowRing(true);
    const Item item = items[static_cast<std::size_t>(focused)];
    if (item.press) {
      item.press();
    } else {
      display::Event e{display::EventType::Click, nullptr, nullptr, {}};
      e.target = item.target;
      item.target->Dispatch(e);
    }
    return true;
  }
  switch (keyCode) {
  case platform::KEY_LEFT: to = Nearest(-1, 0); break;
  case platform::KEY_RIGHT: to = Nearest(1, 0); break;
  case platform::KEY_UP: to = Nearest(0, -1); break;
  case platform::KEY_DOWN: to = Nearest(0, 1); break;
  case platform::KEY_TAB: to = NextInOrder(1); break;
  default: return false;
  }
  if (to >= 0)
    focused = to;
  ShowRing(focused >= 0);
  return true;
}

void MenuFocus::PointerMoved() { ShowRing(false); }

void MenuFocus::Refresh()
{
  if (!ringShown)
    return;
  display::DisplayObject* target = FocusedTarget();
  if (!target || !target->visible) {
    ShowRing(false);
    return;
  }
  artwork::DrawFocusRing(*ring, target->GetRect(&layer));
  // Keep the ring above everything the screen adds later.
  if (layer.NumChildren() == 0 || layer.ChildAt(layer.NumChildren() - 1) != ring.get()) {
    if (ring->Parent())
      layer.RemoveChild(ring.get());
    layer.AddChild(ring);
  }
}

void MenuFocus::ShowRing(bool show)
{
  ringShown = show;
  if (!show) {
    if (ring->Parent() == &layer)
      layer.RemoveChild(ring.get());
    return;
  }
  Refresh();
}
