/*
 * Sends each input event to the stage, the root screen, the key table or the app listeners, with
 * one switch case per type. The frame-wide Route first delivers the releases kept back by the
 * previous call, then passes the new events one at a time to the single-event Route, which fills
 * downThisFrame and heldOver. It has to run each frame, even without events, or a release kept
 * back stays undelivered.
 */
#include "shell/EventRouter.h"

#include "display/Stage.h"
#include "platform/KeyCodes.h"
#include "platform/Window.h"
#include "platform/Input.h"
#include "play/Rocker.h"
#include "render/BitmapClip.h"
#include "render/SdlRenderer.h"
#include "services/AppEvents.h"
#include "shell/Options.h"
#include "shell/Program.h"
#include "shell/Quillet.h"

#include <algorithm>

EventRouter::EventRouter(display::Stage& stage, Quillet& root, platform::Window& window,
                         render::SdlRenderer* renderer, services::AppEvents& appEvents)
  : stage(stage), root(root), window(window), renderer(renderer), appEvents(appEvents)
{
}

void EventRouter::Route(const std::vector<platform::InputEvent>& events)
{
  downThisFrame.clear();
  std::vector<platform::InputEvent> releases;
  // The swap empties heldOver before new events run, so a release kept back in this frame waits
  // for the next call.
  releases.swap(heldOver);
  for (const platform::InputEvent& e : releases)
    RouteKey(e);
  for (const platform::InputEvent& e : events)
    Route(e);
}

void EventRouter::RouteKey(const platform::InputEvent& e)
{
  if (Program::INPUT)
    Program::INPUT->HandleEvent(e);
  if (onKey)
    onKey(e);
}

void EventRouter::Route(const platform::InputEvent& e)
{
  using T = platform::InputEventType;
  auto in = [](const std::vector<int>& codes, int code) { return std::find(codes.begin(), codes.end(), code) != codes.end(); };
  switch (e.type) {
  case T::KeyDown:
    // Menus, dialogs and the pause overlay see a key first; what they use is not play's.
    if (root.HandleKey(e.keyCode, e.confirm))
      break;
    // Down, up and down again in one frame: it is held, and its release waits no more.
    std::erase_if(heldOver, [&e](const platform::InputEvent& up) { return up.keyCode == e.keyCode; });
    // Repeats are not recorded, so a key held since an earlier frame is released at once.
    if (!e.repeat)
      downThisFrame.push_back(e.keyCode);
    RouteKey(e);
    // Repeats stop here, so holding the back key down cannot quit by its repeats.
    if (!e.repeat && !appEvents.DispatchKeyDown(e.keyCode) && e.keyCode == platform::KEY_BACK)
      quit = true;
    break;
  case T::KeyUp:
    if (in(downThisFrame, e.keyCode)) {
      heldOver.push_back(e);
      break;
    }
    // Releases skip the root, so a key pressed in play is still let go in the table when a menu
    // has opened meanwhile.
    RouteKey(e);
    break;
  case T::TouchBegin:
    if (Program::rocker)
      Program::rocker->HandleEvent(e);
    // A finger that misses the arrows works the buttons, as the mouse does.
    if (!Rocker::Holds(e.touchId) && !pointerTouch) {
      // Until this finger lifts, other touches leave the pointer alone.
      pointerTouch = e.touchId;
      stage.PointerMove({e.x, e.y});
      stage.PointerDown({e.x, e.y});
    }
    break;
  case T::TouchMove:
    if (pointerTouch == e.touchId)
      stage.PointerMove({e.x, e.y});
    break;
  case T::TouchEnd:
    if (Program::rocker)
      Program::rocker->HandleEvent(e);
    if (pointerTouch == e.touchId) {
      // The release comes first, at the finger's place; the move to (-1, -1) then takes the
      // pointer off the buttons, so none stays in its pointer-over look.
      stage.PointerUp({e.x, e.y});
      stage.PointerMove({-1, -1});
      pointerTouch.reset();
    }
    break;
  case T::PointerMove:
    stage.PointerMove({e.x, e.y});
    // Only mouse movement is reported to the root; moves made from touches go to the stage alone.
    root.PointerMoved();
    break;
  case T::PointerDown:
    stage.PointerDown({e.x, e.y});
    break;
  case T::PointerUp:
    stage.PointerUp({e.x, e.y});
    break;
  case T::WindowResized:
    Resized();
    break;
  case T::Activate:
    appEvents.Dispatch(services::AppEvents::Kind::Activate);
    break;
  case T::GamepadRemoved:
    Program::GamepadRemoved();
    break;
  case T::Deactivate:
    Program::Deactivated();
    appEvents.Dispatch(services::AppEvents::Kind::Deactivate);
    break;
  case T::Quit:
    quit = true;
    break;
  case T::ToggleFullscreen: {
    Options o = Options::current;
    // The new value is the opposite of the window's real state, not of the stored option.
    o.fullscreen = !window.Fullscreen();
    Options::Change(o);
    break;
  }
  }
}

void EventRouter::CheckSize()
{
  if (!window.IsOpen())
    return;
  const platform::PixelSize s = window.DrawableSize();
  if (s.width != static_cast<int>(stage.StageWidth()) || s.height != static_cast<int>(stage.StageHeight()))
    Resized();
}

void EventRouter::Resized()
{
  if (!window.IsOpen())
    return;
  // The size the window really has: a full screen without a window manager sends no resize.
  const platform::PixelSize s = window.DrawableSize();
  stage.Resize(s.width, s.height);
  root.FitTo(s.width, s.height);
  // Read after FitTo, so the scales are the ones it leaves; the larger axis counts, so 1.5 by 2
  // gives 2.
  render::BitmapClip::SetRasterScale(std::max(root.scaleX, root.scaleY));
  if (renderer && window.Surface())
    renderer->SetTarget(window.Surface());
  if (Program::rocker)
    Program::rocker->Layout(s.width, s.height);
}
