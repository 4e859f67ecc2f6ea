#pragma once
#include "display/Clip.h"

#include <functional>

namespace artwork {

/// A push button of the screens: frames 1 up, 2 pointer over, 3 pressed (labels "up", "over",
/// "down"). It stays on "up" and ignores the pointer until it is wired; from then on its frame
/// follows the pointer and a click runs the handler. Its inner parts take no pointer events.
class MenuButton : public display::Clip {
public:
  MenuButton();

  /// Starts following the pointer and runs `onClick` on every click. Wiring again adds a handler.
  void Wire(std::function<void()> onClick);
  bool Wired() const { return wired; }

private:
  void Follow();
  bool wired = false;
  bool held = false; // pressed on this button and not yet released
};

} // namespace artwork
