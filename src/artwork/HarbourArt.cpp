#include "artwork/AllSymbols.h"
#include "artwork/Style.h"
#include "artwork/SwitchArt.h"
#include "artwork/SymbolLibrary.h"
#include "artwork/ScreenArt.h"
#include "display/Clip.h"
#include "display/Shape.h"

#include <cmath>
#include <vector>

// The harbour's machines, each drawn on the outline its level body uses:
// `aSteelBox` (50 × 50, centred: a small shipping container), `aCrane` (the crane's cabin
// under its rail, centred on the rope's sheave, four wheels `wheelIn1`–`wheelIn4` on the rail
// 45 px above the origin), `aRailEnd` (the buffer block at an end of the rail, its pulley
// `wheel` on the origin) and `aMagnet` (the electromagnet, 56 × 24 centred, its ring 12 px
// up). The magnet's timeline: "on" (frames 1–10, the coil lights up), "work" (11–40, the
// field pulses; loops), "off" (41–61, it goes dark and stops on 61, the look at rest).

namespace artwork {

namespace {

constexpr std::uint32_t CONTAINER = 0xE8643A;   // harbour orange
constexpr std::uint32_t CRANE = 0xF2B632;       // crane yellow
constexpr std::uint32_t FIELD = 0x6FE3FF;       // the magnet's glow

constexpr Style::Lighting PAINT_LIT{0.3, 0.55, 0.18}; // painted steel

display::ClipPtr MakeSteelBox()
{
  constexpr double S = 50, H = S / 2;
  display::ShapePtr s;
  auto clip = ScreenArt::ShapeClip("aSteelBox", s, "box");
  auto& g = s->graphics;
  g.LineStyle(2, Style::OutlineOf(CONTAINER));
  g.BeginFill(Style::TopLit(-H, H, CONTAINER, PAINT_LIT));
  g.DrawRoundRect(-H, -H, S, S, 3);
  g.EndFill();
  // Corrugations, the corner castings and the door bars: a steel box, heavy to look at.
  g.LineStyle(1.5, Style::Darker(CONTAINER, 0.3), 0.7);
  for (double x = -H + 8; x < H - 4; x += 6) {
    g.MoveTo(x, -H + 6);
    g.LineTo(x, H - 6);
  }
  g.LineStyle(1.5, Style::STEEL_DARK);
  g.BeginFill(Style::STEEL);
  for (double x : {-H, H - 7})
    for (double y : {-H, H - 7})
      g.DrawRect(x, y, 7, 7);
  g.EndFill();
  g.LineStyle(2, Style::STEEL_DARK);
  for (double x : {-6.0, 6.0}) {
    g.MoveTo(x, -H + 8);
    g.LineTo(x, H - 8);
  }
  for (double x : {-6.0, 6.0})
    Style::Bolt(g, x, 0, 2);
  g.NoLine();
  g.BeginFill(Style::WHITE, 0.3);
  g.DrawRect(-H + 8, -H + 2, S - 16, 2.5);
  g.EndFill();
  return clip;
}

display::ClipPtr MakeCrane()
{
  auto clip = std::make_shared<display::Clip>();
  clip->name = "aCrane";
  // The hangers from the wheels down to the cabin, behind it.
  auto hangers = ScreenArt::NewShape("hangers");
  auto& h = hangers->graphics;
  h.LineStyle(1.5, Style::OutlineOf(CRANE));
  h.BeginFill(Style::Darker(CRANE, 0.15));
  for (double x : {-44.0, 14.0})
    h.DrawPolygon({{x, -48}, {x + 30, -48}, {x + 28, -14}, {x + 2, -14}});
  h.EndFill();
  clip->AddChild(hangers);
  auto s = ScreenArt::NewShape("cabin");
  auto& g = s->graphics;
  const std::vector<display::Point> outline{{-46, -14}, {30, -14}, {36, -24}, {48, -24}, {50, -4}, {50, 18},
                                            {20, 18}, {12, 26}, {-12, 26}, {-20, 18}, {-50, 18}, {-50, -6}};
  g.LineStyle(2, Style::OutlineOf(CRANE));
  g.BeginFill(Style::TopLit(-24, 26, CRANE, PAINT_LIT));
  g.DrawPolygon(outline);
  g.EndFill();
  // The driver's window in the cab, hazard stripes along the bottom, the sheave for the rope.
  g.LineStyle(1.5, Style::OutlineOf(CRANE));
  g.BeginFill(Style::Lighter(Style::SKY_BOTTOM, 0.2), 0.95);
  g.DrawPolygon({{33, -19}, {46, -19}, {47, -6}, {28, -6}});
  g.EndFill();
  g.NoLine();
  g.BeginFill(Style::INK, 0.85);
  for (double x = -46; x < 46; x += 12)
    g.DrawPolygon({{x, 18}, {x + 6, 18}, {x + 10, 12}, {x + 4, 12}});
  g.EndFill();
  g.LineStyle(1.2, Style::OutlineOf(CRANE), 0.7);
  g.MoveTo(-44, 4);
  g.LineTo(26, 4);
  for (double x : {-40.0, -20.0, 0.0, 20.0})
    Style::Bolt(g, x, -8);
  g.LineStyle(1.5, Style::STEEL_DARK);
  g.BeginFill(display::Paint::Radial({0, 14}, 9, {{0, Style::WHITE}, {0.5, Style::STEEL}, {1, Style::STEEL_DARK}}, {-3, -3}));
  g.DrawCircle(0, 14, 8);
  g.EndFill();
  g.NoLine();
  g.BeginFill(Style::INK);
  g.DrawCircle(0, 14, 2.5);
  g.EndFill();
  g.NoLine();
  g.BeginFill(Style::WHITE, 0.35);
  g.DrawRoundRect(-44, -12, 70, 3, 1.5);
  g.EndFill();
  clip->AddChild(s);
  const double wheelX[] = {-38, 38, -20, 20};
  for (int i = 0; i < 4; ++i) {
    auto wheel = MakeWheel();
    wheel->name = "wheelIn" + std::to_string(i + 1);
    wheel->x = wheelX[i];
    wheel->y = -45;
    clip->AddChild(wheel);
  }
  return clip;
}

display::ClipPtr MakeRailEnd()
{
  auto clip = std::make_shared<display::Clip>();
  clip->name = "aRailEnd";
  auto s = ScreenArt::NewShape("block");
  auto& g = s->graphics;
  g.LineStyle(1.5, Style::INK);
  g.BeginFill(Style::TopLit(-12, 12, Style::STEEL_DARK, PAINT_LIT));
  g.DrawPolygon({{-18, -12}, {18, -12}, {18, 12}, {-18, 12}});
  g.EndFill();
  g.NoLine();
  g.BeginFill(Style::YELLOW);
  for (double x = -16; x < 14; x += 8)
    g.DrawPolygon({{x, 12}, {x + 4, 12}, {x + 8, 6}, {x + 4, 6}});
  g.EndFill();
  clip->AddChild(s);
  auto wheel = MakeWheel();
  wheel->name = "wheel";
  clip->AddChild(wheel);
  return clip;
}

constexpr int MAGNET_ON = 1, MAGNET_WORK = 11, MAGNET_WORK_END = 40, MAGNET_OFF = 41, MAGNET_REST = 61;

display::ClipPtr MakeMagnet()
{
  auto clip = std::make_shared<display::Clip>(MAGNET_REST);
  clip->name = "aMagnet";
  clip->AddLabel(MAGNET_ON, "on");
  clip->AddLabel(MAGNET_WORK, "work");
  clip->AddLabel(MAGNET_OFF, "off");
  auto s = ScreenArt::NewShape("magnet");
  auto& g = s->graphics;
  // The ring the rope ends in, the housing, the pole face.
  g.LineStyle(3, Style::STEEL_DARK);
  g.DrawCircle(0, -12, 4);
  g.LineStyle(2, Style::INK);
  g.BeginFill(Style::TopLit(-12, 6, 0x4A5366, PAINT_LIT));
  g.DrawPolygon({{-8, -12}, {8, -12}, {26, -6}, {28, 4}, {-28, 4}, {-26, -6}});
  g.EndFill();
  g.BeginFill(display::Paint::Linear({0, 4}, {0, 12}, {{0, Style::STEEL}, {1, Style::STEEL_DARK}}));
  g.DrawPolygon({{-28, 4}, {28, 4}, {28, 8}, {24, 12}, {-24, 12}, {-28, 8}});
  g.EndFill();
  g.NoLine();
  g.BeginFill(Style::YELLOW);
  for (double x = -22; x < 20; x += 10)
    g.DrawPolygon({{x, -2}, {x + 5, -2}, {x + 8, -6}, {x + 3, -6}});
  g.EndFill();
  for (double x : {-18.0, 18.0})
    Style::Bolt(g, x, 0.5, 1.6);
  clip->Place(s, 1, MAGNET_REST);
  // The coil's light: dark at rest, lit while the magnet holds.
  auto lamp = ScreenArt::NewShape("lamp");
  lamp->graphics.NoLine();
  lamp->graphics.BeginFill(FIELD);
  lamp->graphics.DrawRoundRect(-5, -9, 10, 5, 2);
  lamp->graphics.EndFill();
  auto l = clip->Place(lamp, 1, MAGNET_REST);
  // The field under the pole face: arcs that pulse while it works.
  auto field = ScreenArt::NewShape("field");
  auto& f = field->graphics;
  f.LineStyle(2, FIELD, 0.9);
  for (int i = 0; i < 3; ++i) {
    const double r = 14 + i * 7, y = 10;
    f.MoveTo(-r, y);
    f.CurveTo(0, y + r * 0.7, r, y);
  }
  f.NoLine();
  f.BeginFill(FIELD, 0.35);
  f.DrawRoundRect(-26, 10, 52, 4, 2);
  f.EndFill();
  auto fl = clip->Place(field, 1, MAGNET_REST);
  auto pose = [](double alpha, double scale = 1) {
    display::Pose p;
    p.alpha = alpha;
    p.scaleX = p.scaleY = scale;
    return p;
  };
  clip->Key(l.get(), MAGNET_ON, pose(0.1));
  clip->Key(l.get(), MAGNET_WORK, pose(1));
  clip->Key(l.get(), MAGNET_OFF, pose(1));
  clip->Key(l.get(), MAGNET_REST, pose(0.1));
  clip->Key(fl.get(), MAGNET_ON, pose(0, 0.6));
  clip->Key(fl.get(), MAGNET_WORK, pose(0.9, 1));
  clip->Key(fl.get(), (MAGNET_WORK + MAGNET_WORK_END) / 2, pose(0.35, 1.12));
  clip->Key(fl.get(), MAGNET_WORK_END, pose(0.9, 1));
  clip->Key(fl.get(), MAGNET_OFF, pose(0.9, 1));
  clip->Key(fl.get(), MAGNET_REST - 6, pose(0, 0.6));
  clip->Key(fl.get(), MAGNET_REST, pose(0, 0.6));
  display::Clip* self = clip.get();
  clip->AddFrameScript(MAGNET_WORK_END, [self] { self->GotoAndPlay(MAGNET_WORK); });
  clip->AddFrameScript(MAGNET_REST, [self] { self->Stop(); });
  clip->GotoAndStop(MAGNET_REST);
  return clip;
}

} // namespace

void RegisterHarbourSymbols(SymbolLibrary& library)
{
  Register(library, "aSteelBox", MakeSteelBox);
  Register(library, "aCrane", MakeCrane);
  Register(library, "aRailEnd", MakeRailEnd);
  Register(library, "aMagnet", MakeMagnet);
}

} // namespace artwork
