#pragma once
#include <cstdint>

namespace platform {

enum class InputEventType {
  KeyDown,          ///< keyCode, repeat; the back key arrives as KEY_BACK
  KeyUp,            ///< keyCode
  TouchBegin,       ///< touchId, x, y
  TouchMove,        ///< touchId, x, y
  TouchEnd,         ///< touchId, x, y
  PointerMove,      ///< x, y
  PointerDown,      ///< x, y, button
  PointerUp,        ///< x, y, button
  WindowResized,    ///< width, height: the window's new size
  Activate,         ///< the application is in front again (focus gained, restored, foreground)
  Deactivate,       ///< the application lost focus, was minimised or went to the background
  Quit,             ///< the window was closed or the system asks the application to end
  ToggleFullscreen, ///< F11 or Alt+Enter
  GamepadRemoved,   ///< a gamepad was unplugged (its held keys were let go just before)
};

enum class InputSource { Keyboard, Gamepad, Touch, Mouse, System };

/// One input or application event, free of SDL. Positions are in the window's drawable
/// pixels (the renderer's space), origin top-left, y down.
struct InputEvent {
  InputEventType type = InputEventType::KeyDown;
  InputSource source = InputSource::System;
  int keyCode = 0;          ///< the game's key code (platform/KeyCodes.h)
  bool repeat = false;      ///< a key-down repeated by holding the key
  bool confirm = false;     ///< the pad's south button: jumps in play, presses in menus
  std::int64_t touchId = 0; ///< stable for one touch from begin to end
  float x = 0;
  float y = 0;
  int button = 0;           ///< 1 left, 2 middle, 3 right
  int width = 0;
  int height = 0;
};

} // namespace platform
