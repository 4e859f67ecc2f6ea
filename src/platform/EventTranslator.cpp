/*
 * Translates SDL events one at a time through the switch in Translate, appending zero or more game
 * events to the caller's vector. State carries over between calls so that each release matches its
 * press: keysHeld for the keyboard, touches for fingers and pads for gamepads. Buttons and sticks
 * both end in PadKey, which merges them into one held state per key. Focus and app-state changes
 * go through Activity, which ends touches and pad keys before it reports the deactivation.
 */
#include "platform/EventTranslator.h"

#include "platform/KeyCodes.h"

#include <SDL_events.h>
#include <SDL_touch.h>

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

InputEvent Make(InputEventType type, InputSource source)
{
  InputEvent e;
  e.type = type;
  e.source = source;
  return e;
}

// The layout's key symbol is tried first; the physical position serves only when that symbol has
// no game code.
int GameKey(const SDL_Keysym& sym)
{
  const int code = KeyCodeFromSDL(sym.sym);
  return code != KEY_NONE ? code : KeyCodeFromScancode(sym.scancode);
}

// Both d-pad up and A give KEY_UP, so PadKey has to be told which of them moved. Unlisted buttons
// give KEY_NONE, which the caller drops.
int PadButtonKey(int button)
{
  switch (button) {
  case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return KEY_LEFT;
  case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return KEY_RIGHT;
  case SDL_CONTROLLER_BUTTON_DPAD_UP: return KEY_UP;
  case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return KEY_DOWN;
  case SDL_CONTROLLER_BUTTON_A: return KEY_UP;
  case SDL_CONTROLLER_BUTTON_B: return KEY_ESCAPE;
  case SDL_CONTROLLER_BUTTON_START: return KEY_P;
  default: return KEY_NONE;
  }
}

bool IsDpad(int button)
{
  return button == SDL_CONTROLLER_BUTTON_DPAD_LEFT || button == SDL_CONTROLLER_BUTTON_DPAD_RIGHT ||
         button == SDL_CONTROLLER_BUTTON_DPAD_UP || button == SDL_CONTROLLER_BUTTON_DPAD_DOWN;
}

} // namespace

void EventTranslator::SetWindowSize(int width, int height)
{
  windowWidth = width;
  windowHeight = height;
}

void EventTranslator::SetPixelScale(float sx, float sy)
{
  // Zero, negative or NaN scales become 1, so positions never collapse to 0 or change sign.
  scaleX = sx > 0 ? sx : 1;
  scaleY = sy > 0 ? sy : 1;
}

