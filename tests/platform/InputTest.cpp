/*
 * Presses and releases keys by two routes, the direct keyCodePress and keyCodeRelease calls, which
 * stand for touch here, and HandleEvent with keyboard or gamepad events. Both routes end in one
 * table of key codes, which the tests read back through the static isKeyPressed and isKeyDown. The
 * cases fix how sources combine on one key: a touch release or a keyboard release ends a hold
 * shared by those two, while keyboard and gamepad must both let go.
 */
#include "platform/Input.h"

#include "platform/SharedState.h"
#include "support/InputFixture.h"

#include <gtest/gtest.h>

namespace {

using platform::InputEvent;
using platform::InputEventType;
using platform::InputSource;

// Builds the event HandleEvent takes; the code is already a game key code, so no SDL translation
// is involved.
InputEvent Key(InputEventType type, InputSource source, int code, bool repeat = false)
{
  InputEvent e;
  e.type = type;
  e.source = source;
  e.keyCode = code;
  e.repeat = repeat;
  return e;
}

using InputTest = testsupport::InputFixture;

TEST_F(InputTest, KeysHaveEntriesOfTheirOwn)
{
  input.keyCodePress(37);
  input.keyCodePress(65);
  input.keyCodeRelease(65);
  EXPECT_TRUE(Input::isKeyPressed(37));
  EXPECT_FALSE(Input::isKeyPressed(65));
  EXPECT_TRUE(Input::isKeyDown(37));
  input.keyCodePress(37); // already held: nothing changes
  // One release ends the hold although the key was pressed twice: presses by this route are not
  // counted.
  input.keyCodeRelease(37);
  EXPECT_FALSE(Input::isKeyPressed(37));
}

TEST_F(InputTest, CodesOutsideTheTableAreIgnored)
{
  // The table covers 0 to 221, so -1 and 222 lie just outside either end. 16777238 is the value of
  // KEY_BACK, which therefore has no entry.
  for (int code : {-1, 222, 16777238}) {
    input.keyCodePress(code);
    EXPECT_FALSE(Input::isKeyPressed(code)) << code;
    input.keyCodeRelease(code);
  }
  input.keyCodePress(221);
  EXPECT_TRUE(Input::isKeyPressed(221));
  input.keyCodePress(0);
  EXPECT_TRUE(Input::isKeyPressed(0));
}

TEST_F(InputTest, KeyboardAndTouchShareOneEntryAndTheFirstReleaseWins)
{
  // Keyboard first, touch released first.
  input.HandleEvent(Key(InputEventType::KeyDown, InputSource::Keyboard, 37));
  input.keyCodePress(37);
  input.keyCodeRelease(37);
  EXPECT_FALSE(Input::isKeyPressed(37));
  // The entry is already clear when the keyboard's own release arrives; that late release must
  // leave it so.
  input.HandleEvent(Key(InputEventType::KeyUp, InputSource::Keyboard, 37));
  EXPECT_FALSE(Input::isKeyPressed(37));

  // Touch first, keyboard released first.
  input.keyCodePress(39);
  input.HandleEvent(Key(InputEventType::KeyDown, InputSource::Keyboard, 39));
  input.HandleEvent(Key(InputEventType::KeyUp, InputSource::Keyboard, 39));
  EXPECT_FALSE(Input::isKeyPressed(39));
}

TEST_F(InputTest, KeyboardAndGamepadHoldUntilBothLetGo)
{
  input.HandleEvent(Key(InputEventType::KeyDown, InputSource::Keyboard, 37));
  input.HandleEvent(Key(InputEventType::KeyDown, InputSource::Gamepad, 37));
  // The keyboard still holds 37, so the gamepad's release alone must not clear it.
  input.HandleEvent(Key(InputEventType::KeyUp, InputSource::Gamepad, 37));
  EXPECT_TRUE(Input::isKeyPressed(37));
  input.HandleEvent(Key(InputEventType::KeyUp, InputSource::Keyboard, 37));
  EXPECT_FALSE(Input::isKeyPressed(37));

  // The same with the order of the sources swapped, so the result does not depend on which one
  // pressed first or let go first.
  input.HandleEvent(Key(InputEventType::KeyDown, InputSource::Gamepad, 38));
  input.HandleEvent(Key(InputEventType::KeyDown, InputSource::Keyboard, 38));
  input.HandleEvent(Key(InputEventType::KeyUp, InputSource::Keyboard, 38));
  EXPECT_TRUE(Input::isKeyPressed(38));
  input.HandleEvent(Key(InputEventType::KeyUp, InputSource::Gamepad, 38));
  EXPECT_FALSE(Input::isKeyPressed(38));
}

TEST_F(InputTest, StrayReleasesAndRepeatsChangeNothingElse)
{
  // A release without a press must leave no debt: if it took a hold count to -1, the press below
  // would only bring it back to 0 and the key would read as up.
  input.HandleEvent(Key(InputEventType::KeyUp, InputSource::Gamepad, 40));
  input.HandleEvent(Key(InputEventType::KeyDown, InputSource::Keyboard, 40));
  EXPECT_TRUE(Input::isKeyPressed(40));
  input.HandleEvent(Key(InputEventType::KeyUp, InputSource::Keyboard, 40));
  EXPECT_FALSE(Input::isKeyPressed(40));
  // An auto-repeat never re-presses a key that was let go elsewhere.
  input.HandleEvent(Key(InputEventType::KeyDown, InputSource::Keyboard, 82, true));
  EXPECT_FALSE(Input::isKeyPressed(82));
}

} // namespace
