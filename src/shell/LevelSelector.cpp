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
#include <cstdlib>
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
    levels.push_back(std::make_unique<LevelNum>(clip, [this](LevelNum& level) { Choose(level); }));
  }
  score = BmpText::Replace(*this, "score");
  AddFrameScript(1, [this] { FirstFrame(); });
}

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
  focus.SetNavigator([this](int from, int dx, int dy) { return Navigate(from, dx, dy); });
  focus.Focus(std::min(Program::currentLevel, Program::TOTAL_LEVELS) - 1);
  GotoAndStop(Program::currentLevel < 21 ? 2 : 1);
  total = std::accumulate(Game::score.begin(), Game::score.end(), 0);
  if (score)
    score->SetText("total score: " + std::to_string(total));
  platform::Log::Format("selector", "frame %d (%s), total score %d", CurrentFrame(),
                        CurrentFrame() == 1 ? "all complete" : "levels to play", total);
}

int LevelSelector::Navigate(int from, int dx, int dy) const
{
  constexpr int COLUMNS = 5;
  const int count = static_cast<int>(levels.size());
  // From `back`, up into the grid: the nearest open level that way.
  if (from >= count)
    return dy < 0 ? MenuFocus::NEAREST : MenuFocus::STAY;
  if (dx != 0) {
    for (int i = from + dx; i >= 0 && i < count; i += dx)
      if (focus.IsEnabled(i))
        return i;
    return MenuFocus::STAY;
  }
  // Up or down: the open level of the nearest row that way, as close to this column as it gets.
  const int row = from / COLUMNS, column = from % COLUMNS;
  for (int r = row + dy; r >= 0 && r * COLUMNS < count; r += dy) {
    int best = MenuFocus::STAY;
    for (int c = 0; c < COLUMNS; ++c) {
      const int i = r * COLUMNS + c;
      if (i < count && focus.IsEnabled(i) && (best < 0 || std::abs(c - column) < std::abs(best % COLUMNS - column)))
        best = i;
    }
    if (best >= 0)
      return best;
  }
  return dy > 0 ? count : MenuFocus::STAY;
}

void LevelSelector::Back()
{
  Program::ROOT->showScreen<MainMenu>();
  ScreenSound::Play(SoundID::FX_CLICK);
}

void LevelSelector::Choose(LevelNum& level)
{
  if (opening)
    return;
  opening = true;
  level.Hold();
  Game::startLevel = level.num;
  ScreenSound::Play(SoundID::FX_CLICK);
  // Opens only if this selector is still the screen: a player who went back to the menu in
  // those 200 ms stays there.
  platform::Scheduler::Main().After(OPEN_DELAY, [this, alive = alive] {
    if (*alive && Program::ROOT && Program::ROOT->screen() == this && openPlayScreen)
      openPlayScreen();
  });
}