void EventTranslator::Translate(const SDL_Event& event, std::vector<InputEvent>& out)
{
  switch (event.type) {
  case SDL_KEYDOWN:
  case SDL_KEYUP: {
    const bool down = event.type == SDL_KEYDOWN;
    const int code = GameKey(event.key.keysym);
    const bool alt = (event.key.keysym.mod & KMOD_ALT) != 0;
    // Tested before the key map, so remapping cannot move these shortcuts. F11 is swallowed on
    // both press and release, but Alt+Enter only on the press: an Enter held before Alt went down
    // still gets its KeyUp.
    if (code == KEY_F11 || (down && alt && (code == KEY_ENTER || code == KEY_NUMPAD_ENTER))) {
      // Auto-repeat is skipped, or holding the key would keep flipping the mode.
      if (down && !event.key.repeat)
        out.push_back(Make(InputEventType::ToggleFullscreen, InputSource::Keyboard));
      return;
    }
    if (code == KEY_NONE)
      return;
    int logical = code;
    if (down) {
      const auto bound = keyMap.find(code);
      if (bound != keyMap.end())
        logical = bound->second;
      keysHeld[code] = logical;
    } else if (const auto held = keysHeld.find(code); held != keysHeld.end()) {
      // The release reports the code stored at the last key-down and not what the map says now, so
      // changing the map between the two does not leave the old code held.
      logical = held->second;
      keysHeld.erase(held);
    } else if (const auto bound = keyMap.find(code); bound != keyMap.end()) {
      // No press was recorded, as after Alt+Enter, whose key-down returned above; the current map
      // decides.
      logical = bound->second;
    }
    InputEvent e = Make(down ? InputEventType::KeyDown : InputEventType::KeyUp, InputSource::Keyboard);
    e.keyCode = logical;
    e.repeat = down && event.key.repeat != 0;
    out.push_back(e);
    return;
  }

  case SDL_MOUSEMOTION:
    if (event.motion.which == SDL_TOUCH_MOUSEID)
      return;
    {
      InputEvent e = Make(InputEventType::PointerMove, InputSource::Mouse);
      // Mouse positions come in window units: x = 100 at a scale of 2 becomes pixel 200.
      e.x = static_cast<float>(event.motion.x) * scaleX;
      e.y = static_cast<float>(event.motion.y) * scaleY;
      out.push_back(e);
    }
    return;

  case SDL_MOUSEBUTTONDOWN:
  case SDL_MOUSEBUTTONUP:
    // Touches also arrive as mouse clicks; those would press a button twice.
    if (event.button.which == SDL_TOUCH_MOUSEID)
      return;
    {
      InputEvent e = Make(event.type == SDL_MOUSEBUTTONDOWN ? InputEventType::PointerDown
                                                            : InputEventType::PointerUp,
                          InputSource::Mouse);
      e.x = static_cast<float>(event.button.x) * scaleX;
      e.y = static_cast<float>(event.button.y) * scaleY;
      e.button = event.button.button;
      out.push_back(e);
    }
    return;

  case SDL_FINGERDOWN:
  case SDL_FINGERMOTION:
  case SDL_FINGERUP: {
    // The mirror of the mouse check above: a finger event made from the mouse is already reported
    // by the mouse cases.
    if (event.tfinger.touchId == SDL_MOUSE_TOUCHID)
      return;
    const InputEventType type = event.type == SDL_FINGERDOWN   ? InputEventType::TouchBegin
                                : event.type == SDL_FINGERUP   ? InputEventType::TouchEnd
                                                               : InputEventType::TouchMove;
    InputEvent e = Make(type, InputSource::Touch);
    e.touchId = event.tfinger.fingerId;
    // Finger positions are fractions of the window.
    e.x = event.tfinger.x * static_cast<float>(windowWidth) * scaleX;
    // A finger at y = 0.5 in a window 420 high, at scale 2, gives 0.5 * 420 * 2 = 420 pixels.
    e.y = event.tfinger.y * static_cast<float>(windowHeight) * scaleY;
    if (type == InputEventType::TouchEnd)
      touches.erase(e.touchId);
    else
      touches[e.touchId] = e;
    out.push_back(e);
    return;
  }

  case SDL_WINDOWEVENT:
    switch (event.window.event) {
    case SDL_WINDOWEVENT_SIZE_CHANGED: {
      // Stored as well as reported, because later finger positions are multiplied by this size.
      SetWindowSize(event.window.data1, event.window.data2);
      InputEvent e = Make(InputEventType::WindowResized, InputSource::System);
      e.width = event.window.data1;
      e.height = event.window.data2;
      out.push_back(e);
      return;
    }
    case SDL_WINDOWEVENT_FOCUS_GAINED:
    case SDL_WINDOWEVENT_RESTORED:
      Activity(true, out);
      return;
    case SDL_WINDOWEVENT_FOCUS_LOST:
    case SDL_WINDOWEVENT_MINIMIZED:
      Activity(false, out);
      return;
    default:
      return;
    }

  case SDL_APP_WILLENTERBACKGROUND:
    Activity(false, out);
    return;
  case SDL_APP_DIDENTERFOREGROUND:
    Activity(true, out);
    return;

  case SDL_QUIT:
  case SDL_APP_TERMINATING:
    out.push_back(Make(InputEventType::Quit, InputSource::System));
    return;

  case SDL_CONTROLLERBUTTONDOWN:
  case SDL_CONTROLLERBUTTONUP: {
    const int key = PadButtonKey(event.cbutton.button);
    if (key != KEY_NONE)
      PadKey(event.cbutton.which, key, IsDpad(event.cbutton.button) ? PAD_DPAD : PAD_BUTTON,
             event.type == SDL_CONTROLLERBUTTONDOWN, out);
    return;
  }
  case SDL_CONTROLLERAXISMOTION:
    if (event.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX)
      PadStick(event.caxis.which, false, event.caxis.value, out);
    else if (event.caxis.axis == SDL_CONTROLLER_AXIS_LEFTY)
      PadStick(event.caxis.which, true, event.caxis.value, out);
    return;
  case SDL_CONTROLLERDEVICEREMOVED:
    // Runs first so that the key-ups reach the game before GamepadRemoved does.
    PadRemoved(event.cdevice.which, out);
    out.push_back(Make(InputEventType::GamepadRemoved, InputSource::Gamepad));
    return;

  default:
    return;
  }
}

void EventTranslator::Activity(bool nowActive, std::vector<InputEvent>& out)
{
  // Minimising also loses focus, and a phone sends both window and app events: report a
  // change once.
  if (nowActive == active)
    return;
  active = nowActive;
  // The releases come before Deactivate in the output, so the game has let go of everything here
  // by the time it learns that it is inactive.
  if (!active)
    ReleaseAll(out);
  out.push_back(Make(nowActive ? InputEventType::Activate : InputEventType::Deactivate, InputSource::System));
}

