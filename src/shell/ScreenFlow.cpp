/*
 * Hands Game five callbacks that do their work only when called, so Install can run before
 * Program::ROOT exists.
 */
#include "shell/ScreenFlow.h"

#include "play/Game.h"
#include "shell/AdHelper.h"
#include "shell/Program.h"
#include "shell/Quillet.h"
#include "shell/GameFinish.h"
#include "shell/LevelSelector.h"
#include "shell/OptionsOverlay.h"

#include <memory>

void ScreenFlow::Install()
{
  // The play screen lies below the shell: it leaves, and takes its breaks, through these.
  Game::showScreen = [](const Game::ScreenFactory& make) {
    // Without a root the request is dropped.
    if (Program::ROOT)
      Program::ROOT->showScreen(make);
  };
  // The same continuation is passed for both of showAd's callbacks, so play goes on whichever one
  // it calls.
  Game::adBreak = [](std::function<void()> done) { AdHelper::showAd(done, done); };
  Game::levelSelectorScreen = [] { return std::static_pointer_cast<display::DisplayObject>(std::make_shared<LevelSelector>()); };
  Game::gameFinishScreen = [] { return std::static_pointer_cast<display::DisplayObject>(std::make_shared<GameFinish>()); };
  Game::openOptions = [] {
    if (Program::ROOT)
      Program::ROOT->ShowModal(std::make_shared<OptionsOverlay>());
  };
}
