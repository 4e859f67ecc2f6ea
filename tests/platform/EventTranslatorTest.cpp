/*
 * Feeds hand-built SDL events through platform::EventTranslator and checks the game input events
 * that come out. Small builders fill in one SDL_Event each; the fixture passes them in order to
 * its translator and returns the results either as a compact string from Describe or as the raw
 * events when positions, ids or sources matter. The translator remembers focus, window size, pixel
 * scale, fingers that are down and keys held by pads, so the order of events within a test is part
 * of what is tested. Several expectations rest on what an earlier call in the same test left
 * behind.
 */
#include "platform/EventTranslator.h"

#include "platform/KeyCodes.h"

#include <SDL_events.h>
#include <SDL_touch.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

using platform::EventTranslator;
using platform::InputEvent;
using platform::InputEventType;
using platform::InputSource;

namespace {

// With no scancode given the key is known by its symbol alone; tests that pass {} for scan to
// reach the later arguments get the same unknown scancode, since its value is 0.
SDL_Event Key(bool down, SDL_Keycode sym, SDL_Scancode scan = SDL_SCANCODE_UNKNOWN, Uint16 mod = 0,
              bool repeat = false)
{
  SDL_Event e{};
  e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
  e.key.keysym.sym = sym;
  e.key.keysym.scancode = scan;
  e.key.keysym.mod = mod;
  e.key.repeat = repeat ? 1 : 0;
  return e;
}

// What a and b mean depends on id: the new width and height for SIZE_CHANGED, the new position for
// MOVED. The focus events leave them at 0.
SDL_Event Window(SDL_WindowEventID id, int a = 0, int b = 0)
{
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = static_cast<Uint8>(id);
  e.window.data1 = a;
  e.window.data2 = b;
  return e;
}

// Sets the type alone, which is enough for quit and app lifecycle events. A caller that needs more
// fills it in afterwards, as the unplugging test does with cdevice.which.
SDL_Event Of(Uint32 type)
{
  SDL_Event e{};
  e.type = type;
  return e;
}

// SDL gives touch positions as fractions of the window, 0 to 1, not pixels. The default device 1
// stands for a real touch screen; SDL_MOUSE_TOUCHID instead marks a finger SDL made up from the
// mouse.
SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y, SDL_TouchID device = 1)
{
  SDL_Event e{};
  e.type = type;
  e.tfinger.touchId = device;
  e.tfinger.fingerId = id;
  e.tfinger.x = x;
  e.tfinger.y = y;
  return e;
}

// SDL_Event is a union and the motion and button structs are laid out differently, so the
// coordinates must be written through the member that matches the type. The button argument is
// ignored for motion.
SDL_Event Mouse(Uint32 type, int x, int y, Uint32 which = 0, Uint8 button = SDL_BUTTON_LEFT)
{
  SDL_Event e{};
  e.type = type;
  if (type == SDL_MOUSEMOTION) {
    e.motion.which = which;
    e.motion.x = x;
    e.motion.y = y;
  } else {
    e.button.which = which;
    e.button.x = x;
    e.button.y = y;
    e.button.button = button;
  }
  return e;
}

// The pad number is the joystick instance id, by which the translator keeps the held keys of one
// pad apart from another's.
SDL_Event PadButton(bool down, SDL_GameControllerButton button, SDL_JoystickID pad = 0)
{
  SDL_Event e{};
  e.type = down ? SDL_CONTROLLERBUTTONDOWN : SDL_CONTROLLERBUTTONUP;
  e.cbutton.which = pad;
  e.cbutton.button = static_cast<Uint8>(button);
  return e;
}

// The value is an int so that tests can pass plain numbers, but it is cut to 16 bits here: keep it
// within -32768 to 32767 or it changes sign.
SDL_Event PadAxis(SDL_GameControllerAxis axis, int value, SDL_JoystickID pad = 0)
{
  SDL_Event e{};
  e.type = SDL_CONTROLLERAXISMOTION;
  e.caxis.which = pad;
  e.caxis.axis = static_cast<Uint8>(axis);
  e.caxis.value = static_cast<Sint16>(value);
  return e;
}

