// The menus by keyboard and pad: where the focus starts and goes on each screen, what Enter
// and Escape do, and how a dialog takes every key until it closes.
#include "ScreenWorld.h"

#include "GameObjects/LevelObjects.h"
#include "artwork/MenuButton.h"
#include "platform/EventTranslator.h"
#include "shell/ScreenFlow.h"
#include "platform/KeyCodes.h"
#include "services/Device.h"
#include "services/ServicesState.h"
#include "services/Tovik.h"
#include "platform/Input.h"
#include "platform/InputEvent.h"
#include "platform/Window.h"
#include "services/AppEvents.h"
#include "shell/ComfortOverlay.h"
#include "shell/Dialog.h"
#include "shell/EventRouter.h"
#include "shell/GameFinish.h"
#include "shell/LevelNum.h"
#include "shell/MainMenu.h"
#include "shell/MenuFocus.h"
#include "shell/Options.h"

#include "platform/SharedState.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <tuple>

namespace {

using namespace platform;

std::string FocusedName(Quillet& root)
{
  MenuFocus* f = root.ActiveFocus();
  return f && f->FocusedTarget() ? f->FocusedTarget()->name : "";
}

class KeysTest : public ::testing::Test {
protected:
  void SetUp() override { platform::SharedState::Reset(); }
  void TearDown() override { platform::SharedState::Reset(); }
};

TEST_F(KeysTest, TheMainMenuIsWalkedByArrowsAndTab)
{
  ScreenWorld world;
  world.root->showScreen<MainMenu>();
  world.Frames(MainMenu::PANEL_IN);
  // Each step: a key, and the button focused after it; the first key moves already.
  const std::vector<std::pair<int, std::string>> steps = {
    // More and Rate have nowhere to go on this desktop, so the row is Sound and Quit.
    {KEY_DOWN, "sound"}, {KEY_RIGHT, "quit"}, {KEY_LEFT, "sound"},   {KEY_UP, "start"},
    {KEY_TAB, "sound"},  {KEY_TAB, "quit"},   {KEY_TAB, "options"}, {KEY_TAB, "start"},
  };
  for (const auto& [key, name] : steps) {
    EXPECT_TRUE(world.root->HandleKey(key, false));
    EXPECT_EQ(FocusedName(*world.root), name) << "after key " << key;
  }
  ASSERT_NE(world.root->ActiveFocus(), nullptr);
  EXPECT_TRUE(world.root->ActiveFocus()->RingShown());
  world.stage->PointerMove({5, 5});
  world.root->PointerMoved();
  EXPECT_FALSE(world.root->ActiveFocus()->RingShown()) << "the mouse hides the ring";
  // Enter presses the focused button, ring shown or not: Play opens the level selector.
  world.root->HandleKey(KEY_ENTER, false);
  world.Frame();
  EXPECT_NE(world.Screen<LevelSelector>(), nullptr);
}

TEST_F(KeysTest, TheSelectorStartsOnTheNextLevelAndSkipsLockedOnes)
{
  struct Case {
    int currentLevel;
    std::vector<int> keys;
    std::string focused;
  };
  // The arrows keep to the grid: along the levels in their order, up and down by rows, and
  // out to Back only downwards.
  const std::vector<Case> cases = {
    {7, {}, "level7"},                      // the level to play next
    {7, {KEY_RIGHT}, "level7"},             // 8 to 10 are locked, and so is all beyond
    {7, {KEY_LEFT}, "level6"},
    {7, {KEY_UP}, "level2"},
    {7, {KEY_DOWN}, "back"},                // 12 and 17 are locked
    {6, {KEY_LEFT}, "level5"},              // from a row's start to the end of the one above
    {5, {KEY_LEFT, KEY_LEFT}, "level3"},
    {21, {}, "level20"},                    // all done: the last level
    {21, {KEY_RIGHT}, "level20"},
    {21, {KEY_UP, KEY_UP}, "level10"},
    {21, {KEY_DOWN, KEY_UP}, "level16"},    // Back lies below the grid's first column
    {1, {KEY_LEFT}, "level1"},              // not out to Back
    {1, {KEY_UP}, "level1"},
    {1, {KEY_TAB}, "back"},
  };
  for (const Case& c : cases) {
    ScreenWorld world(c.currentLevel);
    world.root->showScreen<LevelSelector>();
    world.Frame();
    for (int key : c.keys)
      world.root->HandleKey(key, false);

    EXPECT_EQ(FocusedName(*world.root), c.focused) << "level " << c.currentLevel;
  }
}

TEST_F(KeysTest, EscapeGoesBackOneScreen)
{
  ScreenWorld world(3);
  world.root->showScreen<LevelSelector>();
  world.Frame();
  EXPECT_TRUE(world.root->HandleKey(KEY_ESCAPE, false));
  world.Frame();
  EXPECT_NE(world.Screen<MainMenu>(), nullptr);

  world.root->showScreen<GameFinish>();
  world.Frame();
  world.root->HandleKey(KEY_ESCAPE, false);
  world.Frame();
  EXPECT_NE(world.Screen<MainMenu>(), nullptr);
}

TEST_F(KeysTest, EscapeOnTheMainMenuAsksBeforeQuitting)
{
  ScreenWorld world;
  int quits = 0;
  services::Device device;
  device.quit = [&] { ++quits; };
  device.platformDescription = "Linux";
  services::Tovik::SetDevice(device);
  services::Tovik::channel = services::Tovik::CHANNEL_GOOGLE;
  services::Tovik::messageCallBack = [&](const std::string& t, const std::string& m,
                                         std::vector<services::Tovik::AlertButton> b) {
    std::vector<Dialog::Button> list;
    for (auto& x : b)
      list.push_back({x.label, x.action, x.enabled, x.keepsOpen, x.opensLink});
    world.root->ShowDialog(t, m, list);
  };
  world.root->showScreen<MainMenu>();
  world.Frames(MainMenu::PANEL_IN);
  world.root->HandleKey(KEY_ESCAPE, false);
  Modal* dialog = world.root->TopModal();
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(quits, 0);
  // The dialog takes every key: the arrows move between its buttons, not the menu's.
  world.root->HandleKey(KEY_RIGHT, false);
  EXPECT_EQ(FocusedName(*world.root), "Cancel");
  world.root->HandleKey(KEY_ESCAPE, false);
  EXPECT_EQ(world.root->TopModal(), nullptr) << "Escape answers Cancel";
  EXPECT_EQ(quits, 0);
  world.Frame();

  world.root->HandleKey(KEY_ESCAPE, false);
  ASSERT_NE(world.root->TopModal(), nullptr);
  world.root->HandleKey(KEY_LEFT, true); // the pad's south button presses the focused OK
  EXPECT_EQ(quits, 1);
  services::Tovik::messageCallBack = nullptr;
}

TEST_F(KeysTest, EveryDialogStartsOnAVisibleButtonThatOpensNoLinkAndEscapeCancels)
{
  struct Case {
    const char* what;
    std::vector<Dialog::Button> buttons; // actions filled in below
    std::string focused;
    std::string escape; // the button Escape answers
  };
  const std::vector<Case> cases = {
    {"a notice", {{"OK", {}}}, "OK", "OK"},
    {"an update offer", {{"Update", {}, true, false, true}, {"Cancel", {}}}, "Cancel", "Cancel"},
    {"a required update", {{"Update", {}, true, true, true}, {"Quit", {}}}, "Quit", "Quit"},
    {"the quit question", {{"OK", {}}, {"Cancel", {}}}, "OK", "Cancel"},
  };
  for (const Case& c : cases) {
    ScreenWorld world;
    world.root->showScreen<MainMenu>();
    std::vector<std::string> pressed;
    std::vector<Dialog::Button> buttons = c.buttons;
    for (Dialog::Button& b : buttons)
      b.action = [&pressed, label = b.label] { pressed.push_back(label); };
    world.root->ShowDialog("Question", "", buttons);
    ASSERT_NE(world.root->ActiveFocus(), nullptr);
    EXPECT_TRUE(world.root->ActiveFocus()->RingShown()) << c.what << ": the focus shows at once";
    EXPECT_EQ(FocusedName(*world.root), c.focused) << c.what;
    world.root->HandleKey(KEY_ESCAPE, false);
    EXPECT_EQ(pressed, std::vector<std::string>{c.escape}) << c.what;
  }
}

TEST_F(KeysTest, AKeyTappedWithinOneFrameIsHeldForThatFrameAndRecordedSo)
{
  ScreenWorld world;
  Input input;
  Program::INPUT = &input;
  platform::Window window; // never opened
  services::AppEvents events;
  EventRouter router(*world.stage, *world.root, window, nullptr, events);
  int frame = 0;
  std::vector<std::string> recorded;
  router.onKey = [&](const InputEvent& e) {
    recorded.push_back(std::to_string(frame) + (e.type == InputEventType::KeyDown ? " down " : " up ") +
                       std::to_string(e.keyCode));
  };
  auto key = [](InputEventType type, int code) {
    InputEvent e;
    e.type = type;
    e.source = InputSource::Keyboard;
    e.keyCode = code;
    return e;
  };
  // A tap of the jump key and a held roll: the frame sees both, the tap lets go in the next.
  router.Route({key(InputEventType::KeyDown, KEY_UP), key(InputEventType::KeyUp, KEY_UP),
                key(InputEventType::KeyDown, KEY_RIGHT)});
  EXPECT_TRUE(Input::isKeyPressed(KEY_UP));
  EXPECT_TRUE(Input::isKeyPressed(KEY_RIGHT));
  frame = 1;
  router.Route(std::vector<InputEvent>{});
  EXPECT_FALSE(Input::isKeyPressed(KEY_UP));
  EXPECT_TRUE(Input::isKeyPressed(KEY_RIGHT));
  // Let go a frame after it went down: at once.
  frame = 2;
  router.Route({key(InputEventType::KeyUp, KEY_RIGHT)});
  EXPECT_FALSE(Input::isKeyPressed(KEY_RIGHT));
  // Down, up and down again in one frame: held, and no late release follows.
  frame = 3;
  router.Route({key(InputEventType::KeyDown, KEY_LEFT), key(InputEventType::KeyUp, KEY_LEFT),
                key(InputEventType::KeyDown, KEY_LEFT)});
  frame = 4;
  router.Route(std::vector<InputEvent>{});
  EXPECT_TRUE(Input::isKeyPressed(KEY_LEFT));
  // A recording holds what the game saw, so a replay of it plays the same game.
  EXPECT_EQ(recorded, (std::vector<std::string>{"0 down 38", "0 down 39", "1 up 38", "2 up 39", "3 down 37",
                                                "3 down 37"}));
  Program::INPUT = nullptr;
}

TEST_F(KeysTest, ADialogButtonMayKeepItOpenAndADisabledOneDoesNothing)
{
  ScreenWorld world;
  world.root->showScreen<MainMenu>();
  int updates = 0, quits = 0;
  world.root->ShowDialog("New version available:3.0", "Optmized",
                         {{"Update", [&] { ++updates; }, true, true}, {"Quit", [&] { ++quits; }}});
  Dialog* d = static_cast<Dialog*>(world.root->TopModal());
  world.Click(*d->Focus().FocusedTarget());
  EXPECT_EQ(updates, 1);
  EXPECT_EQ(world.root->TopModal(), d) << "a required update stays up";
  world.Frame();
  world.root->ShowDialog("Offer", "", {{"Update", [&] { ++updates; }, false}, {"Cancel", {}}});
  Dialog* second = static_cast<Dialog*>(world.root->TopModal());
  EXPECT_EQ(FocusedName(*world.root), "Cancel") << "focus skips the disabled button";
  second->Press(0);
  EXPECT_EQ(updates, 1);
  world.root->HandleKey(KEY_ENTER, false);
  EXPECT_EQ(world.root->TopModal(), d) << "Cancel closed only the top dialog";
}

} // namespace

