#pragma once
#include "display/Clip.h"
#include "shell/KeyScreen.h"
#include "shell/MenuFocus.h"

#include <functional>
#include <memory>
#include <vector>

namespace display { class Stage; class TextField; }
class BmpText;
class LevelNum;

/// The level selector, built on its symbol aLevelSelector: twenty level buttons unlocked up to
/// Program::currentLevel, `back` to the main menu, the label `score` with the sum of the best
/// scores, and frame 1 once every level is completed (frame 2 before). A level button opens
/// the play screen at that level 200 ms later; further presses in between are ignored.
/// A level won shows its medal on its button (B bronze, S silver, G gold), and the level under
/// the pointer or the focus its record in place of the total: stars, best score, best time.
class LevelSelector : public display::Clip, public KeyScreen {
public:
  /// How long the pressed button shows before the play screen opens, ms.
  static constexpr double OPEN_DELAY = 200;

  LevelSelector();
  ~LevelSelector() override;

  /// The sum of Game::score, taken when the first frame shows.
  int total = 0;
  const std::vector<std::unique_ptr<LevelNum>>& Levels() const { return levels; }
  /// Whether a level was chosen and the play screen is on its way.
  bool Opening() const { return opening; }

  /// Shows the play screen; Game by default (tools and tests put a stand-in here).
  static std::function<void()> openPlayScreen;

  /// The grid of unlocked levels and `back`; the focus starts on the level to play next. The
  /// arrows keep to the grid: Left and Right go along the levels in their order, Up and Down
  /// by rows; only Down from the grid's last row that has an open level below reaches `back`.
  MenuFocus* Focus() override { return &focus; }
  void Back() override;
  void KeyArrives() override { FirstFrame(); }

private:
  void FirstFrame();
  void Choose(LevelNum& level);
  int Navigate(int from, int dx, int dy) const;
  void AddMedals();
  /// The record of level `n` in place of the total; 0: the total.
  void ShowRecord(int n);

  std::vector<std::unique_ptr<LevelNum>> levels;
  std::shared_ptr<BmpText> score;
  std::shared_ptr<display::TextField> record;
  int hovered = 0;
  int recordShown = -1;
  display::Stage* frameStage = nullptr;
  unsigned frameListener = 0;
  bool wired = false;
  bool opening = false;
  MenuFocus focus{*this};
  std::shared_ptr<bool> alive = std::make_shared<bool>(true);
};