// Key events as "+37" (down), "+37r" (repeat) and "-37" (up); others by name.
std::string Describe(const std::vector<InputEvent>& events)
{
  std::string out;
  for (const InputEvent& e : events) {
    // A space goes only between events, so no events at all gives an empty string, which tests use
    // to say that nothing was reported.
    if (!out.empty())
      out += ' ';
    switch (e.type) {
    case InputEventType::KeyDown: out += "+" + std::to_string(e.keyCode) + (e.repeat ? "r" : ""); break;
    case InputEventType::KeyUp: out += "-" + std::to_string(e.keyCode); break;
    case InputEventType::Activate: out += "activate"; break;
    case InputEventType::Deactivate: out += "deactivate"; break;
    case InputEventType::Quit: out += "quit"; break;
    case InputEventType::ToggleFullscreen: out += "fullscreen"; break;
    case InputEventType::GamepadRemoved: out += "unplugged"; break;
    case InputEventType::WindowResized:
      out += "resized " + std::to_string(e.width) + "x" + std::to_string(e.height);
      break;
    // Touch and pointer events end up here without their ids or positions; tests that care about
    // those read the fields through Events.
    default: out += "other"; break;
    }
  }
  return out;
}

// GoogleTest builds a new fixture for each test, so no state leaks between tests, while calls to
// Feed and Events inside one test share the same translator.
struct EventTranslatorTest : ::testing::Test {
  EventTranslator translator;

  // The list starts empty on each call, so the string describes just this call's events, though
  // the translator still remembers the earlier ones.
  std::string Feed(const std::vector<SDL_Event>& events)
  {
    std::vector<InputEvent> out;
    for (const SDL_Event& e : events)
      translator.Translate(e, out);
    return Describe(out);
  }
  // Changes the translator just as Feed does, so it also serves to set state up, with the result
  // dropped.
  std::vector<InputEvent> Events(const std::vector<SDL_Event>& events)
  {
    std::vector<InputEvent> out;
    for (const SDL_Event& e : events)
      translator.Translate(e, out);
    return out;
  }
};

TEST_F(EventTranslatorTest, KeysBecomeGameKeyCodesWithRepeatsMarked)
{
  // Eight events go in and seven come out: the volume key has no game key code and is left out.
  // Escape is released without having been pressed and still gives -27, so keyboard releases are
  // not matched against presses.
  EXPECT_EQ(Feed({Key(true, SDLK_LEFT), Key(true, SDLK_LEFT, {}, 0, true), Key(false, SDLK_LEFT),
                  Key(true, SDLK_a), Key(true, SDLK_SPACE), Key(true, SDLK_p), Key(false, SDLK_ESCAPE),
                  Key(true, SDLK_VOLUMEUP)}),
            "+37 +37r -37 +65 +32 +80 -27");
  EXPECT_EQ(Events({Key(true, SDLK_m)}).at(0).source, InputSource::Keyboard);
}

TEST_F(EventTranslatorTest, AKeyWithANonLatinSymbolFallsBackToItsPlace)
{
  // 0x444 and 0x446 are the Cyrillic letters on the A and W keys of a Russian layout. The scancode
  // names the place, which gives 65 and 87, the codes of A and W.
  EXPECT_EQ(Feed({Key(true, 0x444, SDL_SCANCODE_A), Key(false, 0x446, SDL_SCANCODE_W)}), "+65 -87");
}

TEST_F(EventTranslatorTest, TheBackKeyArrivesAsItsOwnKeyCode)
{
  // The release carries no scancode, so the symbol alone must be enough to find the code.
  EXPECT_EQ(Feed({Key(true, SDLK_AC_BACK, SDL_SCANCODE_AC_BACK), Key(false, SDLK_AC_BACK)}),
            "+16777238 -16777238");
}

TEST_F(EventTranslatorTest, F11AndAltEnterAskForFullscreenInsteadOfPressingAKey)
{
  // Only the first press counts: a repeat would flip the window back and forth while the key is
  // held, and neither it nor the release may reach the game as a key.
  EXPECT_EQ(Feed({Key(true, SDLK_F11), Key(true, SDLK_F11, {}, 0, true), Key(false, SDLK_F11)}), "fullscreen");
  // Three presses give two requests, because the middle one is a repeat. The keypad's Enter counts
  // as Enter here.
  EXPECT_EQ(Feed({Key(true, SDLK_RETURN, {}, KMOD_LALT), Key(true, SDLK_RETURN, {}, KMOD_RALT, true),
                  Key(true, SDLK_KP_ENTER, {}, KMOD_LALT)}),
            "fullscreen fullscreen");
  EXPECT_EQ(Feed({Key(true, SDLK_RETURN), Key(false, SDLK_RETURN)}), "+13 -13");
}

