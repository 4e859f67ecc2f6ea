/*
 * Steps the main menu through its intro and checks when its buttons come alive, what they do, and
 * how the sound button and the menu music follow the sound setting. The buttons sit on a panel
 * that needs MainMenu::PANEL_IN frames to arrive; until then clicks do nothing and no music
 * starts. Tests of working buttons therefore run that many frames first, then read the button
 * frames, the recorded sounds and the current screen.
 */
#include "ScreenWorld.h"

#include "artwork/MenuButton.h"
#include "shell/LevelSelector.h"
#include "shell/MainMenu.h"
#include "services/Tovik.h"
#include "Types/SoundID.h"

#include <gtest/gtest.h>

namespace {

struct MainMenuTest : ::testing::Test {
  ScreenWorld world;
  MainMenu* menu = nullptr;

  void SetUp() override
  {
    world.root->showScreen<MainMenu>();
    menu = world.Screen<MainMenu>();
    ASSERT_NE(menu, nullptr);
  }
  display::DisplayObject& Button(const char* name) { return *menu->Panel()->ChildByName(name); }
  display::Clip& Sound() { return *menu->Panel()->Child<display::Clip>("sound"); }
};

TEST_F(MainMenuTest, IntroStopsOnFrame26AndThePanelOnFrame52)
{
  // 80 frames go well past both stops, so a clip that failed to stop would show a later frame or
  // still be playing.
  world.Frames(80);
  EXPECT_EQ(menu->CurrentFrame(), MainMenu::INTRO_END);
  EXPECT_FALSE(menu->IsPlaying());
  EXPECT_EQ(menu->Panel()->CurrentFrame(), MainMenu::PANEL_IN);
  EXPECT_FALSE(menu->Panel()->IsPlaying());
}

TEST_F(MainMenuTest, ButtonsAreDeadUntilThePanelReachesFrame52)
{
  // One frame short of the panel's arrival, the last moment at which clicks must be ignored.
  world.Frames(MainMenu::PANEL_IN - 1);
  ASSERT_EQ(menu->Panel()->CurrentFrame(), MainMenu::PANEL_IN - 1);
  for (const char* name : {"start", "more", "info", "sound"})
    world.Click(Button(name));
  EXPECT_EQ(world.Screen<MainMenu>(), menu);
  EXPECT_TRUE(world.sound->effects.empty());
  EXPECT_TRUE(world.sound->musicStarts.empty());
  EXPECT_TRUE(Program::SOUND->ON());
  // Still its first frame, so the click neither switched the sound nor showed a pressed state.
  EXPECT_EQ(Sound().CurrentFrame(), 1);

  world.Frame();
  EXPECT_EQ(world.sound->music, SoundID::LOOP_COMICS_START);
  world.Click(Button("start"));
  EXPECT_NE(world.Screen<LevelSelector>(), nullptr);
  EXPECT_EQ(world.sound->effects, std::vector<std::string>{SoundID::FX_CLICK});
}

TEST_F(MainMenuTest, MenuMusicGoesOnWhenItAlreadyPlays)
{
  Program::SOUND->Play(SoundID::LOOP_COMICS_START);
  world.Frames(MainMenu::PANEL_IN);
  // A single entry means the menu did not restart the loop that was already playing.
  EXPECT_EQ(world.sound->musicStarts, std::vector<std::string>{SoundID::LOOP_COMICS_START});
}

TEST_F(MainMenuTest, SoundButtonFramesFollowThePointer)
{
  world.Frames(MainMenu::PANEL_IN);
  struct Case {
    bool on;
    int over, out, pressed;
  };
  // The frames for sound off are those for sound on plus three: out 1 and 4, over 2 and 5, pressed
  // 3 and 6.
  for (const Case& c : {Case{true, 2, 1, 3}, Case{false, 5, 4, 6}}) {
    Program::SOUND->SetON(c.on);
    // Leaving first makes the next move count as entering, so the over frame is chosen anew for
    // the changed setting.
    world.MoveAway();
    world.MoveOver(Sound());
    EXPECT_EQ(Sound().CurrentFrame(), c.over) << "sound on: " << c.on;
    world.Press(Sound());
    EXPECT_EQ(Sound().CurrentFrame(), c.pressed) << "sound on: " << c.on;
    world.MoveAway();
    EXPECT_EQ(Sound().CurrentFrame(), c.out) << "sound on: " << c.on;
    // Released away from the button, which ends the press without a click that would switch the
    // sound.
    world.stage->PointerUp({-50, -50});
  }
}

TEST_F(MainMenuTest, SoundButtonStartsOnTheLockedOffFrameWhenSoundIsOff)
{
  // Set before the panel arrives, so the button has to pick its frame from the setting without any
  // pointer event.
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
  // The pointer still rests on the button after the click, so it shows the over frame 5 and not 4.
  EXPECT_EQ(Sound().CurrentFrame(), 5);
  EXPECT_EQ(world.sound->music, "");
  EXPECT_TRUE(world.sound->effects.empty()) << "no click is heard when sound goes off";

  world.Click(Sound());
  EXPECT_TRUE(Program::SOUND->ON());
  EXPECT_EQ(Sound().CurrentFrame(), 2);
  EXPECT_EQ(world.sound->music, SoundID::LOOP_COMICS_START);
  // Two entries show that the loop was started anew rather than resumed.
  EXPECT_EQ(world.sound->musicStarts,
            (std::vector<std::string>{SoundID::LOOP_COMICS_START, SoundID::LOOP_COMICS_START}));
  EXPECT_EQ(world.sound->effects, std::vector<std::string>{SoundID::FX_CLICK});
}

TEST_F(MainMenuTest, MoreAndInfoWorkOnlyWithSomewhereToGo)
{
  // Without configured pages a desktop has nowhere to send the player: faded and silent.
  world.Frames(MainMenu::PANEL_IN);
  world.Click(Button("more"));
  world.Click(Button("info"));
  EXPECT_TRUE(world.sound->effects.empty());
  EXPECT_LT(Button("more").alpha, 1);
  EXPECT_EQ(world.Screen<MainMenu>(), menu);
}

TEST_F(MainMenuTest, WiredButtonsShowOverAndPressedStates)
{
  world.Frames(MainMenu::PANEL_IN);
  auto& start = static_cast<display::Clip&>(Button("start"));
  world.MoveOver(start);
  EXPECT_EQ(start.CurrentLabel(), "over");
  world.Press(start);
  EXPECT_EQ(start.CurrentLabel(), "down");
  // The button shows its up state as soon as the pointer leaves, although the press has not been
  // released.
  world.MoveAway();
  EXPECT_EQ(start.CurrentLabel(), "up");
}

} // namespace