void EventTranslator::PadKey(std::int32_t padId, int keyCode, PadSource source, bool down,
                             std::vector<InputEvent>& out)
{
  Pad& pad = pads[padId];
  // Creates a zero entry for a new key. Entries that end at zero are erased below, so `held` lists
  // only keys really held, which PadRemoved relies on. The reference is dead after that erase.
  unsigned& bits = pad.held[keyCode];
  const bool before = bits != 0;
  bits = down ? (bits | source) : (bits & ~static_cast<unsigned>(source));
  const bool after = bits != 0;
  if (!after)
    pad.held.erase(keyCode);
  // Only the first press and the last release are reported. D-pad up then A takes the bits 0, 1,
  // 5: one KeyDown. Letting go of the d-pad leaves 4, silently; letting go of A gives 0 and the
  // KeyUp.
  if (before == after)
    return;
  InputEvent e = Make(after ? InputEventType::KeyDown : InputEventType::KeyUp, InputSource::Gamepad);
  e.keyCode = keyCode;
  e.confirm = source == PAD_BUTTON && keyCode == KEY_UP;
  out.push_back(e);
}

void EventTranslator::SetStickPress(float press)
{
  stickPress = std::clamp(press, 0.2f, 0.9f);
  // The ratio is 0.3 / 0.5 = 0.6, so a press threshold of 0.8 releases below 0.48.
  stickRelease = stickPress * (STICK_RELEASE / STICK_PRESS);
}

void EventTranslator::PadStick(std::int32_t padId, bool vertical, int value, std::vector<InputEvent>& out)
{
  Pad& pad = pads[padId];
  int& state = vertical ? pad.stickY : pad.stickX;
  // The axis runs from -32768 to 32767, so its lowest value would fall just under -1 without the
  // clamp.
  const float f = std::clamp(static_cast<float>(value) / 32767.0f, -1.0f, 1.0f);

  // Between the two thresholds the old state stands. With the defaults, 0.55 presses right, 0.4
  // keeps it, 0.25 lets go, while a jump from 0.55 to -0.4 gives 0: right is released and left is
  // not yet pressed.
  int next = state;
  if (f >= stickPress)
    next = 1;
  else if (f <= -stickPress)
    next = -1;
  else if (std::abs(f) < stickRelease)
    next = 0;
  else if (state != 0 && (f > 0) != (state > 0))
    next = 0; // past the centre towards the other side, but not far enough to press it
  if (next == state)
    return;

  const int negative = vertical ? KEY_UP : KEY_LEFT;
  const int positive = vertical ? KEY_DOWN : KEY_RIGHT;
  if (state != 0)
    PadKey(padId, state > 0 ? positive : negative, PAD_STICK, false, out);
  // The old direction was let go first, so a flip from right to left gives KeyUp then KeyDown.
  // Another source, such as the d-pad, may still hold either key, in which case PadKey reports
  // nothing for it.
  state = next;
  if (state != 0)
    PadKey(padId, state > 0 ? positive : negative, PAD_STICK, true, out);
}

void EventTranslator::ReleaseAll(std::vector<InputEvent>& out)
{
  // Fingers lifted and buttons let go while we are in the background are never reported
  // (SDL stops pad events without focus), and a key left held would steer on its own.
  for (auto& [id, touch] : touches) {
    touch.type = InputEventType::TouchEnd;
    out.push_back(touch);
  }
  touches.clear();
  // The ids are copied because PadRemoved erases from `pads`, which would break a loop running
  // over it.
  std::vector<std::int32_t> ids;
  for (const auto& [id, pad] : pads)
    ids.push_back(id);
  for (std::int32_t id : ids)
    PadRemoved(id, out);
}

void EventTranslator::PadRemoved(std::int32_t padId, std::vector<InputEvent>& out)
{
  auto it = pads.find(padId);
  if (it == pads.end())
    return;
  // An unplugged pad must not leave a key held.
  for (const auto& [keyCode, bits] : it->second.held) {
    // Built directly, one per key however many sources hold it; PadKey would erase entries from
    // the map being looped over.
    InputEvent e = Make(InputEventType::KeyUp, InputSource::Gamepad);
    e.keyCode = keyCode;
    out.push_back(e);
  }
  // Drops the stick state too. A button-up that arrives later finds no bits set and reports
  // nothing.
  pads.erase(it);
}

} // namespace platform
