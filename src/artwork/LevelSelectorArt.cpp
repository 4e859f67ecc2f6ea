/*
 * Builds the level selection screen: a grid of numbered tiles on a pale board, with a back button
 * and a score line. The screen has two frames that share everything but the heading: frame 1
 * carries the banner for a finished game, frame 2 the plain title. Each tile is a four-frame clip
 * from MakeLevelButton, whose frame sets its look, and BuildLevelSelector names and positions
 * these clips. Both clips are stopped when built, so other code has to choose their frames.
 */
#include "artwork/LevelSelectorArt.h"

#include "Types/LevelCount.h"
#include "artwork/AllSymbols.h"
#include "artwork/MenuButton.h"
#include "artwork/ScreenArt.h"
#include "artwork/Style.h"
#include "artwork/SymbolLibrary.h"

#include <cmath>
#include <numbers>
#include <string>

namespace artwork {

namespace {

constexpr int COLUMNS = 5;
constexpr int LEVELS = LEVEL_COUNT;
constexpr double TILE = 60;
constexpr double PITCH_X = 84;
constexpr double PITCH_Y = 70;
// Centres the five columns on x = 315: they stand at 147, 231, 315, 399 and 483.
constexpr double FIRST_X = 315 - 2 * PITCH_X;
constexpr double FIRST_Y = 114;

// The order differs from the up, over, down of the round buttons. The locked look must stay last,
// since F_LOCKED is also the clip's frame count and the number spans F_UNLOCKED to F_OVER.
constexpr int F_UNLOCKED = 1;
constexpr int F_PRESSED = 2;
constexpr int F_OVER = 3;
constexpr int F_LOCKED = 4;

std::uint32_t RowColour(int row)
{
  static constexpr std::uint32_t colours[] = {Style::GREEN, Style::BLUE, Style::ORANGE, Style::PURPLE};
  // Wraps any row into 0 to 3, negative ones included, where a bare % would give a negative index:
  // row 4 gives green again, row -1 gives (-1 + 4) % 4 = 3, purple.
  return colours[((row % 4) + 4) % 4];
}

display::ShapePtr Tile(std::uint32_t fill, int frame)
{
  auto face = ScreenArt::NewShape("face");
  auto& g = face->graphics;
  // With the 3 px rim, a tile under the pointer reaches 36 px from its centre and a resting one
  // 33. Rows are 70 px apart, so neighbouring rims still clear each other by 1 px.
  const double grow = frame == F_OVER ? 3 : 0;
  const double sink = frame == F_PRESSED ? ScreenArt::SINK : 0;
  const display::Rect r{-TILE / 2 - grow, -TILE / 2 - grow + sink, TILE + 2 * grow, TILE + 2 * grow};
  // Uses the resting rectangle, not r, so the shadow stays put while the face grows or sinks; only
  // its depth changes on a press.
  Style::SoftShadow(g, {-TILE / 2, -TILE / 2, TILE, TILE}, 16, frame == F_PRESSED ? 1.5 : 4);
  g.NoLine();
  g.BeginFill(Style::WHITE);
  g.DrawRoundRect(r.x - 3, r.y - 3, r.width + 6, r.height + 6, 19);
  g.EndFill();
  std::uint32_t f = fill;
  if (frame == F_OVER)
    f = Style::Lighter(fill, 0.22);
  else if (frame == F_PRESSED)
    f = Style::Darker(fill, 0.12);
  Style::GlossyRoundRect(g, r, 16, f);
  return face;
}

display::ShapePtr Padlock()
{
  auto lock = ScreenArt::NewShape("padlock");
  auto& g = lock->graphics;
  g.LineStyle(4.5, Style::STONE_DARK);
  // With y pointing down, pi to 2 pi is the upper half circle, its top at y = -12.
  g.ArcTo(0, -4, 8, std::numbers::pi, 2 * std::numbers::pi);
  g.MoveTo(-8, -4);
  // The legs run to y = 2, past the body's top edge at 0, so the body drawn next hides their ends.
  g.LineTo(-8, 2);
  g.MoveTo(8, -4);
  g.LineTo(8, 2);
  g.LineStyle(2, Style::Darker(Style::GOLD, 0.45));
  g.BeginFill(display::Paint::Linear({0, 0}, {0, 18}, {{0, Style::Lighter(Style::GOLD, 0.3)}, {1, Style::GOLD}}));
  g.DrawRoundRect(-12, 0, 24, 18, 4);
  g.EndFill();
  g.NoLine();
  g.BeginFill(Style::Darker(Style::GOLD, 0.55));
  g.DrawCircle(0, 7, 2.6);
  g.DrawRect(-1.2, 7, 2.4, 6);
  g.EndFill();
  return lock;
}

// The board the buttons sit on: a soft white panel over the backdrop.
display::ShapePtr Board()
{
  auto board = ScreenArt::NewShape("board");
  auto& g = board->graphics;
  // Spans four column gaps and three row gaps plus margins: x 91 to 539, y 68 to 370. The 4 and 3
  // are not tied to COLUMNS or LEVELS, so the board suits at most 20 levels; a fifth row would lie
  // at y = 394, below its edge.
  const display::Rect r{FIRST_X - 56, FIRST_Y - 46, 4 * PITCH_X + 112, 3 * PITCH_Y + 92};
  Style::SoftShadow(g, r, 28, 5, 0.22);
  g.LineStyle(Style::OUTLINE, Style::WHITE, 0.9);
  g.BeginFill(display::Paint::Linear({0, r.y}, {0, r.Bottom()}, {{0, Style::WHITE, 0.72}, {1, 0xE4F4FF, 0.6}}));
  g.DrawRoundRect(r.x, r.y, r.width, r.height, 28);
  g.EndFill();
  return board;
}

// Frame 1's banner: every level done.
display::ContainerPtr Champion()
{
  auto c = std::make_shared<display::Container>();
  c->name = "allDone";
  c->mouseEnabled = false;
  c->mouseChildren = false;
  auto ribbon = ScreenArt::NewShape("ribbon");
  auto& g = ribbon->graphics;
  const double w = 380, h = 50, top = 10;
  g.LineStyle(Style::OUTLINE, Style::OutlineOf(Style::RED));
  g.BeginFill(Style::Darker(Style::RED, 0.2));
  // The tails go down before the ribbon's body, which covers their inner 6 px. The left one runs
  // from x 91 to 131, with its notch at 105, while the body starts at 125.
  g.DrawPolygon({{315 - w / 2 - 34, top + 12}, {315 - w / 2 + 6, top + 12}, {315 - w / 2 + 6, top + h + 8},
                 {315 - w / 2 - 34, top + h + 8}, {315 - w / 2 - 20, top + 10 + h / 2}});
  g.DrawPolygon({{315 + w / 2 + 34, top + 12}, {315 + w / 2 - 6, top + 12}, {315 + w / 2 - 6, top + h + 8},
                 {315 + w / 2 + 34, top + h + 8}, {315 + w / 2 + 20, top + 10 + h / 2}});
  g.EndFill();
  Style::GlossyRoundRect(g, {315 - w / 2, top, w, h}, 14, Style::RED);
  c->AddChild(ribbon);
  c->AddChild(ScreenArt::Text("title", "All Levels Complete!", 315 - w / 2, top + 6, w, 40, 30, Style::YELLOW));
  // Mirrors one star to both ends, at x 315 - 228 = 87 and 315 + 228 = 543, with opposite tilts.
  for (int side : {-1, 1}) {
    auto star = ScreenArt::GoldStar("star", 20);
    star->x = 315 + side * (w / 2 + 38);
    star->y = top + 30;
    star->rotation = side * 14;
    c->AddChild(star);
  }
  return c;
}

} // namespace

display::ClipPtr MakeLevelButton(int row)
{
  auto button = std::make_shared<display::Clip>(F_LOCKED);
  button->mouseChildren = false;
  const std::uint32_t fill = RowColour(row);
  for (int frame : {F_UNLOCKED, F_PRESSED, F_OVER})
    button->Place(Tile(fill, frame), frame, frame);
  auto locked = std::make_shared<display::Container>();
  locked->name = "locked";
  locked->mouseEnabled = false;
  // The unlocked shape in grey, so a locked tile neither grows nor sinks.
  locked->AddChild(Tile(0xB3BFC9, F_UNLOCKED));
  locked->AddChild(Padlock());
  button->Place(locked, F_LOCKED, F_LOCKED);

  auto num = ScreenArt::Text("numText", "", -TILE / 2 - 6, -21, TILE + 12, 40, 30, Style::WHITE);
  button->Place(num, F_UNLOCKED, F_OVER);
  // A key replaces the field's position, so the pose starts from where the field already stands.
  // The number then moves down with a pressed tile and up 1 px under the pointer.
  display::Pose p;
  p.x = num->x;
  p.y = num->y;
  button->Key(num.get(), F_UNLOCKED, p, false);
  p.y = num->y + ScreenArt::SINK;
  button->Key(num.get(), F_PRESSED, p, false);
  p.y = num->y - 1;
  p.x = num->x;
  button->Key(num.get(), F_OVER, p, false);
  button->Stop();
  return button;
}

void BuildLevelSelector(display::Clip& selector)
{
  selector.SetTotalFrames(2);
  selector.name = "aLevelSelector";
  selector.Place(ScreenArt::Backdrop(), 1, 2);
  selector.Place(Board(), 1, 2);
  selector.Place(Champion(), 1, 1);
  selector.Place(ScreenArt::Text("title", "Choose a Level", 115, 12, 400, 52, 38, Style::WHITE), 2, 2);

  // Fills row by row. For i = 7 the row is 1 and the column 2, which gives "level8" at (315, 184);
  // names count from 1 while i counts from 0.
  for (int i = 0; i < LEVELS; ++i) {
    const int row = i / COLUMNS, column = i % COLUMNS;
    auto button = MakeLevelButton(row);
    button->name = "level" + std::to_string(i + 1);
    button->x = FIRST_X + column * PITCH_X;
    button->y = FIRST_Y + row * PITCH_Y;
    selector.Place(button, 1, 2);
  }

  auto back = ScreenArt::RoundButton("back", 24, Style::ORANGE, ScreenArt::BackIcon);
  back->x = 46;
  back->y = 376;
  selector.Place(back, 1, 2);

  auto score = ScreenArt::Text("score", "total score: 0", 165, 370, 300, 36, 24, Style::YELLOW);
  selector.Place(score, 1, 2);
  selector.Stop();
}

display::ClipPtr MakeLevelSelector()
{
  auto selector = std::make_shared<display::Clip>(2);
  BuildLevelSelector(*selector);
  return selector;
}

void RegisterLevelSelectorSymbols(SymbolLibrary& library)
{
  Register(library, "aLevelSelector", MakeLevelSelector);
  // The lambda is needed because MakeLevelButton takes a row, and a default argument is not part
  // of a function's type. Tiles made this way have the default row's colour.
  Register(library, "aLevelButton", [] { return MakeLevelButton(); });
}

} // namespace artwork
