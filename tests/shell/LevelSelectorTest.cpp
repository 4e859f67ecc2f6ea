#include "ScreenWorld.h"

#include "artwork/MenuButton.h"
#include "display/TextField.h"
#include "platform/Log.h"
#include "shell/BmpText.h"
#include "shell/LevelNum.h"
#include "shell/LevelSelector.h"
#include "shell/MainMenu.h"
#include "Types/SoundID.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// Stands in for the play screen, which would build a whole level.
struct PlayScreenStandIn : display::Container {
  // Static, so the values can be read without holding the screen itself; Show zeroes them, or
  // counts from an earlier test would carry over.
  static inline int made = 0;
  static inline int levelAsked = 0;
  PlayScreenStandIn()
  {
    ++made;
    levelAsked = Game::startLevel;
  }
};

struct LevelSelectorTest : ::testing::Test {
  // A pointer, because each test chooses the current level, which the world takes in its
  // constructor.
  std::unique_ptr<ScreenWorld> world;
  LevelSelector* selector = nullptr;

  void Show(int currentLevel)
  {
    world = std::make_unique<ScreenWorld>(currentLevel);
    PlayScreenStandIn::made = 0;
    PlayScreenStandIn::levelAsked = 0;
    // ROOT is looked up when the hook runs, not when it is stored.
    LevelSelector::openPlayScreen = [] { Program::ROOT->showScreen<PlayScreenStandIn>(); };
    world->root->showScreen<LevelSelector>();
    selector = world->Screen<LevelSelector>();
    world->Frame();
  }
  display::Clip& Button(int n) { return *selector->Child<display::Clip>("level" + std::to_string(n)); }
  void TearDown() override { world.reset(); }
};

struct UnlockCase {
  // The next level to play; 21 means that all 20 are done.
  int currentLevel;
  // Stops at 20 even when currentLevel is 21.
  int unlockedUpTo;
  int glowing; // 0: none
  int selectorFrame;
};

class LevelSelectorUnlock : public LevelSelectorTest, public ::testing::WithParamInterface<UnlockCase> {};

TEST_P(LevelSelectorUnlock, UnlocksUpToTheCurrentLevelAndMarksIt)
{
  const UnlockCase c = GetParam();
  // The capture has to exist before Show, which is when the selector writes its line.
  platform::LogCapture log;
  Show(c.currentLevel);
  EXPECT_EQ(selector->CurrentFrame(), c.selectorFrame);
  // End-to-end runs read the frame shown from the log.
  const std::string logged = "[selector] frame " + std::to_string(c.selectorFrame) +
                             (c.selectorFrame == 1 ? " (all complete)" : " (levels to play)") + ", total score 0";
  const std::vector<std::string> lines = log.Lines();
  // Exactly one, so a line logged twice fails as well.
  EXPECT_EQ(std::count(lines.begin(), lines.end(), logged), 1) << "no line '" << logged << "'";
  ASSERT_EQ(selector->Levels().size(), 20u);
  for (int n = 1; n <= 20; ++n) {
    // Levels count from 1 and the vector from 0.
    const LevelNum& level = *selector->Levels()[n - 1];
    EXPECT_EQ(level.num, n);
    EXPECT_EQ(&level.Clip(), &Button(n));
    EXPECT_EQ(level.Unlocked(), n <= c.unlockedUpTo) << "level " << n;
    EXPECT_EQ(Button(n).CurrentFrame(), n <= c.unlockedUpTo ? LevelNum::FRAME_UNLOCKED : LevelNum::FRAME_LOCKED)
      << "level " << n;
    EXPECT_FALSE(Button(n).mouseChildren);
    const bool glows = n == c.glowing;
    // Asserted rather than expected, since filters[0] is read next.
    ASSERT_EQ(Button(n).filters.size(), glows ? 1u : 0u) << "level " << n;
    if (glows) {
      const display::GlowFilter& g = Button(n).filters[0];
      EXPECT_EQ(g.color, 0xFF0000u);
      EXPECT_EQ(g.alpha, 1);
      EXPECT_EQ(g.blurX, 6);
      EXPECT_EQ(g.blurY, 6);
      EXPECT_EQ(g.strength, 3);
      EXPECT_EQ(g.quality, 1);
      EXPECT_TRUE(g.inner);
      EXPECT_FALSE(g.knockout);
    }
  }
}

// At level 7, levels 1 to 7 are unlocked, 7 glows and the selector shows frame 2. At 21 all 20 are
// unlocked, none glows and it shows frame 1.
INSTANTIATE_TEST_SUITE_P(Progress, LevelSelectorUnlock,
                         ::testing::Values(UnlockCase{1, 1, 1, 2}, UnlockCase{7, 7, 7, 2}, UnlockCase{21, 20, 0, 1}));