TEST_F(EventTranslatorTest, FocusMinimiseAndBackgroundReportEachChangeOnce)
{
  EXPECT_EQ(Feed({Window(SDL_WINDOWEVENT_FOCUS_GAINED)}), ""); // already active
  // Minimising after the focus is lost adds no second deactivate, and of restoring and regaining
  // focus only one reports activate.
  EXPECT_EQ(Feed({Window(SDL_WINDOWEVENT_FOCUS_LOST), Window(SDL_WINDOWEVENT_MINIMIZED),
                  Window(SDL_WINDOWEVENT_RESTORED), Window(SDL_WINDOWEVENT_FOCUS_GAINED)}),
            "deactivate activate");
  EXPECT_EQ(Feed({Of(SDL_APP_WILLENTERBACKGROUND), Of(SDL_APP_DIDENTERBACKGROUND),
                  Window(SDL_WINDOWEVENT_FOCUS_LOST), Of(SDL_APP_DIDENTERFOREGROUND)}),
            "deactivate activate");
  EXPECT_TRUE(translator.Active());
}

TEST_F(EventTranslatorTest, QuitResizeAndOtherWindowEvents)
{
  // A move also carries two numbers, and must not be taken for a new size. The system ending the
  // app is reported as a quit like any other.
  EXPECT_EQ(Feed({Window(SDL_WINDOWEVENT_SIZE_CHANGED, 1260, 840), Window(SDL_WINDOWEVENT_MOVED, 5, 5),
                  Of(SDL_QUIT), Of(SDL_APP_TERMINATING)}),
            "resized 1260x840 quit quit");
}

TEST_F(EventTranslatorTest, FingersAreInWindowPixelsWithTheirOwnIds)
{
  translator.SetWindowSize(1000, 500);
  const auto events = Events({Finger(SDL_FINGERDOWN, 7, 0.25f, 0.5f), Finger(SDL_FINGERDOWN, 9, 1, 1),
                              Finger(SDL_FINGERMOTION, 7, 0.5f, 0.5f), Finger(SDL_FINGERUP, 7, 0.5f, 0.5f)});
  // Stops the test here if the count is wrong, since the lines below index the list directly.
  ASSERT_EQ(events.size(), 4u);
  EXPECT_EQ(events[0].type, InputEventType::TouchBegin);
  EXPECT_EQ(events[0].touchId, 7);
  EXPECT_FLOAT_EQ(events[0].x, 250);
  EXPECT_FLOAT_EQ(events[0].y, 250);
  EXPECT_EQ(events[1].touchId, 9);
  EXPECT_FLOAT_EQ(events[1].x, 1000);
  EXPECT_FLOAT_EQ(events[1].y, 500);
  EXPECT_EQ(events[2].type, InputEventType::TouchMove);
  EXPECT_EQ(events[3].type, InputEventType::TouchEnd);
  EXPECT_EQ(events[3].source, InputSource::Touch);

  // A resize moves the scale with it; HiDPI doubles it into drawable pixels.
  translator.SetPixelScale(2, 2);
  // Called for its effect on the translator: the window is now 400 by 300, so with the scale of 2
  // a finger at 0.5, 0.5 lands at 0.5 * 400 * 2 = 400 and 0.5 * 300 * 2 = 300.
  Events({Window(SDL_WINDOWEVENT_SIZE_CHANGED, 400, 300)});
  const auto scaled = Events({Finger(SDL_FINGERDOWN, 1, 0.5f, 0.5f)});
  EXPECT_FLOAT_EQ(scaled.at(0).x, 400);
  EXPECT_FLOAT_EQ(scaled.at(0).y, 300);
}

TEST_F(EventTranslatorTest, MouseEventsMadeUpFromTouchesAreDropped)
{
  translator.SetPixelScale(2, 2);
  // SDL can report one touch as a mouse event too, and the reverse; letting both through would
  // make one press count twice. The first four events are such copies and vanish, leaving the
  // three from the real mouse, whose 30, 40 becomes 60, 80 at scale 2.
  const auto events = Events({Mouse(SDL_MOUSEBUTTONDOWN, 10, 20, SDL_TOUCH_MOUSEID),
                              Mouse(SDL_MOUSEMOTION, 10, 20, SDL_TOUCH_MOUSEID),
                              Mouse(SDL_MOUSEBUTTONUP, 10, 20, SDL_TOUCH_MOUSEID),
                              Finger(SDL_FINGERDOWN, 1, 0.5f, 0.5f, SDL_MOUSE_TOUCHID),
                              Mouse(SDL_MOUSEMOTION, 30, 40), Mouse(SDL_MOUSEBUTTONDOWN, 30, 40),
                              Mouse(SDL_MOUSEBUTTONUP, 31, 41, 0, SDL_BUTTON_RIGHT)});
  ASSERT_EQ(events.size(), 3u);
  EXPECT_EQ(events[0].type, InputEventType::PointerMove);
  EXPECT_FLOAT_EQ(events[0].x, 60);
  EXPECT_FLOAT_EQ(events[0].y, 80);
  EXPECT_EQ(events[1].type, InputEventType::PointerDown);
  EXPECT_EQ(events[1].button, 1);
  EXPECT_EQ(events[2].type, InputEventType::PointerUp);
  EXPECT_EQ(events[2].button, 3);
  EXPECT_FLOAT_EQ(events[2].x, 62);
}

