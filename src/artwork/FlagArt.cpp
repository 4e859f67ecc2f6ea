/*
 * Builds two clips of a flag on a pole and registers them by symbol name. Small helpers draw parts
 * around the pole's axis at x = 0; the two makers place each part on a range of frames and key its
 * pose, with the frames between keys tweened. Labels drive each clip: it rests on frame 1, and
 * playing on from another label runs one stretch of the timeline until a frame script stops it.
 */
#include "artwork/FlagArt.h"

#include "artwork/AllSymbols.h"
#include "artwork/Style.h"
#include "artwork/SymbolLibrary.h"
#include "artwork/ScreenArt.h"
#include "display/Shape.h"

#include <cmath>

namespace artwork {

namespace {

constexpr double FOOT = 14; // the ground, below the origin

// Scaling works about the part's own origin. The flags have theirs on the pole's axis, so they can
// grow or shrink without leaving the pole.
display::Pose At(double x, double y, double alpha = 1, double sx = 1, double sy = 1)
{
  display::Pose p;
  p.x = x;
  p.y = y;
  p.alpha = alpha;
  p.scaleX = sx;
  p.scaleY = sy;
  return p;
}

// A pole from the foot up to `top`, with a knob and a small mound at its foot.
display::ShapePtr Pole(double top, std::uint32_t colour, std::uint32_t knob)
{
  auto s = ScreenArt::NewShape("pole");
  auto& g = s->graphics;
  g.LineStyle(1.5, Style::OutlineOf(Style::GRASS));
  g.BeginFill(Style::GRASS_DARK);
  // The mound is drawn first, so the pole covers its middle and seems to stand in it.
  g.MoveTo(-9, FOOT);
  g.CurveTo(0, FOOT - 8, 9, FOOT);
  g.ClosePath();
  g.EndFill();
  g.LineStyle(1.5, Style::OutlineOf(colour));
  g.BeginFill(Style::Shade({-2, 0}, {2, 0}, colour, 0.4, 0.2));
  // `top` must lie above FOOT, so that the height stays positive: -44 gives a pole 58 px tall, -62
  // one of 76.
  g.DrawRoundRect(-2, top, 4, FOOT - top, 2);
  g.EndFill();
  Style::GlossyCircle(g, 0, top - 1, 3.6, knob);
  return s;
}

// A pennant hanging from the pole's right side, its top edge at y = 0.
display::ShapePtr Pennant(const char* name, std::uint32_t fill)
{
  auto s = ScreenArt::NewShape(name);
  auto& g = s->graphics;
  g.LineStyle(1.5, Style::OutlineOf(fill));
  g.BeginFill(Style::Shade({0, 0}, {0, 16}, fill, 0.25, 0.1));
  // x = 2 is the right edge of the 4 px wide pole.
  g.MoveTo(2, 0);
  g.CurveTo(12, -2, 22, 3);
  g.LineTo(26, 7);
  g.CurveTo(14, 9, 2, 15);
  g.ClosePath();
  g.EndFill();
  g.NoLine();
  g.BeginFill(Style::WHITE, 0.8);
  // A star on the pennant.
  g.DrawCircle(11, 7, 2.6);
  g.EndFill();
  return s;
}

// A checkered flag, 30 × 20, its top-left corner at the pole.
display::ShapePtr Chequers(const char* name)
{
  auto s = ScreenArt::NewShape(name);
  auto& g = s->graphics;
  const double w = 30, h = 20, cell = 5;
  g.LineStyle(1.5, Style::INK);
  g.BeginFill(Style::WHITE);
  g.MoveTo(2, 0);
  g.CurveTo(2 + w / 2, -3, 2 + w, 0);
  g.LineTo(2 + w, h);
  g.CurveTo(2 + w / 2, h - 3, 2, h);
  g.ClosePath();
  g.EndFill();
  g.NoLine();
  g.BeginFill(Style::INK);
  for (int row = 0; row < 4; ++row)
    for (int col = 0; col < 6; ++col)
      if ((row + col) % 2 == 0) {
        // Six columns and four rows of 5 px cells fill the 30 × 20 cloth. The top row starts 0.6
        // px lower and is 0.6 px shorter, so it still ends where the second row begins: 0.6 + 4.4
        // = 5.
        const double x = 2 + col * cell, y = row * cell;
        g.DrawRect(x, y + (row == 0 ? 0.6 : 0), cell, cell - (row == 0 ? 0.6 : 0));
      }
  g.EndFill();
  return s;
}

// Flames licking up a pole, about 20 px tall, base at y = 0.
display::ShapePtr Flames(const char* name, double size)
{
  auto s = ScreenArt::NewShape(name);
  auto& g = s->graphics;
  const std::uint32_t colours[3] = {0xFF5A1F, Style::ORANGE, Style::YELLOW};
  for (int i = 0; i < 3; ++i) {
    // Each inner flame is smaller and painted over the one before: size 1 gives factors 1, 0.72
    // and 0.44. All three share the base line y = 0, so the hot core sits at the bottom.
    const double k = size * (1 - i * 0.28);
    g.NoLine();
    g.BeginFill(colours[i], 0.95);
    g.MoveTo(-7 * k, 0);
    g.CurveTo(-9 * k, -10 * k, -2 * k, -14 * k);
    g.CurveTo(-3 * k, -20 * k, 2 * k, -26 * k);
    g.CurveTo(4 * k, -16 * k, 8 * k, -12 * k);
    g.CurveTo(10 * k, -5 * k, 7 * k, 0);
    g.ClosePath();
    g.EndFill();
  }
  return s;
}

void StopOn(display::Clip& clip, int frame)
{
  // A plain pointer, because the clip keeps the script: an owning pointer here would make the clip
  // keep itself alive. The script must not be run after the clip is gone.
  display::Clip* self = &clip;
  clip.AddFrameScript(frame, [self] { self->Stop(); });
}

} // namespace

// The grey and the green pennant are separate parts, on frame 1 and on frames 2-20, so the colour
// switches at once while only the green one rises.
display::ClipPtr MakeCheckPoint()
{
  constexpr double TOP = -44;
  auto clip = std::make_shared<display::Clip>(20);
  clip->name = "aCheckPoint";
  clip->mouseChildren = false;
  clip->AddLabel(1, "Off");
  clip->AddLabel(2, "on");
  clip->Place(Pole(TOP, Style::STEEL, Style::RED), 1, 20);
  auto off = clip->Place(Pennant("flagOff", 0xB9B4C4), 1, 1);
  clip->Key(off.get(), 1, At(0, FOOT - 17));
  auto onFlag = Pennant("flagOn", Style::GREEN);
  // Read once, while the clip is built; changing the setting later does not redraw a clip that
  // already exists.
  if (Style::shapes) {
    // A raised checkpoint carries a tick, so green against grey is not all there is to it.
    auto& t = onFlag->graphics;
    // The same stroke twice: 3.2 px of ink under 1.6 px of white leaves a dark rim of 0.8 px on
    // each side.
    t.LineStyle(3.2, Style::INK);
    t.MoveTo(6, 7.5);
    t.LineTo(10, 11);
    t.LineTo(17, 3);
    t.LineStyle(1.6, Style::WHITE);
    t.MoveTo(6, 7.5);
    t.LineTo(10, 11);
    t.LineTo(17, 3);
    t.NoLine();
  }
  auto on = clip->Place(onFlag, 2, 20);
  clip->Key(on.get(), 2, At(0, FOOT - 19, 1, 0.9, 0.9));
  // Slightly oversized on 17, then back to normal size on 20, which gives the arrival a small
  // bounce.
  clip->Key(on.get(), 17, At(0, TOP + 3, 1, 1.08, 1.08));
  clip->Key(on.get(), 20, At(0, TOP + 2));
  auto glow = ScreenArt::NewShape("glow");
  glow->graphics.NoLine();
  // Centred on the middle of the pennant in the pennant's own coordinates, so the same TOP offsets
  // keep glow and flag together. It is brightest on 17, as the flag arrives.
  glow->graphics.BeginFill(display::Paint::Radial({12, 6}, 22, {{0, Style::YELLOW, 0.6}, {1, Style::YELLOW, 0}}));
  glow->graphics.DrawCircle(12, 6, 22);
  glow->graphics.EndFill();
  auto g = clip->Place(glow, 15, 20);
  clip->Key(g.get(), 15, At(0, TOP + 3, 0));
  clip->Key(g.get(), 17, At(0, TOP + 3, 1));
  clip->Key(g.get(), 20, At(0, TOP + 2, 0));
  StopOn(*clip, 1);
  // Holds the raised flag; frame 1 has its own stop, so the clip rests there until it is sent on.
  StopOn(*clip, 20);
  clip->GotoAndStop(1);
  return clip;
}

// Two stretches share one timeline, the rise ending on RAISED and the fire starting on the very
// next frame. Times of the fire are written relative to BURN or LAST, so the parts overlap in the
// intended order.
display::ClipPtr MakeExit()
{
  constexpr double TOP = -62;
  constexpr int RAISED = 20, BURN = 21, LAST = 36;
  auto clip = std::make_shared<display::Clip>(LAST);
  clip->name = "aExit";
  clip->mouseChildren = false;
  clip->AddLabel(1, "Off");
  clip->AddLabel(2, "up");
  clip->AddLabel(BURN, "burn");
  clip->Place(Pole(TOP, Style::WOOD, Style::GOLD), 1, BURN + 5);

  auto flag = clip->Place(Chequers("flag"), 1, BURN + 3);
  clip->Key(flag.get(), 1, At(0, FOOT - 24));
  // Repeats the pose of frame 1, so the rise starts from the foot on frame 2 instead of being
  // already under way there.
  clip->Key(flag.get(), 2, At(0, FOOT - 24));
  clip->Key(flag.get(), 17, At(0, TOP + 1, 1, 1.05, 1.05));
  clip->Key(flag.get(), RAISED, At(0, TOP + 2));
  // Holds the raised pose for one more frame; without this key the fade towards BURN + 3 would
  // start from RAISED.
  clip->Key(flag.get(), BURN, At(0, TOP + 2));
  clip->Key(flag.get(), BURN + 3, At(0, TOP + 2, 0, 0.6, 0.4));

  // Confetti as the flag reaches the top.
  auto confetti = ScreenArt::NewShape("confetti");
  const std::uint32_t colours[5] = {Style::RED, Style::YELLOW, Style::GREEN, Style::BLUE, Style::PURPLE};
  for (int i = 0; i < 14; ++i) {
    // Steps of 2.399 radians, about 137.5 degrees, spread the pieces around without lining them
    // up. The distances differ for all 14 pieces and run from 10 to 27: i = 3 gives 10 + 21 % 18 =
    // 13.
    const double a = i * 2.399, d = 10 + (i * 7) % 18;
    confetti->graphics.NoLine();
    confetti->graphics.BeginFill(colours[i % 5]);
    confetti->graphics.DrawRect(16 + d * std::cos(a), 10 + d * std::sin(a), 3, 2);
    confetti->graphics.EndFill();
  }
  auto c = clip->Place(confetti, 16, RAISED);
  clip->Key(c.get(), 16, At(0, TOP + 2, 1, 0.4, 0.4));
  clip->Key(c.get(), RAISED, At(0, TOP - 4, 0, 1.3, 1.3));

  auto charred = ScreenArt::NewShape("charred");
  charred->graphics.LineStyle(1.5, Style::SHADOW);
  charred->graphics.BeginFill(0x3B302C);
  // Starts 8 px below the old top and still ends at FOOT: -54 + 68 = 14. The pole has burnt
  // shorter, and the two puffs sit above the stump.
  charred->graphics.DrawRoundRect(-2, TOP + 8, 4, FOOT - TOP - 8, 2);
  charred->graphics.EndFill();
  charred->graphics.NoLine();
  charred->graphics.BeginFill(0x6D6963, 0.7);
  charred->graphics.DrawCircle(-1, TOP + 6, 2.5);
  charred->graphics.DrawCircle(2, TOP + 2, 1.8);
  charred->graphics.EndFill();
  auto ch = clip->Place(charred, BURN + 4, LAST);
  // Fades in from frame 25, while the whole pole stays until 26, so there is no frame without a
  // pole.
  clip->Key(ch.get(), BURN + 4, At(0, 0, 0));
  clip->Key(ch.get(), BURN + 7, At(0, 0, 1));

  auto fire = clip->Place(Flames("fire", 1.1), BURN, LAST - 4);
  // The fire starts at the middle of the flag, then moves left to the pole and down it, dying out
  // on frame 32. The last four frames show the charred pole alone.
  clip->Key(fire.get(), BURN, At(16, TOP + 18, 1, 0.5, 0.5));
  clip->Key(fire.get(), BURN + 3, At(12, TOP + 22, 1, 1.2, 1.25));
  clip->Key(fire.get(), BURN + 6, At(4, TOP + 30, 1, 0.95, 1.1));
  clip->Key(fire.get(), BURN + 9, At(1, TOP + 40, 1, 1.05, 0.9));
  clip->Key(fire.get(), LAST - 4, At(0, TOP + 50, 0, 0.4, 0.4));
  auto small = clip->Place(Flames("fire2", 0.6), BURN + 2, LAST - 6);
  clip->Key(small.get(), BURN + 2, At(26, TOP + 14, 1, 0.5, 0.5));
  clip->Key(small.get(), BURN + 6, At(-3, TOP + 26, 1, 1, 1.2));
  clip->Key(small.get(), LAST - 6, At(-2, TOP + 44, 0, 0.5, 0.5));

  StopOn(*clip, 1);
  // Needed between the stretches: without it the rise would run straight on into the fire.
  StopOn(*clip, RAISED);
  StopOn(*clip, LAST);
  clip->GotoAndStop(1);
  return clip;
}

void RegisterFlagSymbols(SymbolLibrary& library)
{
  Register(library, "aCheckPoint", MakeCheckPoint);
  Register(library, "aExit", MakeExit);
}

} // namespace artwork
