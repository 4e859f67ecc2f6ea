#include "artwork/AllSymbols.h"
#include "artwork/Style.h"
#include "artwork/SymbolLibrary.h"
#include "artwork/ScreenArt.h"
#include "display/Clip.h"
#include "display/Shape.h"

#include <vector>

// The press works' moving pieces, each drawn on the outline its level body uses:
// `aPress` (a steel press head 80 × 92 behind its toothed face; the origin is the middle of
// the face, the head to its left),
// `aPressRight` (the same, the head to the right of the face), `aPlank` (110 × 10, centred)
// and `aExitPlank` (180 × 12, the plank the exit flag rides on; the origin is its pivot, 20 px
// right of the middle).

namespace artwork {

namespace {

constexpr double PRESS_W = 80, PRESS_H = 92, TOOTH = 6;
constexpr int TEETH = 6;
constexpr std::uint32_t HAZARD = 0xF2B632;

// `side` 1: the head lies left of the face (the face looks right); −1 the other way.
display::ClipPtr MakePress(int side)
{
  display::ShapePtr s;
  auto clip = ScreenArt::ShapeClip(side > 0 ? "aPress" : "aPressRight", s, "press");
  auto& g = s->graphics;
  const double back = -side * PRESS_W, top = -PRESS_H / 2, bottom = PRESS_H / 2;
  std::vector<display::Point> outline{{back, top}, {0, top}};
  const double step = PRESS_H / TEETH;
  for (int i = 0; i < TEETH; ++i) {
    const double y0 = top + i * step;
    outline.push_back({0, y0 + step * 0.2});
    outline.push_back({side * TOOTH, y0 + step * 0.5});
    outline.push_back({0, y0 + step * 0.8});
  }
  outline.push_back({0, bottom});
  outline.push_back({back, bottom});
  g.LineStyle(2.2, Style::INK);
  g.BeginFill(display::Paint::Linear({0, top}, {0, bottom}, {{0, Style::Lighter(Style::STEEL, 0.2)}, {0.5, Style::STEEL},
                                                            {1, Style::STEEL_DARK}}));
  g.DrawPolygon(outline);
  g.EndFill();
  // Hazard stripes down the face, a ram plate, rivets: a heavy thing that means it.
  const double x0 = side > 0 ? -14 : 4;
  g.NoLine();
  g.BeginFill(HAZARD);
  g.DrawRect(x0, top + 2, 10, PRESS_H - 4);
  g.EndFill();
  g.BeginFill(Style::INK, 0.9);
  for (double y = top + 2; y < bottom - 8; y += 14)
    g.DrawPolygon({{x0, y}, {x0 + 10, y + 6}, {x0 + 10, y + 12}, {x0, y + 6}});
  g.EndFill();
  g.LineStyle(1.5, Style::STEEL_DARK);
  g.BeginFill(Style::Darker(Style::STEEL, 0.12));
  g.DrawRoundRect(side > 0 ? back + 8 : 22, top + 12, PRESS_W - 30, PRESS_H - 24, 4);
  g.EndFill();
  for (double y : {top + 6, bottom - 6})
    for (double x = side > 0 ? back + 8 : 24; side > 0 ? x < -18 : x < PRESS_W - 8; x += 16)
      Style::Bolt(g, x, y, 1.8);
  g.NoLine();
  g.BeginFill(Style::WHITE, 0.3);
  g.DrawRect(side > 0 ? back + 4 : 4, top + 2, PRESS_W - 20, 3);
  g.EndFill();
  return clip;
}

display::ClipPtr MakePlank(const char* name, double w, double h)
{
  display::ShapePtr s;
  auto clip = ScreenArt::ShapeClip(name, s, "plank");
  auto& g = s->graphics;
  g.LineStyle(1.8, Style::WOOD_DARK);
  g.BeginFill(Style::Shade({0, -h / 2}, {0, h / 2}, Style::WOOD, 0.25, 0.12));
  g.DrawRoundRect(-w / 2, -h / 2, w, h, 2.5);
  g.EndFill();
  g.LineStyle(1, Style::WOOD_DARK, 0.55);
  g.MoveTo(-w / 2 + 8, -h / 6);
  g.CurveTo(0, h / 6, w / 2 - 10, -h / 8);
  for (double x : {-w / 2 + 6, w / 2 - 6})
    Style::Bolt(g, x, 0, 1.6);
  return clip;
}

// 180 × 12, its pivot 20 px right of the middle: the origin is the pivot.
display::ClipPtr MakeExitPlank()
{
  auto clip = std::make_shared<display::Clip>();
  clip->name = "aExitPlank";
  auto plank = MakePlank("plank", 180, 12);
  plank->x = -20;
  clip->AddChild(plank);
  return clip;
}

} // namespace

void RegisterPressSymbols(SymbolLibrary& library)
{
  Register(library, "aPress", [] { return MakePress(1); });
  Register(library, "aPressRight", [] { return MakePress(-1); });
  Register(library, "aPlank", [] { return MakePlank("aPlank", 110, 10); });
  Register(library, "aExitPlank", [] { return MakeExitPlank(); });
}

} // namespace artwork
