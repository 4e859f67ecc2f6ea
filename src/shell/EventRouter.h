#pragma once
#include "platform/InputEvent.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace display { class Stage; }
namespace platform { class Window; }
namespace render { class SdlRenderer; }
namespace services { class AppEvents; }
class Quillet;

/// Hands each event of a frame to whoever it is for: keys to the held-key table and the
/// framework's key listeners, touches to the on-screen arrows or, missing them, to the
/// buttons as a pointer, window changes to the stage, the root and the renderer. A key let go
/// in the same frame it went down is let go only at the start of the next frame, so the frame
/// reads it as pressed: a quick tap is never lost.
class EventRouter {
public:
  EventRouter(display::Stage& stage, Quillet& root, platform::Window& window, render::SdlRenderer* renderer,
              services::AppEvents& appEvents);

  /// Called with every key change, after the table has it (the recorder listens here).
  std::function<void(const platform::InputEvent&)> onKey;

  /// One frame's events: first the releases held over from the last frame, then these.
  void Route(const std::vector<platform::InputEvent>& events);
  void Route(const platform::InputEvent& e);
  /// The window was closed, or the back key was not taken by anyone.
  bool QuitRequested() const { return quit; }

  /// Lays the game out again for the window's size now.
  void Resized();
  /// Lays it out again when the window's size is no longer the stage's (a full screen
  /// without a window manager changes the size without telling anyone).
  void CheckSize();

private:

  display::Stage& stage;
  Quillet& root;
  platform::Window& window;
  render::SdlRenderer* renderer;
  services::AppEvents& appEvents;
  void RouteKey(const platform::InputEvent& e);

  std::optional<std::int64_t> pointerTouch; // the finger that works the buttons
  std::vector<int> downThisFrame;                  // keys the table took down in this frame
  std::vector<platform::InputEvent> heldOver;      // their releases, for the next frame
  bool quit = false;
};
