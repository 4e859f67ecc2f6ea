/*
 * Keeps one shared table of held keys, fed by device events through HandleEvent or directly
 * through keyCodePress and keyCodeRelease. A second table counts who holds each key, so a device's
 * release clears the key only when no other still has it. Codes outside the table are dropped on
 * writing and read as not pressed.
 */
#include "play/Input.h"

std::array<bool, Input::KEY_COUNT> Input::keys{};
std::array<Input::Holders, Input::KEY_COUNT> Input::holders{};

namespace {

bool InTable(int keyCode) { return keyCode >= 0 && keyCode < Input::KEY_COUNT; }

} // namespace

Input::Input() = default;

void Input::keyCodePress(int keyCode)
{
  if (InTable(keyCode))
    keys[keyCode] = true;
}

void Input::keyCodeRelease(int keyCode)
{
  if (!InTable(keyCode))
    return;
  keys[keyCode] = false;
  // A direct release forgets every holder, so a pad's KeyUp may still follow with its count
  // already at 0.
  holders[keyCode] = {};
}

void Input::HandleEvent(const platform::InputEvent& event)
{
  const int code = event.keyCode;
  if (!InTable(code))
    return;
  using platform::InputEventType;
  using platform::InputSource;
  if (event.type == InputEventType::KeyDown) {
    // Counting a pad's repeats would leave the key held after its single KeyUp.
    if (event.repeat)
      return;
    if (event.source == InputSource::Gamepad)
      ++holders[code].pads;
    else
      holders[code].keyboard = true;
    keyCodePress(code);
  } else if (event.type == InputEventType::KeyUp) {
    Holders& h = holders[code];
    if (event.source == InputSource::Gamepad) {
      if (h.pads > 0)
        --h.pads;
    } else {
      h.keyboard = false;
    }
    // The other device still has it down: letting go of one must not stop the ball.
    if (keys[code] && (h.keyboard || h.pads > 0))
      return;
    keyCodeRelease(code);
  }
}

bool Input::isKeyPressed(int keyCode) { return InTable(keyCode) && keys[keyCode]; }

bool Input::isKeyDown(int keyCode) { return isKeyPressed(keyCode); }

void Input::ResetForTests()
{
  keys.fill(false);
  holders.fill({});
}
