/*
 * Follows a key script from its text to the events the game would see. Parse turns the lines into
 * steps, and Step, called once per frame with the name of the current screen, returns the presses
 * and releases due in that frame. Post hands each one to SDL, and EventPump's Poll returns it as
 * an InputEvent with a game key code. Bad text makes Parse throw an Error that starts with the
 * file name and line.
 */
#include "platform/KeyScript.h"

#include "platform/EventPump.h"
#include "platform/KeyCodes.h"
#include "support/ParseErrors.h"

#include <SDL.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

using platform::KeyScript;

namespace {

using Press = KeyScript::Press;

// The script run frame by frame with the screens given, one per frame: what each frame typed.
std::vector<std::vector<Press>> StepThrough(KeyScript& script, const std::vector<std::string>& screens)
{
  // A frame that types nothing still adds an empty entry, so the index in the result is the frame
  // number.
  std::vector<std::vector<Press>> typed;
  for (const std::string& s : screens)
    typed.push_back(script.Step(s));
  return typed;
}

TEST(KeyScriptTest, WaitsForItsScreenCountsFramesAndLetsATypedKeyGoInTheNextFrame)
{
  // A screen name runs to the end of its line and may hold spaces, and a # starts a comment after
  // a step as well as on a line of its own.
  KeyScript script = KeyScript::Parse("# walk\nscreen level selector\nwait 2\nkey Return   # play\n"
                                      "down Right\nscreen finale\nup Right\nquit\n",
                                      "walk.keys");
  const Press returnDown{true, SDLK_RETURN}, returnUp{false, SDLK_RETURN};
  const Press rightDown{true, SDLK_RIGHT}, rightUp{false, SDLK_RIGHT};
  // Counting frames from 0, Return goes down in frame 4. Frame 5 lets it go and also takes the
  // next step, "down Right". Right then stays down through frame 6, until "finale" shows in frame
  // 7, where "up" and "quit" both run.
  const auto typed = StepThrough(script, {"main menu", "main menu", "level selector", "level selector", "level selector",
                                  "level selector", "play, level 20", "finale"});
  const std::vector<std::vector<Press>> want = {
    {}, {}, {}, {}, // the selector shows in the third frame, then two frames pass
    {returnDown}, {returnUp, rightDown}, {}, {rightUp}};
  EXPECT_EQ(typed, want);
  EXPECT_TRUE(script.Done());
  EXPECT_TRUE(script.QuitAsked());
}

TEST(KeyScriptTest, SaysWhereItStoodWhenTheRunEndsFirst)
{
  KeyScript script = KeyScript::Parse("screen main menu\n\nscreen finale\nquit\n", "walk.keys");
  StepThrough(script, {"main menu", "play, level 20"});
  EXPECT_FALSE(script.Done());
  EXPECT_FALSE(script.QuitAsked());
  EXPECT_EQ(script.Where(), "walk.keys:3: screen finale");
}

TEST(KeyScriptTest, BadLinesNameTheFileAndLine)
{
  // A number must fill its whole word, so "3s" is refused and not read as 3. A missing key name is
  // reported as an unknown key with an empty name.
  testsupport::ExpectEachTurnedDown<KeyScript::Error>([](const char* text) { KeyScript::Parse(text, "x.keys"); }, {
    {"jump\n", "x.keys:1: unknown step 'jump'"},
    {"screen\n", "x.keys:1: 'screen' needs the name of a screen"},
    {"# c\nwait 0\n", "x.keys:2: 'wait' takes a number of frames from 1 up, not '0'"},
    {"wait 3s\n", "x.keys:1: 'wait' takes a number of frames"},
    {"wait\n", "x.keys:1: 'wait' takes a number of frames"},
    {"key Retrun\n", "x.keys:1: unknown key 'Retrun'"},
    {"down\n", "x.keys:1: unknown key ''"},
    {"quit now\n", "x.keys:1: 'quit' takes nothing after it"},
  });
  EXPECT_THROW(KeyScript::Load("/nonexistent/walk.keys"), KeyScript::Error);
}

// What the script types comes out of the event pump as a keyboard's keys would.
TEST(KeyScriptTest, PostedKeysReachThePumpAsKeyboardKeys)
{
  ASSERT_EQ(SDL_Init(SDL_INIT_EVENTS), 0) << SDL_GetError();
  {
    // The inner block ends the pump's life before SDL_Quit shuts down the event system it reads
    // from.
    platform::EventPump pump;
    KeyScript script = KeyScript::Parse("key Return\nkey Escape\n", "x.keys");
    std::vector<std::pair<platform::InputEventType, int>> seen;
    // Two keys need three frames: Return down, then Return up with Escape down, then Escape up.
    for (int frame = 0; frame < 3; ++frame) {
      for (const Press& p : script.Step("main menu"))
        ASSERT_TRUE(KeyScript::Post(p));
      for (const platform::InputEvent& e : pump.Poll())
        seen.emplace_back(e.type, e.keyCode);
    }
    using T = platform::InputEventType;
    const std::vector<std::pair<T, int>> want = {{T::KeyDown, platform::KEY_ENTER},
                                                 {T::KeyUp, platform::KEY_ENTER},
                                                 {T::KeyDown, platform::KEY_ESCAPE},
                                                 {T::KeyUp, platform::KEY_ESCAPE}};
    EXPECT_EQ(seen, want);
  }
  SDL_Quit();
}

} // namespace
