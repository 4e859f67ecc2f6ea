/*
 * Steps a main menu through its frames in a ScreenWorld and checks when its buttons come alive,
 * what the sound toggle does to the music, and which buttons the row shows. The fixture shows the
 * menu but runs no frames, so each test decides how far the panel has come in before it points,
 * clicks or presses a key. Results are read from the world: the current screen, the frames of the
 * clips, and the effects and music starts that its sound recorded. The row test makes a world for
 * each case and sets the device, channel and pages before it shows the menu.
 */
#include "ScreenWorld.h"

#include "artwork/MenuButton.h"
#include "shell/LevelSelector.h"
#include "shell/MainMenu.h"
#include "platform/KeyCodes.h"
#include "services/Device.h"
#include "services/ServiceSettings.h"
#include "services/Tovik.h"
#include "shell/MenuFocus.h"
#include "Types/SoundID.h"

#include <gtest/gtest.h>

namespace {

// The menu is held by a plain pointer that doesn't own it. Tests that leave for the level selector
// ask the world for its screen afterwards and don't use the pointer again.
struct MainMenuTest : ::testing::Test {
  ScreenWorld world;
  MainMenu* menu = nullptr;

  void SetUp() override
  {
    world.root->showScreen<MainMenu>();
    menu = world.Screen<MainMenu>();
    // A fatal failure in SetUp keeps the test body from running, so the tests can use the menu
    // without checking it.
    ASSERT_NE(menu, nullptr);
  }
  // Looked up on the panel at each call and dereferenced at once, so the name must be that of a
  // child the panel has.
  display::DisplayObject& Button(const char* name) { return *menu->Panel()->ChildByName(name); }
  display::Clip& Sound() { return *menu->Panel()->Child<display::Clip>("sound"); }
};

TEST_F(MainMenuTest, IntroStopsOnFrame26AndThePanelOnFrame52)
{
  // Runs past both stops, so a clip that merely passed through its last frame, or looped, would be
  // caught.
  world.Frames(80);
  EXPECT_EQ(menu->CurrentFrame(), MainMenu::INTRO_END);
  EXPECT_FALSE(menu->IsPlaying());
  EXPECT_EQ(menu->Panel()->CurrentFrame(), MainMenu::PANEL_IN);
  EXPECT_FALSE(menu->Panel()->IsPlaying());
}

TEST_F(MainMenuTest, ButtonsAreDeadUntilThePanelReachesFrame52)
{
  // The panel's frame number equals the count of frames run, so this stops on the last frame where
  // clicks must still do nothing.
  world.Frames(MainMenu::PANEL_IN - 1);
  ASSERT_EQ(menu->Panel()->CurrentFrame(), MainMenu::PANEL_IN - 1);
  for (const char* name : {"start", "more", "info", "sound"})
    world.Click(Button(name));
  EXPECT_EQ(world.Screen<MainMenu>(), menu);
  EXPECT_TRUE(world.sound->effects.empty());
  EXPECT_TRUE(world.sound->musicStarts.empty());
  EXPECT_TRUE(Program::SOUND->ON());
  EXPECT_EQ(Sound().CurrentFrame(), 1);

  // One frame more brings the panel to PANEL_IN: the music starts, and the same click on Play that
  // was ignored above now works.
  world.Frame();
  EXPECT_EQ(world.sound->music, SoundID::LOOP_COMICS_START);
  world.Click(Button("start"));
  EXPECT_NE(world.Screen<LevelSelector>(), nullptr);
  EXPECT_EQ(world.sound->effects, std::vector<std::string>{SoundID::FX_CLICK});
}

TEST_F(MainMenuTest, MenuMusicGoesOnWhenItAlreadyPlays)
{
  // This call accounts for the single start expected below; a second entry would mean the menu had
  // begun the loop again.
  Program::SOUND->Play(SoundID::LOOP_COMICS_START);
  world.Frames(MainMenu::PANEL_IN);
  EXPECT_EQ(world.sound->musicStarts, std::vector<std::string>{SoundID::LOOP_COMICS_START});
}

TEST_F(MainMenuTest, SoundButtonFramesFollowThePointer)
{
  world.Frames(MainMenu::PANEL_IN);
  struct Case {
    bool on;
    int over, out, pressed;
  };
  // Frames 1 to 3 belong to sound on and 4 to 6 to sound off, each in the order out, over,
  // pressed.
  for (const Case& c : {Case{true, 2, 1, 3}, Case{false, 5, 4, 6}}) {
    Program::SOUND->SetON(c.on);
    // Starting from outside makes the next move an entry onto the button, whatever the pass before
    // left behind.
    world.MoveAway();
    world.MoveOver(Sound());
    EXPECT_EQ(Sound().CurrentFrame(), c.over) << "sound on: " << c.on;
    world.Press(Sound());
    EXPECT_EQ(Sound().CurrentFrame(), c.pressed) << "sound on: " << c.on;
    world.MoveAway();
    EXPECT_EQ(Sound().CurrentFrame(), c.out) << "sound on: " << c.on;
    // The release happens off the button, so the press doesn't become a click that would switch
    // the sound.
    world.stage->PointerUp({-50, -50});
  }
}

TEST_F(MainMenuTest, SoundButtonStartsOnTheLockedOffFrameWhenSoundIsOff)
{
  // Switched off before the panel is in, so the button has to pick frame 4 from the sound's state
  // and not stay on frame 1.
  Program::SOUND->SetON(false);
  world.Frames(MainMenu::PANEL_IN);
  EXPECT_EQ(Sound().CurrentFrame(), 4);
}

TEST_F(MainMenuTest, SwitchingSoundOffSilencesAndOnBringsTheMusicBackFromTheStart)
{
  world.Frames(MainMenu::PANEL_IN);
  ASSERT_EQ(world.sound->music, SoundID::LOOP_COMICS_START);

  world.Click(Sound());
  EXPECT_FALSE(Program::SOUND->ON());
  // The pointer still rests on the button after the click, so it shows the over frame for sound
  // off, 5, and not the out frame, 4.
  EXPECT_EQ(Sound().CurrentFrame(), 5);
  EXPECT_EQ(world.sound->music, "");
  EXPECT_TRUE(world.sound->effects.empty()) << "no click is heard when sound goes off";

  world.Click(Sound());
  EXPECT_TRUE(Program::SOUND->ON());
  EXPECT_EQ(Sound().CurrentFrame(), 2);
  EXPECT_EQ(world.sound->music, SoundID::LOOP_COMICS_START);
  // Two starts of the same loop: the music was begun anew and not merely made audible again.
  EXPECT_EQ(world.sound->musicStarts,
            (std::vector<std::string>{SoundID::LOOP_COMICS_START, SoundID::LOOP_COMICS_START}));
  EXPECT_EQ(world.sound->effects, std::vector<std::string>{SoundID::FX_CLICK});
}

TEST_F(MainMenuTest, HiddenButtonsTakeNoClicks)
{
  // This desktop has no page for More nor Rate: they are not shown, and do nothing.
  world.Frames(MainMenu::PANEL_IN);
  for (const char* name : {"more", "info"}) {
    EXPECT_FALSE(Button(name).visible) << name;
    world.Click(Button(name));
  }
  EXPECT_TRUE(world.sound->effects.empty());
  EXPECT_EQ(world.Screen<MainMenu>(), menu);
}

TEST_F(MainMenuTest, QuitLeavesTheGameOnADesktop)
{
  int quits = 0;
  services::Device device;
  device.quit = [&] { ++quits; };
  services::Tovik::SetDevice(device);
  world.Frames(MainMenu::PANEL_IN);
  world.Click(Button("quit"));
  EXPECT_EQ(quits, 1);
}

TEST_F(MainMenuTest, AKeyWhileThePanelComesInBringsItInAndActs)
{
  world.Frames(10);
  ASSERT_LT(menu->Panel()->CurrentFrame(), MainMenu::PANEL_IN);
  // One key does two things: it jumps the intro and the panel to their ends, which also starts the
  // music, and then moves the focus from Play down to Sound.
  world.root->HandleKey(platform::KEY_DOWN, false);
  EXPECT_EQ(menu->Panel()->CurrentFrame(), MainMenu::PANEL_IN);
  EXPECT_EQ(menu->CurrentFrame(), MainMenu::INTRO_END);
  EXPECT_EQ(world.sound->music, SoundID::LOOP_COMICS_START);
  ASSERT_NE(world.root->ActiveFocus(), nullptr);
  EXPECT_EQ(world.root->ActiveFocus()->FocusedTarget(), &Sound()) << "the arrow moved at once";
  world.root->HandleKey(platform::KEY_UP, false);
  world.root->HandleKey(platform::KEY_ENTER, false);
  EXPECT_NE(world.Screen<LevelSelector>(), nullptr);
}

TEST(MainMenuRowTest, TheRowShowsOnlyTheButtonsThatLeadSomewhereEvenlySpaced)
{
  struct Case {
    const char* platform;
    const char* channel;
    std::vector<std::string> shown;
    std::vector<std::string> links; // after clicking every button shown but Quit and Sound
  };
  // The platform and the channel decide together: Linux with GOOGLE shows Rate but not More, while
  // Android with CTC has neither page and keeps Sound alone.
  const std::vector<Case> cases = {
    {"Linux", "APPStore", {"sound", "quit"}, {}},
    {"Linux", "GOOGLE", {"info", "sound", "quit"}, {"https://play/game"}},
    {"iOS 17.2", "APPStore", {"more", "info", "sound"}, {"https://apps/dev", "https://apps/game"}},
    {"Android 13", "GOOGLE", {"more", "info", "sound"}, {"https://play/dev", "https://play/game"}},
    {"Android 13", "CTC", {"sound"}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.platform) + " " + c.channel);
    ScreenWorld world;
    std::vector<std::string> links;
    services::Device device;
    device.platformDescription = c.platform;
    device.openLink = [&links](const std::string& link) { links.push_back(link); };
    services::Tovik::SetDevice(device);
    services::Tovik::channel = c.channel;
    services::ServiceSettings pages;
    pages.appStoreGame = "https://apps/game";
    pages.appStoreDeveloper = "https://apps/dev";
    pages.googlePlayGame = "https://play/game";
    pages.googlePlayDeveloper = "https://play/dev";
    services::Tovik::SetSettings(pages);
    world.root->showScreen<MainMenu>();
    auto* menu = world.Screen<MainMenu>();
    world.Frames(MainMenu::PANEL_IN);
    std::vector<std::string> shown;
    std::vector<double> xs;
    for (const char* name : {"more", "info", "sound", "quit"}) {
      display::DisplayObject* b = menu->Panel()->ChildByName(name);
      display::DisplayObject* caption = menu->Panel()->ChildByName(std::string(name) + "Label");
      ASSERT_NE(b, nullptr);
      ASSERT_NE(caption, nullptr);
      EXPECT_EQ(caption->visible, b->visible) << name;
      if (!b->visible)
        continue;
      shown.push_back(name);
      xs.push_back(b->x);
      // Only the page buttons are clicked, so the links hold their pages in row order.
      if (std::string(name) == "more" || std::string(name) == "info")
        world.Click(*b);
    }
    EXPECT_EQ(shown, c.shown);
    EXPECT_EQ(links, c.links);
    ASSERT_FALSE(xs.empty());
    // The names are tried in row order, so front and back are the row's two ends, which must lie
    // evenly about 315. A lone button is both ends, and must stand at 315 itself.
    EXPECT_NEAR(xs.front() + xs.back(), 630, 1e-9) << "the row is centred";
  }
}

TEST_F(MainMenuTest, WiredButtonsShowOverAndPressedStates)
{
  world.Frames(MainMenu::PANEL_IN);
  // The labels belong to Clip, while Button returns the plainer DisplayObject.
  auto& start = static_cast<display::Clip&>(Button("start"));
  world.MoveOver(start);
  EXPECT_EQ(start.CurrentLabel(), "over");
  world.Press(start);
  EXPECT_EQ(start.CurrentLabel(), "down");
  world.MoveAway();
  EXPECT_EQ(start.CurrentLabel(), "up");
}

} // namespace
