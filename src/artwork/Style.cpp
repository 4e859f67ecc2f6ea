/*
 * Supplies the colour blending, gradients and small drawn parts that the symbol makers share.
 * Every tint, shade and outline colour comes down to Mix, and the lit gradients are built from
 * those colours. The drawing helpers open and close their own fills but also change the line style
 * of the graphics they are given, so a caller that wants an outline afterwards must set it again.
 */
#include "artwork/Style.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace artwork {

namespace {

std::vector<display::GradientStop> LitStops(std::uint32_t fill, const Style::Lighting& lit)
{
  return {{0, Style::Lighter(fill, lit.light)}, {lit.middle, fill}, {1, Style::Darker(fill, lit.dark)}};
}

// A round steel head of radius r with its glint (radius `glint`) up and left by `in`.
void SteelHead(display::Graphics& g, double x, double y, double r, double in, double glint)
{
  g.NoLine();
  g.BeginFill(Style::STEEL_DARK);
  g.DrawCircle(x, y, r);
  g.EndFill();
  g.BeginFill(Style::WHITE, 0.6);
  g.DrawCircle(x - in, y - in, glint);
  g.EndFill();
}

} // namespace

std::uint32_t Style::Mix(std::uint32_t a, std::uint32_t b, double t)
{
  // With t held to 0..1, each channel stays within 0..255 and cannot spill into its neighbour when
  // shifted back. For example, red 255 blended 0.6 of the way to 42 is 127.2, rounded to 127.
  t = std::clamp(t, 0.0, 1.0);
  auto channel = [&](int shift) {
    const double ca = (a >> shift) & 255, cb = (b >> shift) & 255;
    return static_cast<std::uint32_t>(std::lround(ca + (cb - ca) * t)) << shift;
  };
  return channel(16) | channel(8) | channel(0);
}

void Style::SoftShadow(display::Graphics& g, const display::Rect& r, double radius, double offset, double alpha)
{
  g.NoLine();
  constexpr int LAYERS = 4;
  // The layers run from the widest (6 px larger on each side) to the narrowest (1.5 px). Each
  // needs its own fill so that they add up: at alpha 0.28 each has 0.07, and the middle, covered
  // four times, reaches about 0.25 while the rim stays faint.
  for (int i = LAYERS; i >= 1; --i) {
    const double grow = i * 1.5;
    g.BeginFill(SHADOW, alpha / LAYERS);
    g.DrawRoundRect(r.x - grow + offset * 0.3, r.y - grow + offset, r.width + 2 * grow, r.height + 2 * grow,
                    radius + grow);
    g.EndFill();
  }
}

void Style::GlossyHighlight(display::Graphics& g, const display::Rect& r, double radius, double alpha)
{
  // The gloss is inset by 8% of the shorter side but at least 2 px, so a rect no wider than 4 px
  // has no room for it and gets none.
  const double inset = std::max(2.0, std::min(r.width, r.height) * 0.08);
  const display::Rect gloss{r.x + inset, r.y + inset * 0.7, r.width - 2 * inset, r.height * 0.42};
  if (gloss.IsEmpty())
    return;
  g.NoLine();
  g.BeginFill(display::Paint::Linear({0, gloss.y}, {0, gloss.Bottom()},
                                     {{0, WHITE, alpha}, {1, WHITE, alpha * 0.15}}));
  g.DrawRoundRect(gloss.x, gloss.y, gloss.width, gloss.height, std::max(radius - inset, 1.0));
  g.EndFill();
}

void Style::GlossyRoundRect(display::Graphics& g, const display::Rect& r, double radius, std::uint32_t fill,
                            bool outline)
{
  if (outline)
    g.LineStyle(OUTLINE, OutlineOf(fill));
  else
    g.NoLine();
  g.BeginFill(TopLit(r.y, r.Bottom(), fill, {0.25, 0.55, 0.18}));
  g.DrawRoundRect(r.x, r.y, r.width, r.height, radius);
  g.EndFill();
  GlossyHighlight(g, r, radius);
}

void Style::GlossyCircle(display::Graphics& g, double cx, double cy, double radius, std::uint32_t fill, bool outline)
{
  // The outline is 9% of the radius, with a floor of 1.5 px that holds up to a radius of about
  // 16.7.
  if (outline)
    g.LineStyle(std::max(1.5, radius * 0.09), OutlineOf(fill));
  else
    g.NoLine();
  g.BeginFill(display::Paint::Radial({cx, cy}, radius,
                                     {{0, Lighter(fill, 0.35), 1}, {0.6, fill, 1}, {1, Darker(fill, 0.25), 1}},
                                     {cx - radius * 0.35, cy - radius * 0.4}));
  g.DrawCircle(cx, cy, radius);
  g.EndFill();
  g.NoLine();
  g.BeginFill(WHITE, 0.55);
  g.DrawEllipse(cx - radius * 0.55, cy - radius * 0.7, radius * 0.6, radius * 0.38);
  g.EndFill();
}

display::TextFormat Style::Label(double size, std::uint32_t color, display::TextFormat::Align align)
{
  display::TextFormat f;
  f.size = size;
  f.color = color;
  f.bold = true;
  f.align = align;
  // The outline grows with the text, 3 px at size 25, and stays at 1.5 px below size 12.5.
  f.outlineWidth = std::max(1.5, size * 0.12);
  f.outlineColor = INK;
  return f;
}

display::Paint Style::TopLit(double y0, double y1, std::uint32_t fill, const Lighting& lit)
{
  // Both ends share x = 0, so the colour varies only with y and the shape may lie anywhere across.
  return display::Paint::Linear({0, y0}, {0, y1}, LitStops(fill, lit));
}

display::Paint Style::SideLit(double x0, double x1, std::uint32_t fill, const Lighting& lit)
{
  return display::Paint::Linear({x0, 0}, {x1, 0}, LitStops(fill, lit));
}

display::Paint Style::Shade(display::Point from, display::Point to, std::uint32_t fill, double light, double dark)
{
  return display::Paint::Linear(from, to, {{0, Lighter(fill, light)}, {1, Darker(fill, dark)}});
}

void Style::Bolt(display::Graphics& g, double x, double y, double r)
{
  // Offset and glint scale with the head: 0.54 and 0.72 px at the default radius of 1.8.
  SteelHead(g, x, y, r, r * 0.3, r * 0.4);
}

void Style::Nail(display::Graphics& g, double x, double y, double r)
{
  SteelHead(g, x, y, r, 0.5, 0.7);
}

void Style::Hub(display::Graphics& g, double x, double y, double r, double bolt)
{
  g.LineStyle(1.5, SHADOW);
  g.BeginFill(0x3A3442);
  g.DrawCircle(x, y, r);
  g.EndFill();
  Bolt(g, x, y, bolt);
}

} // namespace artwork
