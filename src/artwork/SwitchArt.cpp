/*
 * Draws the lever, presser, platform and wheeled cabin symbols and registers a maker for each.
 * Most are single still shapes, but the wheel is a timeline with a resting frame and a rolling
 * loop, steered by its own frame scripts. The cabin and the outer wheel bracket each embed fresh
 * wheels from the same maker, so every wheel has its own playhead, starts at rest and must be set
 * rolling by itself.
 */
#include "artwork/SwitchArt.h"

#include "artwork/AllSymbols.h"
#include "artwork/Style.h"
#include "artwork/SymbolLibrary.h"
#include "artwork/ScreenArt.h"
#include "display/Shape.h"

#include <cmath>
#include <numbers>

namespace artwork {

namespace {

// Frame 1 is the wheel at rest; frames 2 to 13 are the 12-frame rolling loop.
constexpr int WHEEL_STOP = 1, WHEEL_FIRST = 2, WHEEL_LAST = 13;

void Rivets(display::Graphics& g, double x0, double x1, double y, double spacing)
{
  // The 0.01 keeps the last nail when repeated adding overshoots x1 by a rounding error. Equal
  // ends give exactly one nail, and spacing must be positive or the loop never ends.
  for (double x = x0; x <= x1 + 0.01; x += spacing)
    Style::Nail(g, x, y);
}

} // namespace

display::ClipPtr MakeLever()
{
  display::ShapePtr s;
  auto clip = ScreenArt::ShapeClip("aLever", s, "lever");
  auto& g = s->graphics;
  // Hub disc under the hinge.
  Style::GlossyCircle(g, -0.1, 3.7, 5.7, Style::STEEL);
  // The handle, tapering up to the knob.
  g.LineStyle(1.2, Style::WOOD_DARK);
  g.BeginFill(display::Paint::Linear({-2.3, 0}, {2.2, 0}, {{0, Style::Lighter(Style::WOOD, 0.3)}, {1, Style::WOOD_DARK}}));
  // The handle stops at y = -20.8, just inside the knob, whose lower edge is at -20.3, so drawing
  // the knob next hides the joint. The hinge is the origin, so turning the clip swings the handle
  // about the bolt.
  g.DrawPolygon({{-1.45, -1.75}, {1.55, -1.95}, {2.2, -20.8}, {-2.3, -20.8}});
  g.EndFill();
  Style::GlossyCircle(g, -0.1, -24.5, 4.2, Style::RED);
  // The bolt of the hinge.
  g.LineStyle(1, Style::STEEL_DARK);
  g.BeginFill(Style::Lighter(Style::STEEL, 0.3));
  g.DrawCircle(0, 0, 1.8);
  g.EndFill();
  return clip;
}

display::ClipPtr MakeLeverBase()
{
  display::ShapePtr s;
  auto clip = ScreenArt::ShapeClip("aLeverBase", s, "base");
  auto& g = s->graphics;
  g.LineStyle(1.5, Style::STEEL_DARK);
  g.BeginFill(display::Paint::Linear({0, 0}, {0, 12}, {{0, Style::Lighter(Style::STEEL, 0.3)}, {1, Style::STEEL_DARK}}));
  g.DrawPolygon({{-10, 0}, {10, 0}, {15, 12}, {-15, 12}});
  g.EndFill();
  Rivets(g, -9, 9, 7, 9);
  return clip;
}

display::ClipPtr MakePresser()
{
  display::ShapePtr s;
  auto clip = ScreenArt::ShapeClip("aPresser", s, "plate");
  auto& g = s->graphics;
  g.LineStyle(1.5, Style::OutlineOf(Style::YELLOW));
  g.BeginFill(display::Paint::Linear({0, -6}, {0, 6}, {{0, Style::Lighter(Style::YELLOW, 0.4)}, {1, Style::ORANGE}}));
  g.DrawPolygon({{12, -6.1}, {16.15, -4.35}, {18, -0.1}, {18, 5.9}, {-18, 5.9}, {-18, -0.1}, {-15.95, -4.5}, {-12, -6.1}});
  g.EndFill();
  g.NoLine();
  g.BeginFill(Style::RED);
  g.DrawRoundRect(-8, -5, 16, 4, 2);
  g.EndFill();
  g.BeginFill(Style::WHITE, 0.5);
  g.DrawRoundRect(-13, -4.6, 4, 1.6, 0.8);
  g.DrawRoundRect(9, -4.6, 4, 1.6, 0.8);
  g.EndFill();
  g.BeginFill(Style::INK, 0.7);
  // Five slanted stripes start at -15, -9, -3, 3 and 9, and the last one ends at 14.5. One more at
  // 15 would reach 20.5, past the plate's edge at 18.
  for (double x = -15; x < 15; x += 6)
    g.DrawPolygon({{x, 5.9}, {x + 3, 1}, {x + 5.5, 1}, {x + 2.5, 5.9}});
  g.EndFill();
  return clip;
}

display::ClipPtr MakePresserBase()
{
  display::ShapePtr s;
  auto clip = ScreenArt::ShapeClip("aPresserBase", s, "housing");
  auto& g = s->graphics;
  g.LineStyle(1.5, Style::STEEL_DARK);
  g.BeginFill(Style::Darker(Style::STEEL, 0.35));
  g.DrawRoundRect(-20, -2, 40, 16, 3);
  g.EndFill();
  g.BeginFill(display::Paint::Linear({0, 0}, {0, 18}, {{0, Style::Lighter(Style::STEEL, 0.3)}, {1, Style::STEEL_DARK}}));
  // The foot overlaps the housing by 2 px, from y = 12 to 14, and covers its rounded lower
  // corners.
  g.DrawRoundRect(-22, 12, 44, 6, 2);
  g.EndFill();
  Rivets(g, -16, 16, 15, 8);
  return clip;
}

display::ClipPtr MakePlatform(double w, double h)
{
  display::ShapePtr s;
  auto clip = ScreenArt::ShapeClip("aPlatform", s, "plank");
  auto& g = s->graphics;
  g.LineStyle(2, Style::STEEL_DARK);
  g.BeginFill(Style::TopLit(-h / 2, h / 2, Style::STEEL, {0.35, 0.5, 0.2}));
  g.DrawRoundRect(-w / 2, -h / 2, w, h, 4);
  g.EndFill();
  g.NoLine();
  g.BeginFill(Style::YELLOW);
  g.DrawRect(-w / 2 + 2, -h / 2 + 1.5, w - 4, 3);
  g.EndFill();
  // The spacing divides the span between the end nails into whole gaps of at least 18 px, so that
  // a nail lands on both ends: for w = 120, 104 / 5 = 20.8 gives six nails. The inner max prevents
  // division by zero when w is under 34, and the outer one keeps the step positive for very narrow
  // platforms.
  Rivets(g, -w / 2 + 8, w / 2 - 8, h / 4, std::max(12.0, (w - 16) / std::max(1.0, std::floor((w - 16) / 18))));
  return clip;
}

display::ClipPtr MakeWheel()
{
  constexpr double R = 9;
  auto clip = std::make_shared<display::Clip>(WHEEL_LAST);
  clip->name = "aWheel";
  clip->AddLabel(WHEEL_STOP, "stop");
  clip->AddLabel(WHEEL_FIRST, "rotate");
  auto tyre = ScreenArt::NewShape("tyre");
  tyre->graphics.LineStyle(1.5, Style::SHADOW);
  tyre->graphics.BeginFill(0x3A3442);
  tyre->graphics.DrawCircle(0, 0, R);
  tyre->graphics.EndFill();
  // The tyre gets no keys, as a plain disc looks the same at any angle; only the hub with its
  // spokes turns.
  clip->Place(tyre, 1, WHEEL_LAST);
  auto hub = ScreenArt::NewShape("hub");
  auto& g = hub->graphics;
  g.NoLine();
  g.BeginFill(Style::STEEL);
  g.DrawCircle(0, 0, R - 3);
  g.EndFill();
  g.LineStyle(1.6, Style::STEEL_DARK);
  for (int i = 0; i < 3; ++i) {
    const double a = i * 2 * std::numbers::pi / 3;
    g.MoveTo(0, 0);
    g.LineTo((R - 3) * std::cos(a), (R - 3) * std::sin(a));
  }
  g.NoLine();
  g.BeginFill(Style::RED);
  g.DrawCircle(0, 0, 2);
  g.EndFill();
  auto h = clip->Place(hub, 1, WHEEL_LAST);
  // Spokes 120° apart: one loop turns a third of a turn, so it joins up.
  display::Pose from, to;
  // The last key is 120 × 11 / 12 = 110°, which is 10° a frame. Going back to the first rolling
  // frame supplies the final 10°, since the spokes look the same after 120°.
  to.rotation = 120.0 * (WHEEL_LAST - WHEEL_FIRST) / (WHEEL_LAST - WHEEL_FIRST + 1);
  clip->Key(h.get(), WHEEL_STOP, from, false);
  clip->Key(h.get(), WHEEL_FIRST, from);
  clip->Key(h.get(), WHEEL_LAST, to);
  display::Clip* self = clip.get();
  clip->AddFrameScript(WHEEL_STOP, [self] { self->Stop(); });
  // Jumps to frame 2, not frame 1, because the script on frame 1 would stop the wheel after a
  // single loop.
  clip->AddFrameScript(WHEEL_LAST, [self] { self->GotoAndPlay(WHEEL_FIRST); });
  clip->GotoAndStop(WHEEL_STOP);
  return clip;
}

display::ClipPtr MakeCabine()
{
  auto clip = std::make_shared<display::Clip>();
  clip->name = "aCabine";
  auto s = ScreenArt::NewShape("cabin");
  auto& g = s->graphics;
  g.LineStyle(2, Style::OutlineOf(Style::BLUE));
  g.BeginFill(Style::Shade({0, -22}, {0, 14}, Style::BLUE, 0.3, 0.1));
  g.DrawRoundRect(-50, -22, 100, 36, 6);
  g.EndFill();
  g.LineStyle(1.5, Style::OutlineOf(Style::BLUE));
  g.BeginFill(Style::Lighter(Style::SKY_BOTTOM, 0.2), 0.9);
  // Three windows 24 px wide with 6 px gaps span -42 to 42, centred on the body.
  for (double x : {-42.0, -12.0, 18.0})
    g.DrawRoundRect(x, -17, 24, 14, 3);
  g.EndFill();
  g.LineStyle(2, Style::STEEL_DARK);
  g.BeginFill(Style::STEEL);
  g.DrawRoundRect(-52, 10, 104, 6, 2);
  g.EndFill();
  clip->AddChild(s);
  for (int i = 0; i < 2; ++i) {
    auto wheel = MakeWheel();
    // The new name replaces the one MakeWheel gave, so that the two wheels can be told apart
    // within the cabin.
    wheel->name = i == 0 ? "wheelIn1" : "wheelIn2";
    wheel->x = i == 0 ? -30 : 30;
    wheel->y = 14;
    clip->AddChild(wheel);
  }
  return clip;
}

display::ClipPtr MakeWheelOut()
{
  auto clip = std::make_shared<display::Clip>();
  clip->name = "aWheelOut";
  auto s = ScreenArt::NewShape("bracket");
  auto& g = s->graphics;
  g.LineStyle(1.5, Style::STEEL_DARK);
  g.BeginFill(Style::STEEL);
  g.DrawPolygon({{-4, 0}, {4, 0}, {7, -16}, {-7, -16}});
  g.EndFill();
  // Equal ends ask for a single nail. At y = -12 it sits just above the wheel, which is added
  // later and covers the bracket up to about y = -9.
  Rivets(g, 0, 0, -12, 10);
  clip->AddChild(s);
  auto wheel = MakeWheel();
  wheel->name = "wheel";
  clip->AddChild(wheel);
  return clip;
}

void RegisterSwitchSymbols(SymbolLibrary& library)
{
  Register(library, "aLever", MakeLever);
  Register(library, "aLeverBase", MakeLeverBase);
  Register(library, "aPresser", MakePresser);
  Register(library, "aPresserBase", MakePresserBase);
  // MakePlatform needs a size, so the symbol is registered through a lambda that fixes it at 120
  // by 16 px.
  Register(library, "aPlatform", [] { return MakePlatform(120, 16); });
  Register(library, "aCabine", MakeCabine);
  Register(library, "aWheel", MakeWheel);
  Register(library, "aWheelOut", MakeWheelOut);
}

} // namespace artwork
