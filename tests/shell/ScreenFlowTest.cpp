#include "ScreenWorld.h"

#include "shell/GameFinish.h"
#include "shell/LevelSelector.h"
#include "shell/MainMenu.h"
#include "shell/ScreenFlow.h"
#include "Types/SoundID.h"

#include <gtest/gtest.h>

namespace {

// The play screen's two ways out lead to the selector and the finale; the selector keeps the
// game music, the finale brings its own, and the menu's takes over again after it.
TEST(ScreenFlowTest, PlayScreenExitsLeadToTheSelectorOrTheFinaleWithTheirMusic)
{
  ScreenWorld world{21};
  const auto savedSelector = Game::levelSelectorScreen, savedFinish = Game::gameFinishScreen;
  ScreenFlow::Install();
  ASSERT_TRUE(Game::levelSelectorScreen);
  ASSERT_TRUE(Game::gameFinishScreen);

  Program::SOUND->Play(SoundID::LOOP_GAME);
  world.root->showScreen(Game::levelSelectorScreen);
  world.Frames(3);
  EXPECT_NE(world.Screen<LevelSelector>(), nullptr);
  EXPECT_EQ(world.sound->music, SoundID::LOOP_GAME);

  world.root->showScreen(Game::gameFinishScreen);
  world.Frame();
  EXPECT_NE(world.Screen<GameFinish>(), nullptr);
  EXPECT_EQ(world.sound->music, SoundID::LOOP_COMICS_END);

  world.Click(*world.Screen<GameFinish>()->ChildByName("skip"));
  world.Frames(MainMenu::PANEL_IN);
  EXPECT_NE(world.Screen<MainMenu>(), nullptr);
  EXPECT_EQ(world.sound->music, SoundID::LOOP_COMICS_START);

  Game::levelSelectorScreen = savedSelector;
  Game::gameFinishScreen = savedFinish;
}

} // namespace
