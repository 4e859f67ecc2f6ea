#include "ScreenWorld.h"

#include "GameObjects/LevelObjects.h"
#include "shell/GameFinish.h"
#include "shell/LevelSelector.h"
#include "shell/MainMenu.h"
#include "shell/ScreenFlow.h"
#include "Types/SoundID.h"

#include <gtest/gtest.h>

#include <tuple>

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

// The menu button of a real play screen leaves it: the shell gives the play screen its way out.
TEST(ScreenFlowTest, TheMenuButtonInPlayReallyLeavesForTheSelector)
{
  ScreenWorld world{3};
  const auto saved = std::tuple{Game::levelSelectorScreen, Game::gameFinishScreen, Game::showScreen, Game::adBreak};
  objects::RegisterLevelObjects();
  ScreenFlow::Install();
  Game::startLevel = 1;
  world.root->showScreen<Game>();
  world.Frames(3);
  ASSERT_NE(world.Screen<Game>(), nullptr);
  world.Click(*world.Screen<Game>()->hud->ChildByName("menuButton"));
  world.Frames(8);
  EXPECT_NE(world.Screen<LevelSelector>(), nullptr);
  std::tie(Game::levelSelectorScreen, Game::gameFinishScreen, Game::showScreen, Game::adBreak) = saved;
}

} // namespace