TEST_F(EventTranslatorTest, PadButtonsPressArrowsUpAndPause)
{
  const auto events = Events({PadButton(true, SDL_CONTROLLER_BUTTON_DPAD_LEFT),
                              PadButton(false, SDL_CONTROLLER_BUTTON_DPAD_LEFT),
                              PadButton(true, SDL_CONTROLLER_BUTTON_A), PadButton(false, SDL_CONTROLLER_BUTTON_A),
                              PadButton(true, SDL_CONTROLLER_BUTTON_START),
                              PadButton(true, SDL_CONTROLLER_BUTTON_DPAD_DOWN),
                              PadButton(true, SDL_CONTROLLER_BUTTON_DPAD_RIGHT),
                              PadButton(true, SDL_CONTROLLER_BUTTON_Y)});
  // A acts as the up arrow and Start as P, while Y is bound to nothing and leaves no trace.
  EXPECT_EQ(Describe(events), "+37 -37 +38 -38 +80 +40 +39");
  EXPECT_EQ(events[0].source, InputSource::Gamepad);
}

TEST_F(EventTranslatorTest, AKeyAPadReachesTwoWaysIsReleasedByTheLastOfThem)
{
  // Key 38 is held by the D-pad, then also by A, then by the stick. Each release but the last
  // finds another holder, so only the stick's return to 0 gives -38.
  EXPECT_EQ(Feed({PadButton(true, SDL_CONTROLLER_BUTTON_DPAD_UP), PadButton(true, SDL_CONTROLLER_BUTTON_A),
                  PadButton(false, SDL_CONTROLLER_BUTTON_DPAD_UP), PadAxis(SDL_CONTROLLER_AXIS_LEFTY, -30000),
                  PadButton(false, SDL_CONTROLLER_BUTTON_A), PadAxis(SDL_CONTROLLER_AXIS_LEFTY, 0)}),
            "+38 -38");
  // Two pads are two players' hands: each presses and releases on its own.
  EXPECT_EQ(Feed({PadButton(true, SDL_CONTROLLER_BUTTON_DPAD_LEFT, 1),
                  PadButton(true, SDL_CONTROLLER_BUTTON_DPAD_LEFT, 2),
                  PadButton(false, SDL_CONTROLLER_BUTTON_DPAD_LEFT, 1)}),
            "+37 +37 -37");
}

TEST_F(EventTranslatorTest, TheStickPressesPastTheDeadZoneAndLetsGoOnlyWellInsideIt)
{
  // The steps run in order on one translator, so each expected string depends on which key the
  // steps before it left held; moving or removing a row can change the rows after it.
  struct Step {
    SDL_GameControllerAxis axis;
    int value;
    const char* expected;
  };
  const Step steps[] = {
    {SDL_CONTROLLER_AXIS_LEFTX, 8000, ""},        // inside the dead zone
    {SDL_CONTROLLER_AXIS_LEFTX, 15000, ""},       // below the press threshold
    {SDL_CONTROLLER_AXIS_LEFTX, 20000, "+39"},
    {SDL_CONTROLLER_AXIS_LEFTX, 12000, ""},       // between the thresholds: still held
    {SDL_CONTROLLER_AXIS_LEFTX, 20000, ""},
    {SDL_CONTROLLER_AXIS_LEFTX, 9000, "-39"},
    {SDL_CONTROLLER_AXIS_LEFTX, 12000, ""},       // rising again without reaching the press
    {SDL_CONTROLLER_AXIS_LEFTX, -32768, "+37"},
    {SDL_CONTROLLER_AXIS_LEFTX, 32767, "-37 +39"}, // straight across
    {SDL_CONTROLLER_AXIS_LEFTX, -12000, "-39"},    // past the centre
    {SDL_CONTROLLER_AXIS_LEFTY, -20000, "+38"},    // stick up is negative
    {SDL_CONTROLLER_AXIS_LEFTY, 25000, "-38 +40"},
    {SDL_CONTROLLER_AXIS_LEFTY, 0, "-40"},
    {SDL_CONTROLLER_AXIS_RIGHTX, 32767, ""},       // the right stick steers nothing
  };
  for (const Step& s : steps)
    EXPECT_EQ(Feed({PadAxis(s.axis, s.value)}), s.expected) << "axis " << s.axis << " at " << s.value;
}

