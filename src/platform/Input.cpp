/*
 * Keeps a held flag for each key, and beside it who holds it, so that HandleEvent can release a
 * key only when its last holder lets go. The direct press and release calls work on the flag
 * without naming a holder; the static queries go through `current`.
 */
#include "platform/Input.h"

Input* Input::current = nullptr;

namespace {

bool InTable(int keyCode) { return keyCode >= 0 && keyCode < Input::KEY_COUNT; }

} // namespace

Input::Input() = default;

Input::~Input()
{
  // Another table may have become current since; that one stays.
  if (current == this)
    current = nullptr;
}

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
  // Left in place, an old holder would keep the next press down after its release.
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
      // A release without a counted press must not take the count below zero.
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

bool Input::Held(int keyCode) const { return InTable(keyCode) && keys[keyCode]; }

void Input::Clear()
{
  keys.fill(false);
  holders.fill({});
}

bool Input::isKeyPressed(int keyCode) { return current && current->Held(keyCode); }

bool Input::anyKeyPressed(std::initializer_list<int> keyCodes)
{
  for (int code : keyCodes)
    if (isKeyPressed(code))
      return true;
  return false;
}

bool Input::isKeyDown(int keyCode) { return isKeyPressed(keyCode); }

void Input::ResetForTests()
{
  if (current)
    current->Clear();
}
