#include "shell/ScreenFlow.h"

#include "play/Game.h"
#include "shell/GameFinish.h"
#include "shell/LevelSelector.h"

#include <memory>

void ScreenFlow::Install()
{
  Game::levelSelectorScreen = [] { return std::static_pointer_cast<display::DisplayObject>(std::make_shared<LevelSelector>()); };
  Game::gameFinishScreen = [] { return std::static_pointer_cast<display::DisplayObject>(std::make_shared<GameFinish>()); };
}
