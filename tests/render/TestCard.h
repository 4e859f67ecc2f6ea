/*
 * Builds a 630 × 420 picture as a tree of display objects under a one-frame clip. The sky goes in
 * first as the background, and each further sample is drawn into its own named object and added on
 * top. Some samples are drawn at their final coordinates, while others are drawn around their own
 * origin and then moved by x and y, so both ways of positioning are used. The result is an
 * ordinary display object, so the function can be registered as a symbol factory.
 */
#pragma once
// The test card shows every drawing feature the renderer supports in one picture, so a change
// in the rasteriser shows up in a glance at its PNG (SymbolLibraryTest writes it).
#include "artwork/Style.h"
#include "display/Clip.h"
#include "display/Shape.h"
#include "display/TextField.h"

#include <cmath>
#include <cstdint>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

namespace testcard {

using artwork::Style;
using display::Paint;
using display::Point;
using display::Rect;

inline std::shared_ptr<display::Shape> NewShape(const std::string& name)
{
  auto s = std::make_shared<display::Shape>();
  s->name = name;
  return s;
}

// Walks round the centre in steps of 180° / points, taking the outer and inner radius in turn,
// which gives two corners per point. The start at -90° puts the first tip straight up, as y grows
// downwards. With centre (420, 140) and radii 34 and 15, the first corner is (420, 106) and the
// second, 36° on, about (428.8, 127.9).
inline void Star(display::Graphics& g, double cx, double cy, double outer, double inner, int points = 5)
{
  std::vector<Point> pts;
  for (int i = 0; i < points * 2; ++i) {
    const double r = (i % 2 == 0) ? outer : inner;
    const double a = -std::numbers::pi / 2 + i * std::numbers::pi / points;
    pts.push_back({cx + r * std::cos(a), cy + r * std::sin(a)});
  }
  g.DrawPolygon(pts);
}

inline display::DisplayPtr MakeTestCard()
{
  auto card = std::make_shared<display::Clip>(1);
  auto sky = NewShape("sky");
  sky->graphics.BeginFill(Paint::Linear({0, 0}, {0, 420}, {{0, Style::SKY_TOP, 1}, {1, Style::SKY_BOTTOM, 1}}));
  sky->graphics.DrawRect(0, 0, 630, 420);
  sky->graphics.EndFill();
  card->AddChild(sky);

  // Palette swatches along the top.
  auto swatches = NewShape("swatches");
  const std::uint32_t colors[] = {Style::RED,   Style::ORANGE, Style::YELLOW, Style::GREEN, Style::BLUE,
                                  Style::PURPLE, Style::GOLD,   Style::SILVER, Style::BALL,  Style::WATER};
  // The count must match the colour list. Swatches are 50 wide at a pitch of 60, so the last spans
  // 560 to 610 and stays on the card.
  for (int i = 0; i < 10; ++i) {
    swatches->graphics.LineStyle(2, Style::OutlineOf(colors[i]));
    swatches->graphics.BeginFill(colors[i]);
    swatches->graphics.DrawRoundRect(20 + i * 60, 16, 50, 34, 8);
    swatches->graphics.EndFill();
  }
  card->AddChild(swatches);

  // Ground: grass over earth, an even-odd hole and a gradient stroke sample.
  auto ground = NewShape("ground");
  auto& g = ground->graphics;
  g.LineStyle(3, Style::EARTH_DARK);
  g.BeginFill(Paint::Linear({0, 330}, {0, 420}, {{0, Style::EARTH, 1}, {1, Style::EARTH_DARK, 1}}));
  g.MoveTo(0, 340);
  g.CurveTo(160, 300, 320, 340);
  // The control points (160, 300) and (480, 380) lie on one straight line through (320, 340), so
  // the two curves meet without a kink.
  g.CurveTo(480, 380, 630, 330);
  g.LineTo(630, 420);
  g.LineTo(0, 420);
  g.ClosePath();
  g.EndFill();
  // Repeats the hill line of the earth above as an open path, so the wide stroke follows the top
  // edge and not the sides or bottom. Change both sets of points together, or the grass parts from
  // the ground.
  g.LineStyle(8, Style::GRASS_DARK);
  g.MoveTo(0, 340);
  g.CurveTo(160, 300, 320, 340);
  g.CurveTo(480, 380, 630, 330);
  card->AddChild(ground);

  auto holes = NewShape("evenOdd");
  display::VectorPath ring;
  // Both circles run in the same direction, so a nonzero winding rule would fill the inner one
  // too. Even-odd counts two crossings there and leaves a hole.
  ring.evenOdd = true;
  ring.fill = Paint::Solid(Style::STONE);
  ring.stroke = display::Stroke{2, Style::STONE_DARK, 1};
  // Appends one closed circle made of four cubic quarter arcs. K times the radius is the length of
  // the control handles along the tangent that brings a cubic close to a quarter circle. For
  // centre (90, 150) and radius 46, the first arc runs from (136, 150) to (90, 196) with control
  // points near (136, 175.4) and (115.4, 196).
  auto circle = [](std::vector<display::PathCommand>& cmds, double cx, double cy, double r) {
    constexpr double K = 0.5522847498;
    cmds.push_back({display::PathCommand::Op::Move, {cx + r, cy}, {}, {}});
    for (int q = 0; q < 4; ++q) {
      const double a0 = q * std::numbers::pi / 2, a1 = (q + 1) * std::numbers::pi / 2;
      const Point s{cx + r * std::cos(a0), cy + r * std::sin(a0)}, e{cx + r * std::cos(a1), cy + r * std::sin(a1)};
      const Point c1{s.x - K * r * std::sin(a0), s.y + K * r * std::cos(a0)};
      const Point c2{e.x + K * r * std::sin(a1), e.y - K * r * std::cos(a1)};
      cmds.push_back({display::PathCommand::Op::Cubic, c1, c2, e});
    }
    cmds.push_back({display::PathCommand::Op::Close, {}, {}, {}});
  };
  circle(ring.commands, 90, 150, 46);
  circle(ring.commands, 90, 150, 22);
  holes->graphics.AddPath(ring);
  card->AddChild(holes);

  // Caps and joins.
  auto strokes = NewShape("strokes");
  const display::Stroke::Cap caps[] = {display::Stroke::Cap::Round, display::Stroke::Cap::Butt,
                                       display::Stroke::Cap::Square};
  const display::Stroke::Join joins[] = {display::Stroke::Join::Round, display::Stroke::Join::Miter,
                                         display::Stroke::Join::Bevel};
  // Caps and joins are paired by index, so three strokes show each kind once: round with round,
  // butt with miter, square with bevel. The V shape gives every stroke two ends for the cap and
  // one corner for the join.
  for (int i = 0; i < 3; ++i) {
    display::Stroke s{10, Style::INK, 1, caps[i], joins[i]};
    strokes->graphics.LineStyle(s);
    strokes->graphics.MoveTo(170, 100 + i * 36);
    strokes->graphics.LineTo(215, 125 + i * 36);
    strokes->graphics.LineTo(260, 100 + i * 36);
  }
  card->AddChild(strokes);

  // A glossy ball, gold and silver stars.
  auto ball = NewShape("ball");
  Style::GlossyCircle(ball->graphics, 0, 0, 30, Style::BALL);
  ball->x = 330;
  ball->y = 290;
  card->AddChild(ball);
  auto stars = NewShape("stars");
  stars->graphics.LineStyle(2.5, Style::OutlineOf(Style::GOLD));
  // The gradient shares the star's centre and outer radius, so its last stop falls at the tips.
  // Moving or resizing the star means changing both calls.
  stars->graphics.BeginFill(Paint::Radial({420, 140}, 34, {{0, Style::Lighter(Style::GOLD, 0.5), 1}, {1, Style::GOLD, 1}}));
  Star(stars->graphics, 420, 140, 34, 15);
  stars->graphics.EndFill();
  stars->graphics.LineStyle(2.5, Style::OutlineOf(Style::SILVER));
  stars->graphics.BeginFill(Paint::Radial({500, 140}, 26, {{0, Style::WHITE, 1}, {1, Style::SILVER, 1}}));
  Star(stars->graphics, 500, 140, 26, 11);
  stars->graphics.EndFill();
  card->AddChild(stars);

  // Glows: outer on the gold star's twin, inner on a panel.
  auto glowStar = NewShape("glowStar");
  glowStar->graphics.BeginFill(Style::YELLOW);
  Star(glowStar->graphics, 0, 0, 22, 10);
  glowStar->graphics.EndFill();
  glowStar->x = 575;
  glowStar->y = 140;
  glowStar->filters.push_back({0xFFFFFF, 1, 10, 10, 2, 2, false, false});
  card->AddChild(glowStar);
  auto panel = NewShape("panel");
  // The shadow comes first, with the same rectangle and corner radius, so that the panel covers
  // its middle.
  Style::SoftShadow(panel->graphics, {0, 0, 120, 70}, 14);
  Style::GlossyRoundRect(panel->graphics, {0, 0, 120, 70}, 14, Style::BLUE);
  panel->x = 440;
  panel->y = 210;
  // The seventh value makes this glow an inner one; it is false for the star's outer glow.
  panel->filters.push_back({0xFF0000, 1, 6, 6, 3, 1, true, false});
  card->AddChild(panel);

  // Half-transparent overlapping pair: drawn as one group.
  auto pair = std::make_shared<display::Container>();
  pair->name = "pair";
  auto a = NewShape("a");
  a->graphics.BeginFill(Style::GREEN);
  a->graphics.DrawCircle(0, 0, 28);
  a->graphics.EndFill();
  auto b = NewShape("b");
  b->graphics.BeginFill(Style::PURPLE);
  b->graphics.DrawCircle(30, 0, 28);
  b->graphics.EndFill();
  pair->AddChild(a);
  pair->AddChild(b);
  pair->x = 200;
  pair->y = 250;
  // Set on the container, not on the circles. They overlap by 26 units (radius 28, centres 30
  // apart), and there the purple must hide the green; fading each circle by itself would let the
  // green show through.
  pair->alpha = 0.6;
  card->AddChild(pair);

  auto title = std::make_shared<display::TextField>("Quillet", Style::Label(48), 630, 60);
  title->name = "title";
  title->y = 55;
  card->AddChild(title);
  auto caption =
    std::make_shared<display::TextField>("Rolling, jumping and swimming through twenty levels.",
                                         Style::Label(16, Style::INK, display::TextFormat::Align::Left), 170, 60);
  // The format is changed in a copy, which has no effect on the caption until SetFormat.
  display::TextFormat plain = caption->Format();
  plain.outlineWidth = 0;
  plain.bold = false;
  caption->SetFormat(plain);
  // At size 16 the sentence is much too long for one line of a 170-wide box.
  caption->multiline = true;
  caption->name = "caption";
  caption->x = 20;
  caption->y = 215;
  card->AddChild(caption);
  return card;
}

} // namespace testcard
