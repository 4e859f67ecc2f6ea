/*
 * Ties the level buttons, their medals and the record line together and starts the chosen level
 * after a delay. The constructor wraps the level clips and adds the medals; FirstFrame, run by the
 * frame 1 script or an arriving key, wires `back` and the focus and starts a stage listener. On
 * each entered frame that listener turns the hovered or focused level into the number ShowRecord
 * displays. A click goes through LevelNum to Choose, which sets Game::startLevel and schedules
 * openPlayScreen.
 */
#include "shell/LevelSelector.h"

#include "platform/SharedState.h"
#include "artwork/LevelSelectorArt.h"
#include "artwork/MenuButton.h"
#include "artwork/SymbolLibrary.h"
#include "display/Shape.h"
#include "display/Stage.h"
#include "display/TextField.h"
#include "platform/Log.h"
#include "play/LevelRecords.h"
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
#include <cstdio>
#include <cstdlib>
#include <numeric>
#include <string>

namespace {
void OpenPlayScreen() { Program::ROOT->showScreen<Game>(); }
// Puts the default back after openPlayScreen has been replaced.
void ResetOpenPlayScreen() { LevelSelector::openPlayScreen = &OpenPlayScreen; }
const platform::SharedState::Entry resetOpenPlayScreen{platform::SharedState::Layer::Shell, &ResetOpenPlayScreen};
} // namespace

std::function<void()> LevelSelector::openPlayScreen = &OpenPlayScreen;


LevelSelector::LevelSelector() : display::Clip(2)
{
  artwork::BuildLevelSelector(*this);
  // Levels are added in ascending order, so levels[i] is level i + 1; the focus and the record
  // line count on this.
  for (int n = 1; n <= Program::TOTAL_LEVELS; ++n) {
    auto& clip = artwork::RequireChild<display::Clip>(*this, "level" + std::to_string(n), "aLevelSelector");
    // Held by pointer because the clip's listeners keep the LevelNum's address, which must not
    // change as the vector grows.
    levels.push_back(std::make_unique<LevelNum>(clip, [this](LevelNum& level) { Choose(level); }));
  }
  score = BmpText::Replace(*this, "score");
  AddMedals();
  AddFrameScript(1, [this] { FirstFrame(); });
}

// Both the delayed opening and the frame listener hold `this`, so the flag is cleared and the
// listener removed here. The stage was remembered in FirstFrame, so this does not depend on the
// clip still being on it.
LevelSelector::~LevelSelector()
{
  *alive = false;
  if (frameStage)
    frameStage->OffEnterFrame(frameListener);
}

void LevelSelector::AddMedals()
{
  for (const auto& level : levels) {
    const LevelRecords::Medal medal = LevelRecords::MedalOf(level->num);
    display::Clip& button = level->Clip();
    button.On(display::EventType::PointerOver, [this, n = level->num](const display::Event&) { hovered = n; });
    // Clears only its own number: if the pointer enters level 4 before leaving level 3 is
    // reported, hovered stays 4.
    button.On(display::EventType::PointerOut, [this, n = level->num](const display::Event&) {
      if (hovered == n)
        hovered = 0;
    });
    if (medal == LevelRecords::Medal::None)
      continue;
    // The letter says which medal; the colour only repeats it.
    const std::uint32_t colour = medal == LevelRecords::Medal::Par        ? 0xF5C518
                                 : medal == LevelRecords::Medal::AllStars ? 0xC9D3DC
                                                                          : 0xCD7F32;
    auto badge = std::make_shared<display::Shape>();
    badge->name = "medal" + std::to_string(level->num);
    // The badge overlaps its button, so it takes no pointer and a press there still reaches the
    // level.
    badge->mouseEnabled = false;
    badge->graphics.LineStyle(2, 0x3A2A10);
    badge->graphics.BeginFill(colour);
    badge->graphics.DrawCircle(0, 0, 10);
    badge->graphics.EndFill();
    badge->x = button.x + 26;
    badge->y = button.y - 24;
    display::TextFormat format;
    format.size = 13;
    format.bold = true;
    format.color = 0x2A1A05;
    format.align = display::TextFormat::Align::Center;
    const char* letter = medal == LevelRecords::Medal::Par ? "G" : medal == LevelRecords::Medal::AllStars ? "S" : "B";
    auto text = std::make_shared<display::TextField>(letter, format, 20, 18);
    text->mouseEnabled = false;
    // Half of the 20 by 18 field is taken off each way, which centres the field on the badge.
    text->x = badge->x - 10;
    text->y = badge->y - 9;
    AddChild(badge);
    AddChild(text);
  }
  display::TextFormat format;
  format.size = 17;
  format.bold = true;
  format.color = 0xFFE27A;
  format.outlineWidth = 3;
  format.outlineColor = 0x3A1F0B;
  format.align = display::TextFormat::Align::Center;
  record = std::make_shared<display::TextField>("", format, 440, 26);
  record->name = "record";
  record->mouseEnabled = false;
  record->x = 95;
  record->y = 377;
  record->visible = false;
  AddChild(record);
}