TEST_F(EventTranslatorTest, UnpluggingAPadReleasesEveryKeyItHeld)
{
  SDL_Event removed = Of(SDL_CONTROLLERDEVICEREMOVED);
  // Must match the id the pad's buttons and axes were sent with, as only that pad's keys are
  // released.
  removed.cdevice.which = 3;
  // Pad 3 holds 37 by its D-pad and 40 by its stick, and both are released before the unplugging
  // is reported. Pad 4 still holds its own 37.
  EXPECT_EQ(Feed({PadButton(true, SDL_CONTROLLER_BUTTON_DPAD_LEFT, 3), PadAxis(SDL_CONTROLLER_AXIS_LEFTY, 30000, 3),
                  PadButton(true, SDL_CONTROLLER_BUTTON_DPAD_LEFT, 4), removed}),
            "+37 +40 +37 -37 -40 unplugged");
  // A second removal finds nothing left to release, and pad 4's key comes up only with its own
  // button.
  EXPECT_EQ(Feed({removed, PadButton(false, SDL_CONTROLLER_BUTTON_DPAD_LEFT, 4)}), "unplugged -37");
}

TEST_F(EventTranslatorTest, LosingFocusEndsTouchesAndReleasesPadKeysWhoseEndsWouldBeLost)
{
  const auto events = Events({Finger(SDL_FINGERDOWN, 4, 0.1f, 0.9f), Finger(SDL_FINGERDOWN, 5, 0.2f, 0.9f),
                              Finger(SDL_FINGERUP, 5, 0.2f, 0.9f), PadButton(true, SDL_CONTROLLER_BUTTON_DPAD_RIGHT),
                              Window(SDL_WINDOWEVENT_FOCUS_LOST)});
  // Four events come from the fingers and the button, then three from the loss of focus: the end
  // of touch 4, the release of 39 and the deactivate. Finger 5 was already lifted, so it is not
  // ended again.
  ASSERT_EQ(events.size(), 7u);
  EXPECT_EQ(events[4].type, InputEventType::TouchEnd);
  EXPECT_EQ(events[4].touchId, 4);
  // The touch ends where the finger was last seen: 0.1 of the width of 630 that the translator has
  // before any size is set.
  EXPECT_FLOAT_EQ(events[4].x, 63);
  EXPECT_EQ(Describe({events[5], events[6]}), "-39 deactivate");
  // The button's own release, late, changes nothing; the pad works as before.
  EXPECT_EQ(Feed({Window(SDL_WINDOWEVENT_FOCUS_GAINED), PadButton(false, SDL_CONTROLLER_BUTTON_DPAD_RIGHT),
                  Finger(SDL_FINGERUP, 4, 0.1f, 0.9f), PadButton(true, SDL_CONTROLLER_BUTTON_DPAD_RIGHT)}),
            "activate other +39");
}

} // namespace

// SetStickPress takes the press point as a share of the stick's full travel of about 32768, and
// the release point follows it. At 0.8 the press lies near 26214, so 20000 does nothing and 30000
// presses.
TEST_F(EventTranslatorTest, ThePlayersDeadZoneMovesBothThresholds)
{
  struct Case {
    float press;
    std::vector<int> values;
    const char* expected;
  };
  // The last case tells the clamp apart from the raw setting: 3000 is about 0.09 of full travel,
  // past 0.05 but short of 0.2, so without the clamp it would press 39.
  const std::vector<Case> cases = {
    {0.5f, {17000, 10500, 9000}, "+39 -39"}, // the default: pressed at half, let go under 30 %
    {0.2f, {8000}, "+39"},                   // a light touch is enough
    {0.8f, {20000}, ""},                     // not far enough any more
    {0.8f, {30000, 17000, 15000}, "+39 -39"},
    {0.05f, {3000}, ""},                     // clamped to 0.2: a resting stick presses nothing
  };
  for (const Case& c : cases) {
    // A new translator for each case, as a key still held from the one before, like the 39 of the
    // second case, would swallow the next press.
    translator = EventTranslator();
    translator.SetStickPress(c.press);
    std::vector<SDL_Event> events;
    for (int v : c.values)
      events.push_back(PadAxis(SDL_CONTROLLER_AXIS_LEFTX, v));
    EXPECT_EQ(Feed(events), c.expected) << c.press;
  }
}
