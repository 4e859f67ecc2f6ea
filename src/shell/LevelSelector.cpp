/*
 * Builds the level buttons, shows the total score and opens play on the chosen level after a short
 * delay. The constructor prepares the buttons, and frame 1 wires the back button and the focus
 * once. `Choose` stores the level in `Game::startLevel` and schedules `openPlayScreen`, a
 * replaceable function that normally shows Game.
 */
#include "shell/LevelSelector.h"

#include "platform/SharedState.h"
#include "artwork/LevelSelectorArt.h"
#include "artwork/MenuButton.h"
#include "artwork/SymbolLibrary.h"
#include "platform/Log.h"
#include "platform/Scheduler.h"
#include "play/Game.h"
#include "shell/BmpText.h"
#include "shell/LevelNum.h"
#include "shell/MainMenu.h"
#include "shell/Program.h"
#include "shell/Quillet.h"
#include "shell/ScreenSound.h"
#include "Types/SoundID.h"

#include <algorithm>
#include <numeric>
#include <string>

namespace {
void OpenPlayScreen() { Program::ROOT->showScreen<Game>(); }
void ResetOpenPlayScreen() { LevelSelector::openPlayScreen = &OpenPlayScreen; }
const platform::SharedState::Entry resetOpenPlayScreen{platform::SharedState::Layer::Shell, &ResetOpenPlayScreen};
} // namespace

std::function<void()> LevelSelector::openPlayScreen = &OpenPlayScreen;


LevelSelector::LevelSelector() : display::Clip(2)
{
  artwork::BuildLevelSelector(*this);
  for (int n = 1; n <= Program::TOTAL_LEVELS; ++n) {
    auto& clip = artwork::RequireChild<display::Clip>(*this, "level" + std::to_string(n), "aLevelSelector");
    // Held by pointer so each LevelNum keeps its address while the vector grows; its clip handlers
    // refer to it.
    levels.push_back(std::make_unique<LevelNum>(clip, [this](LevelNum& level) { Choose(level); }));
  }
  score = BmpText::Replace(*this, "score");
  AddFrameScript(1, [this] { FirstFrame(); });
}

// The delayed task in `Choose` shares this flag and can read it after the selector is gone.
LevelSelector::~LevelSelector() { *alive = false; }

void LevelSelector::FirstFrame()
{
  if (wired)
    return;
  wired = true;
  auto& back = artwork::RequireChild<artwork::MenuButton>(*this, "back", "aLevelSelector");
  back.Wire([] {
    Program::ROOT->showScreen<MainMenu>();
    ScreenSound::Play(SoundID::FX_CLICK);
  });
  for (const auto& level : levels) {
    LevelNum* l = level.get();
    focus.Add(l->Clip(), {}, [l] { return l->Unlocked(); });
  }
  focus.Add(back);
  // Levels were added in order before `back`, so level N has index N - 1. A finished game, with
  // `currentLevel` 21, lands on index 19, level 20.
  focus.Focus(std::min(Program::currentLevel, Program::TOTAL_LEVELS) - 1);
  GotoAndStop(Program::currentLevel < 21 ? 2 : 1);
  total = std::accumulate(Game::score.begin(), Game::score.end(), 0);
  if (score)
    score->SetText("total score: " + std::to_string(total));
  platform::Log::Format("selector", "frame %d (%s), total score %d", CurrentFrame(),
                        CurrentFrame() == 1 ? "all complete" : "levels to play", total);
}

void LevelSelector::Back()
{
  Program::ROOT->showScreen<MainMenu>();
  ScreenSound::Play(SoundID::FX_CLICK);
}

void LevelSelector::Choose(LevelNum& level)
{
  // One choice per selector: further clicks during the delay cannot change the level or open play
  // twice.
  if (opening)
    return;
  opening = true;
  level.Hold();
  Game::startLevel = level.num;
  ScreenSound::Play(SoundID::FX_CLICK);
  // Opens only if this selector is still the screen: a player who went back to the menu in
  // those 200 ms stays there.
  platform::Scheduler::Main().After(OPEN_DELAY, [this, alive = alive] {
    // `alive` is tested first, because comparing or using `this` makes sense only while the
    // selector exists.
    if (*alive && Program::ROOT && Program::ROOT->screen() == this && openPlayScreen)
      openPlayScreen();
  });
}