void LevelSelector::ShowRecord(int n)
{
  // Called on every entered frame, so the text is rebuilt only when the level changes. recordShown
  // starts at -1, so the first call gets through even with 0.
  if (n == recordShown)
    return;
  recordShown = n;
  // The range is tested before n - 1 is used as an index; a level without a recorded time leaves
  // the total showing.
  const bool has = n >= 1 && n <= Program::TOTAL_LEVELS && LevelRecords::records[n - 1].timeFrames > 0;
  if (score)
    score->visible = !has;
  record->visible = has;
  if (!has)
    return;
  const LevelRecords::Record& r = LevelRecords::records[n - 1];
  const LevelRecords::Medal medal = LevelRecords::MedalOf(n);
  char text[160];
  // The score is padded to four digits, so 85 reads 0085.
  std::snprintf(text, sizeof text, "level %d   stars %d/%d   score %04d   time %s   %s", n, r.stars, r.starsTotal,
                Game::score[n - 1], LevelRecords::TimeText(r.timeFrames).c_str(), LevelRecords::MedalName(medal));
  record->SetText(text);
}

void LevelSelector::FirstFrame()
{
  // Both the frame script and KeyArrives can call this; a second pass would add every focus item
  // and listener twice.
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
    // Locked levels are added too, so that item index and level number stay one apart. With no
    // press action given, Enter dispatches a Click to the clip and ends in Choose as the mouse
    // does.
    focus.Add(l->Clip(), {}, [l] { return l->Unlocked(); });
  }
  // Added last, so its index equals levels.size(), the value Navigate returns to reach it.
  focus.Add(back);
  focus.SetNavigator([this](int from, int dx, int dy) { return Navigate(from, dx, dy); });
  // With twenty levels, a currentLevel of 7 focuses index 6, and 21 is cut to 20 and focuses index
  // 19.
  focus.Focus(std::min(Program::currentLevel, Program::TOTAL_LEVELS) - 1);
  GotoAndStop(Program::currentLevel < 21 ? 2 : 1);
  total = std::accumulate(Game::score.begin(), Game::score.end(), 0);
  if (score)
    score->SetText("total score: " + std::to_string(total));
  frameStage = GetStage();
  if (frameStage)
    frameListener = frameStage->OnEnterFrame([this] {
      const int focused = focus.Focused();
      // The pointer wins over the focus. Focus index 4 gives level 5; `back`, one past the levels,
      // gives 0 and so the total.
      ShowRecord(hovered ? hovered : focused >= 0 && focused < static_cast<int>(levels.size()) ? focused + 1 : 0);
    });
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
  // Walks on across row ends and past locked levels: Right from index 4 tries 5, the start of the
  // next row. It never reaches `back`.
  if (dx != 0) {
    for (int i = from + dx; i >= 0 && i < count; i += dx)
      if (focus.IsEnabled(i))
        return i;
    return MenuFocus::STAY;
  }
  // Up or down: the open level of the nearest row that way, as close to this column as it gets.
  const int row = from / COLUMNS, column = from % COLUMNS;
  // A row with no open level is passed over. From index 7 (column 2) with only 10 and 11 open
  // below, 11 wins, one column away against two; on a tie the left one stays.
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
  // No open row is left that way: Down goes to `back`, Up stays put.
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
  // Never set back to false, so one selector opens play at most once.
  opening = true;
  level.Hold();
  Game::startLevel = level.num;
  ScreenSound::Play(SoundID::FX_CLICK);
  // Opens only if this selector is still the screen: a player who went back to the menu in
  // those 200 ms stays there.
  platform::Scheduler::Main().After(OPEN_DELAY, [this, alive = alive] {
    // The callback owns a share of the flag, so it can be read after the selector is gone. It is
    // tested first because a new selector could lie at the same address and pass the comparison
    // with `this`.
    if (*alive && Program::ROOT && Program::ROOT->screen() == this && openPlayScreen)
      openPlayScreen();
  });
}