TEST_F(LevelSelectorTest, ButtonsShowTheirNumbers)
{
  Show(12);
  EXPECT_EQ(Button(12).Child<display::TextField>("numText")->Text(), "12");
  EXPECT_EQ(Button(1).Child<display::TextField>("numText")->Text(), "1");
}

TEST_F(LevelSelectorTest, TotalScoreIsTheSumOfTheBestScores)
{
  // Show is not used here: it would create the selector and run a frame before the scores could be
  // set. The sum is 120 + 0 + 50 = 170.
  world = std::make_unique<ScreenWorld>(4);
  Game::score[0] = 120;
  Game::score[1] = 0;
  Game::score[2] = 50;
  world->root->showScreen<LevelSelector>();
  selector = world->Screen<LevelSelector>();
  world->Frame();
  EXPECT_EQ(selector->total, 170);
  auto* label = selector->Child<BmpText>("score");
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->Text(), "total score: 170");
  EXPECT_NE(label->GetBitmap(), nullptr);
}

TEST_F(LevelSelectorTest, UnlockedButtonOpensThePlayScreenAfter200msWithThePressedButtonShowing)
{
  Show(7);
  world->Click(Button(5));
  EXPECT_EQ(Game::startLevel, 5);
  EXPECT_EQ(world->sound->effects, std::vector<std::string>{SoundID::FX_CLICK});
  // 200 ms is six frames of 33.3 ms: still the selector after five, the play screen after six.
  world->Frames(5);
  EXPECT_EQ(world->Screen<LevelSelector>(), selector);
  EXPECT_EQ(Button(5).CurrentFrame(), LevelNum::FRAME_PRESSED);
  // Moving off would normally bring back the button's resting frame.
  world->MoveAway();
  EXPECT_EQ(Button(5).CurrentFrame(), LevelNum::FRAME_PRESSED) << "the chosen button stays pressed";
  world->Frame();
  EXPECT_EQ(PlayScreenStandIn::made, 1);
  EXPECT_EQ(PlayScreenStandIn::levelAsked, 5);
  EXPECT_NE(world->Screen<PlayScreenStandIn>(), nullptr);
}

TEST_F(LevelSelectorTest, PressesDuringTheDelayOpenExactlyOnePlayScreen)
{
  Show(7);
  world->Click(Button(3));
  // The later presses come one and three frames after the first, all within the six-frame delay,
  // and the ten frames at the end let it run out. Level 3 stays chosen although 6 was pressed too,
  // and the single click sound shows that the repeats were ignored.
  world->Frame();
  world->Click(Button(3));
  world->Click(Button(6));
  world->Frames(2);
  world->Click(Button(3));
  world->Frames(10);
  EXPECT_EQ(PlayScreenStandIn::made, 1);
  EXPECT_EQ(PlayScreenStandIn::levelAsked, 3);
  EXPECT_EQ(world->sound->effects, std::vector<std::string>{SoundID::FX_CLICK});
}

TEST_F(LevelSelectorTest, LockedButtonTakesNoClicks)
{
  Show(7);
  world->Click(Button(8));
  // Ten frames outlast the six-frame delay, so a play screen opened late would be caught too.
  world->Frames(10);
  EXPECT_EQ(Button(8).CurrentFrame(), LevelNum::FRAME_LOCKED);
  EXPECT_EQ(PlayScreenStandIn::made, 0);
  EXPECT_TRUE(world->sound->effects.empty());
  EXPECT_EQ(world->Screen<LevelSelector>(), selector);
}

TEST_F(LevelSelectorTest, BackLeadsToTheMainMenuAndLeavesTheMusicAlone)
{
  Show(2);
  // Started after the selector is up, so any change of music must come from going back.
  Program::SOUND->Play(SoundID::LOOP_GAME);
  world->Click(*selector->ChildByName("back"));
  EXPECT_NE(world->Screen<MainMenu>(), nullptr);
  EXPECT_EQ(world->sound->effects, std::vector<std::string>{SoundID::FX_CLICK});
  EXPECT_EQ(world->sound->music, SoundID::LOOP_GAME);
  // The menu's music takes over once its panel is in.
  world->Frames(MainMenu::PANEL_IN);
  EXPECT_EQ(world->sound->music, SoundID::LOOP_COMICS_START);
}

TEST_F(LevelSelectorTest, LeavingDuringTheDelayOpensNoPlayScreen)
{
  Show(2);
  world->Click(Button(1));
  // Back is pressed while the play screen is still pending; the ten frames pass the moment at
  // which it would have opened.
  world->Click(*selector->ChildByName("back"));
  world->Frames(10);
  EXPECT_EQ(PlayScreenStandIn::made, 0);
  EXPECT_NE(world->Screen<MainMenu>(), nullptr);
}

} // namespace
