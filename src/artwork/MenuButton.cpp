/*
 * Turns pointer events into the button's three frames and passes clicks on to the handlers given
 * to Wire.
 */
#include "artwork/MenuButton.h"

namespace artwork {

MenuButton::MenuButton() : display::Clip(3)
{
  AddLabel(1, "up");
  AddLabel(2, "over");
  AddLabel(3, "down");
  mouseChildren = false;
  Stop();
}

void MenuButton::Wire(std::function<void()> onClick)
{
  // Follow must run once only, or a second Wire would register the pointer handlers twice; the
  // click handler below is added on each call.
  if (!wired) {
    wired = true;
    Follow();
  }
  On(display::EventType::Click, [fn = std::move(onClick)](const display::Event&) {
    if (fn)
      fn();
  });
}

void MenuButton::Follow()
{
  using display::EventType;
  On(EventType::PointerOver, [this](const display::Event&) { GotoAndStop(held ? 3 : 2); });
  On(EventType::PointerOut, [this](const display::Event&) {
    held = false;
    GotoAndStop(1);
  });
  On(EventType::PointerDown, [this](const display::Event&) {
    held = true;
    GotoAndStop(3);
  });
  On(EventType::PointerUp, [this](const display::Event&) {
    held = false;
    GotoAndStop(2);
  });
}

} // namespace artwork