namespace {

// The whole way by the pad alone: its events go through the same translation as a real
// controller's, then to the root as the event router hands them on.
class PadTest : public ::testing::Test {
protected:
  ScreenWorld world{1};
  platform::EventTranslator translator;
  const std::tuple<Game::ScreenFactory, Game::ScreenFactory, std::function<void(const Game::ScreenFactory&)>,
                   std::function<void(std::function<void()>)>>
    saved{Game::levelSelectorScreen, Game::gameFinishScreen, Game::showScreen, Game::adBreak};

  void SetUp() override
  {
    services::ServicesState::Reset();
    objects::RegisterLevelObjects();
    ScreenFlow::Install();
  }
  void TearDown() override
  {
    std::tie(Game::levelSelectorScreen, Game::gameFinishScreen, Game::showScreen, Game::adBreak) = saved;
    services::ServicesState::Reset();
  }
  void Button(SDL_GameControllerButton b)
  {
    for (Uint32 type : {SDL_CONTROLLERBUTTONDOWN, SDL_CONTROLLERBUTTONUP}) {
      SDL_Event e{};
      e.type = type;
      e.cbutton.which = 7;
      e.cbutton.button = static_cast<Uint8>(b);
      std::vector<platform::InputEvent> out;
      translator.Translate(e, out);
      for (const platform::InputEvent& ev : out)
        if (ev.type == platform::InputEventType::KeyDown)
          world.root->HandleKey(ev.keyCode, ev.confirm);
    }
    world.Frames(2);
  }
};

TEST_F(PadTest, UnpluggingThePadInPlayPauses)
{
  world.root->showScreen<MainMenu>();
  world.Frames(MainMenu::PANEL_IN);
  Button(SDL_CONTROLLER_BUTTON_A);
  Button(SDL_CONTROLLER_BUTTON_A);
  world.Frames(8);
  Game* game = world.Screen<Game>();
  ASSERT_NE(game, nullptr);
  ASSERT_FALSE(game->pause);
  SDL_Event removed{};
  removed.type = SDL_CONTROLLERDEVICEREMOVED;
  removed.cdevice.which = 7;
  std::vector<platform::InputEvent> out;
  translator.Translate(removed, out);
  platform::Window window;
  services::AppEvents events;
  EventRouter router(*world.stage, *world.root, window, nullptr, events);
  router.Route(out);
  EXPECT_TRUE(game->pause);
  EXPECT_TRUE(game->hud->ChildByName("pauseShow")->visible);
}

TEST_F(PadTest, TitleToLevelOnePauseAndBackWithThePadAlone)
{
  world.root->showScreen<MainMenu>();
  world.Frames(MainMenu::PANEL_IN);
  Button(SDL_CONTROLLER_BUTTON_A); // the focus starts on Play
  ASSERT_NE(world.Screen<LevelSelector>(), nullptr);
  Button(SDL_CONTROLLER_BUTTON_DPAD_RIGHT); // nothing else is open: it stays on level 1
  Button(SDL_CONTROLLER_BUTTON_A);
  world.Frames(8);
  Game* game = world.Screen<Game>();
  ASSERT_NE(game, nullptr);
  EXPECT_EQ(game->levelId, 1);
  Button(SDL_CONTROLLER_BUTTON_B);
  EXPECT_TRUE(game->pause);
  Button(SDL_CONTROLLER_BUTTON_B);
  EXPECT_FALSE(game->pause);
  Button(SDL_CONTROLLER_BUTTON_START); // Start is P: play sees it, not the menus
  Button(SDL_CONTROLLER_BUTTON_B);
  ASSERT_TRUE(game->pause);
  Button(SDL_CONTROLLER_BUTTON_DPAD_DOWN); // from Resume down to Options,
  Button(SDL_CONTROLLER_BUTTON_DPAD_RIGHT); // then along to Levels
  Button(SDL_CONTROLLER_BUTTON_A);
  world.Frames(8);
  ASSERT_NE(world.Screen<LevelSelector>(), nullptr);
  Button(SDL_CONTROLLER_BUTTON_B);
  EXPECT_NE(world.Screen<MainMenu>(), nullptr);
}

} // namespace

namespace {

TEST_F(PadTest, TheComfortPagesGhostAndTimeTogglesWorkByPad)
{
  world.root->ShowModal(std::make_shared<ComfortOverlay>());
  world.Frame();
  ASSERT_TRUE(Options::current.ghost);
  ASSERT_FALSE(Options::current.hudTime);
  Button(SDL_CONTROLLER_BUTTON_DPAD_DOWN);
  Button(SDL_CONTROLLER_BUTTON_DPAD_DOWN); // Done, at the bottom
  Button(SDL_CONTROLLER_BUTTON_DPAD_UP);   // the time's toggle
  Button(SDL_CONTROLLER_BUTTON_A);
  EXPECT_TRUE(Options::current.hudTime);
  EXPECT_TRUE(Options::current.ghost);
  Button(SDL_CONTROLLER_BUTTON_DPAD_UP); // the ghost: the focus kept its place across the redraw
  Button(SDL_CONTROLLER_BUTTON_A);
  EXPECT_FALSE(Options::current.ghost);
  EXPECT_TRUE(Options::current.hudTime);
  Button(SDL_CONTROLLER_BUTTON_A);
  EXPECT_TRUE(Options::current.ghost);
}

} // namespace
