#include "shell/MenuFocus.h"

#include "artwork/DialogArt.h"
#include "display/Container.h"
#include "display/Events.h"
#include "display/TextField.h"
#include "platform/KeyCodes.h"

#include <algorithm>
#include <cmath>
#include <limits>

MenuFocus::MenuFocus(display::Container& layer) : layer(layer), ring(artwork::MakeFocusRing()) {}

// The layer must still exist here. Where the focus is a member of the container it draws on, as in
// MainMenu, that holds because members are destroyed before the base class.
MenuFocus::~MenuFocus() { ShowRing(false); }

void MenuFocus::Add(display::DisplayObject& target, Action press, Enabled enabled, const display::DisplayObject* label)
{
  items.push_back({&target, std::move(press), std::move(enabled), label});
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

display::DisplayObject* MenuFocus::FocusedTarget() const { return TargetAt(focused); }

display::DisplayObject* MenuFocus::TargetAt(int index) const
{
  return index >= 0 && index < static_cast<int>(items.size()) ? items[static_cast<std::size_t>(index)].target : nullptr;
}

bool MenuFocus::IsEnabled(int index) const
{
  if (index < 0 || index >= static_cast<int>(items.size()))
    return false;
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

// In a row (or column) of buttons the arrows walk it: the nearest button that lines up with
// the focused one wins; only when none does, the nearest one that way, sideways distance
// counting double, so that every button stays in reach of the pad.
int MenuFocus::Nearest(double dx, double dy) const
{
  if (focused < 0)
    return NextInOrder(1);
  const display::Rect from = items[static_cast<std::size_t>(focused)].target->GetBounds(&layer);
  const display::Point a = CentreOf(focused);
  int best = -1;
  bool bestLinedUp = false;
  double bestScore = std::numeric_limits<double>::max();
  for (int i = 0; i < static_cast<int>(items.size()); ++i) {
    if (i == focused || !IsEnabled(i))
      continue;
    const display::Rect to = items[static_cast<std::size_t>(i)].target->GetBounds(&layer);
    const display::Point b = CentreOf(i);
    const double along = (b.x - a.x) * dx + (b.y - a.y) * dy;
    const double across = std::abs((b.x - a.x) * dy - (b.y - a.y) * dx);
    if (along <= 1)
      continue;
    // Lined up: the middle nine tenths of the two buttons overlap, across the direction.
    const double reach = dx != 0 ? 0.45 * (from.height + to.height) : 0.45 * (from.width + to.width);
    const bool linedUp = across < reach;
    const double score = along + 2 * across;
    // Two buttons about as near as each other (a row below one wide button, their drawings a
    // little different): the first in order wins.
    constexpr double SAME = 4;
    if ((linedUp && !bestLinedUp) || (linedUp == bestLinedUp && score < bestScore - SAME)) {
      best = i;
      bestLinedUp = linedUp;
      bestScore = score;
    }
  }
  return best;
}

int MenuFocus::NextInOrder(int step) const
{
  const int n = static_cast<int>(items.size());
  for (int k = 1; k <= n; ++k) {
    // Adding n keeps the sum from going negative when stepping back. With three items and the
    // focus on 2, a step of 1 tries 0, 1 and then 2 itself, so a lone enabled button keeps the
    // focus.
    const int i = ((focused < 0 ? (step > 0 ? -1 : 0) : focused) + step * k % n + n) % n;
    if (IsEnabled(i))
      return i;
  }
  return -1;
}

int MenuFocus::Move(int dx, int dy) const
{
  if (focused >= 0 && navigate) {
    const int to = navigate(focused, dx, dy);
    if (to != NEAREST)
      return to >= 0 && IsEnabled(to) ? to : STAY;
  }
  return Nearest(dx, dy);
}

bool MenuFocus::HandleKey(int keyCode, bool confirm)
{
  if (items.empty())
    return false;
  if (focused >= 0 && !IsEnabled(focused))
    focused = NextInOrder(1);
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
  // Every arrow moves, the first one too: the ring shows where it went.
  int to = STAY;
  switch (keyCode) {
  case platform::KEY_LEFT: to = Move(-1, 0); break;
  case platform::KEY_RIGHT: to = Move(1, 0); break;
  case platform::KEY_UP: to = Move(0, -1); break;
  case platform::KEY_DOWN: to = Move(0, 1); break;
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
  display::Rect box = target->GetRect(&layer);
  if (const display::DisplayObject* label = items[static_cast<std::size_t>(focused)].label; label && label->visible) {
    display::Rect r = label->GetRect(&layer);
    // A caption's box is wider than its words: the ring goes round the words.
    if (const auto* text = dynamic_cast<const display::TextField*>(label)) {
      const double scale = text->width > 0 ? r.width / text->width : 1;
      const double ink = std::min(r.width, (display::TextField::Measure(text->Text(), text->Format()).width + 6) * scale);
      const auto align = text->Format().align;
      if (align == display::TextFormat::Align::Center)
        r.x += (r.width - ink) / 2;
      else if (align == display::TextFormat::Align::Right)
        r.x += r.width - ink;
      r.width = ink;
    }
    box = box.Union(r);
  }
  artwork::DrawFocusRing(*ring, box);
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
