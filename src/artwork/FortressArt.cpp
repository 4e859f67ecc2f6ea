/*
 * Builds the pieces of the fortress fight: two faced balls, a breakable cage, a saw, a magnet,
 * chain links, doors, health bars and the shouted captions. Shape helpers such as Ball, Face,
 * Burst and CageBars draw still parts, and the makers either wrap a single shape in a clip or set
 * several on a timeline with keyed poses. In the balls, the cage and the captions a label marks
 * where a stretch starts and a stop script where it ends. The magnet has no stop script, so its
 * frame is left to the code that uses it.
 */
#include "artwork/FortressArt.h"

#include "artwork/Style.h"
#include "artwork/SymbolLibrary.h"
#include "artwork/ScreenArt.h"
#include "display/Clip.h"
#include "display/Container.h"
#include "display/Shape.h"
#include "display/TextField.h"

#include <cmath>
#include <numbers>
#include <vector>

namespace artwork {

namespace {

constexpr double R = 13.65;
// The fortress's accents: iron for the machinery, the captive's pink.
constexpr std::uint32_t IRON = 0x4A5563;
constexpr std::uint32_t BLACK_BALL = 0x2C2A3A;
constexpr std::uint32_t PINK = 0xFF7FB8;

// Unlike the flags' helper of the same name, this one takes the scales before alpha: At(0, 0, 0.2,
// 0.2, 0) is a small, fully transparent pose. Giving alpha third would squash the shape instead.
display::Pose At(double x, double y, double sx = 1, double sy = 1, double alpha = 1, double rotation = 0)
{
  display::Pose p;
  p.x = x;
  p.y = y;
  p.scaleX = sx;
  p.scaleY = sy;
  p.alpha = alpha;
  p.rotation = rotation;
  return p;
}


// A ball body in `fill`, lit from the top left.
display::ShapePtr Ball(std::uint32_t fill)
{
  auto s = ScreenArt::NewShape("ball");
  auto& g = s->graphics;
  g.LineStyle(1.4, Style::OutlineOf(fill));
  g.BeginFill(display::Paint::Radial({0, 0}, R, {{0, Style::Lighter(fill, 0.35)}, {0.55, fill}, {1, Style::Darker(fill, 0.3)}},
                                     {-R * 0.35, -R * 0.4}));
  // The stroke is 1.4 px wide and centred on the path, so a path at R - 0.7 puts the outer edge
  // exactly at R, 13.65.
  g.DrawCircle(0, 0, R - 0.7);
  g.EndFill();
  // A seam, so that rolling shows.
  g.LineStyle(1.6, Style::Lighter(fill, 0.25), 0.8);
  g.MoveTo(-R * 0.7, R * 0.5);
  g.CurveTo(0, R * 0.1, R * 0.7, R * 0.5);
  return s;
}

// The face and gloss that stay upright while the ball turns (the ball keeps `shine` level).
display::DisplayPtr Face(bool angry, bool dead)
{
  auto face = std::make_shared<display::Container>();
  face->name = "shine";
  face->mouseEnabled = false;
  auto s = ScreenArt::NewShape("face");
  auto& g = s->graphics;
  const std::uint32_t ink = angry ? 0x12101A : 0x5A1030;
  if (dead) {
    g.LineStyle(1.6, angry ? Style::WHITE : ink);
    for (double ex : {-4.5, 4.5}) {
      g.MoveTo(ex - 2.2, -4.6);
      g.LineTo(ex + 2.2, -0.4);
      g.MoveTo(ex + 2.2, -4.6);
      g.LineTo(ex - 2.2, -0.4);
    }
  } else {
    for (double ex : {-4.4, 4.4}) {
      g.LineStyle(0.8, ink);
      g.BeginFill(angry ? 0xFFE14A : Style::WHITE);
      g.DrawEllipse(ex - 2.8, -6, 5.6, 6.6);
      g.EndFill();
      g.NoLine();
      g.BeginFill(0x12101A);
      g.DrawCircle(ex, -2.4, 1.7);
      g.EndFill();
    }
    if (angry) {
      // Brows pulled down to the nose, a grim mouth.
      g.LineStyle(2.2, Style::DANGER);
      g.MoveTo(-8, -8.5);
      g.LineTo(-1.5, -5);
      g.MoveTo(8, -8.5);
      g.LineTo(1.5, -5);
      g.LineStyle(1.8, Style::DANGER);
      g.MoveTo(-4.5, 6.5);
      // The control point at 3 lies above the ends at 6.5, which turns the corners of the mouth
      // down; the friendly mouth has it below, 7.5 against 3.5.
      g.CurveTo(0, 3, 4.5, 6.5);
    } else {
      g.LineStyle(1.5, ink);
      g.MoveTo(-4, 3.5);
      g.CurveTo(0, 7.5, 4, 3.5);
      g.NoLine();
      g.BeginFill(0xFF4F8A, 0.6);
      g.DrawCircle(-8.2, 2.4, 2);
      g.DrawCircle(8.2, 2.4, 2);
      g.EndFill();
      // A bow on top.
      g.LineStyle(1, 0x9A1F55);
      g.BeginFill(0xFF3F7F);
      g.DrawPolygon({{0, -12}, {-7, -16.5}, {-7, -8.5}});
      g.DrawPolygon({{0, -12}, {7, -16.5}, {7, -8.5}});
      g.EndFill();
    }
  }
  face->AddChild(s);
  auto gloss = ScreenArt::NewShape("gloss");
  gloss->graphics.NoLine();
  // The highlight fades out over R * 0.5, a little more than the ellipse's half width of R * 0.45,
  // so hardly any edge shows at its sides.
  gloss->graphics.BeginFill(display::Paint::Radial({-R * 0.35, -R * 0.45}, R * 0.5, {{0, 0xFFFFFF, 0.7}, {1, 0xFFFFFF, 0}}));
  gloss->graphics.DrawEllipse(-R * 0.8, -R * 0.85, R * 0.9, R * 0.7);
  gloss->graphics.EndFill();
  face->AddChild(gloss);
  return face;
}

display::ShapePtr Burst(std::uint32_t color)
{
  auto s = ScreenArt::NewShape("burst");
  auto& g = s->graphics;
  // Ten dots at 36 degree steps, alternating between a far ring of large ones at 17 and a near
  // ring of small yellow ones at 12. Scaled to 1.9 at the end of a ball's pop they reach (17 +
  // 3.2) * 1.9 = 38 px.
  for (int i = 0; i < 10; ++i) {
    const double a = i * PI / 5 + 0.3;
    const double d = i % 2 ? 12.0 : 17.0;
    g.NoLine();
    g.BeginFill(i % 2 ? Style::YELLOW : color);
    g.DrawCircle(d * std::cos(a), d * std::sin(a), i % 2 ? 2.2 : 3.2);
    g.EndFill();
  }
  return s;
}

// A ball with a face: "static" rolls, "kill" squashes and pops, then stays empty.
display::ClipPtr FacedBall(const char* name, std::uint32_t fill, bool angry)
{
  constexpr int F_STATIC = 1, F_KILL = 2, F_END = 13;
  auto clip = std::make_shared<display::Clip>(F_END);
  clip->name = name;
  clip->mouseChildren = false;
  clip->AddLabel(F_STATIC, "static");
  clip->AddLabel(F_KILL, "kill");
  clip->Place(Ball(fill), F_STATIC, F_STATIC);
  clip->Place(Face(angry, false), F_STATIC, F_STATIC);
  auto pop = std::make_shared<display::Container>();
  // The whole pop, body included, goes by the same name as the face on frame 1, so a lookup of
  // `shine` still finds a child on these frames, and levelling it keeps the squash level too.
  pop->name = "shine";
  pop->mouseEnabled = false;
  pop->AddChild(Ball(fill));
  pop->AddChild(Face(angry, true));
  clip->Place(pop, F_KILL, F_END);
  clip->Key(pop.get(), F_KILL, At(0, 0));
  // Squashed at frame 5, 1.3 wide by 0.7 high keeps about the same area (0.91). By frame 9 the
  // ball is a fifth of its size and transparent, and it stays so to frame 13 while the burst,
  // started on 7, spreads.
  clip->Key(pop.get(), F_KILL + 3, At(0, 0, 1.3, 0.7));
  clip->Key(pop.get(), F_KILL + 7, At(0, 0, 0.2, 0.2, 0));
  auto burst = clip->Place(Burst(fill), F_KILL + 5, F_END);
  clip->Key(burst.get(), F_KILL + 5, At(0, 0, 0.4, 0.4));
  clip->Key(burst.get(), F_END, At(0, 0, 1.9, 1.9, 0));
  // A plain pointer, as a shared_ptr kept in the clip's own script would hold the clip alive in a
  // circle.
  display::Clip* self = clip.get();
  for (int f : {F_STATIC, F_END})
    clip->AddFrameScript(f, [self] { self->Stop(); });
  clip->GotoAndStop(F_STATIC);
  return clip;
}

// The cage: an iron frame with bars around the captive, a ring on top.
void CageBars(display::Graphics& g, double spread)
{
  g.LineStyle(2.5, Style::OutlineOf(IRON));
  g.BeginFill(IRON);
  g.DrawRoundRect(-30 - spread, 22, 60 + spread * 2, 6, 2); // floor
  g.DrawRoundRect(-30 - spread, -28 - spread, 60 + spread * 2, 6, 2); // roof
  g.EndFill();
  for (int i = 0; i < 6; ++i) {
    // Six bars at -27, -16.2, -5.4, 5.4, 16.2 and 27. A spread leans the left ones left and the
    // right ones right; at 0, as MakeCage passes, they stand upright.
    const double x = -27 + i * 10.8;
    const double lean = (x < 0 ? -1 : 1) * spread * 1.4;
    g.LineStyle(3.2, Style::OutlineOf(IRON));
    g.MoveTo(x, -22 - spread);
    g.LineTo(x + lean, 22);
    g.LineStyle(1.6, Style::Lighter(IRON, 0.4));
    g.MoveTo(x, -22 - spread);
    g.LineTo(x + lean, 22);
  }
  Style::Bolt(g, -27, 25);
  Style::Bolt(g, 27, 25);
}

display::ClipPtr MakeCage()
{
  constexpr int F_WHOLE = 1, F_KILL = 2, F_END = 16;
  auto clip = std::make_shared<display::Clip>(F_END);
  clip->name = "aCage";
  clip->AddLabel(F_WHOLE, "ok");
  clip->AddLabel(F_KILL, "kill");
  auto whole = ScreenArt::NewShape("whole");
  CageBars(whole->graphics, 0);
  auto& g = whole->graphics;
  g.LineStyle(2.5, Style::OutlineOf(IRON));
  g.BeginFill(0, 0);
  g.DrawCircle(0, -33, 5);
  g.EndFill();
  clip->Place(whole, F_WHOLE, F_WHOLE);
  // Broken: the roof and the two sides fly apart, the floor drops and fades last (left
  // standing, it hung in the air at whatever slant the cage landed).
  auto floor = ScreenArt::NewShape("floor");
  floor->graphics.LineStyle(2.5, Style::OutlineOf(IRON));
  floor->graphics.BeginFill(IRON);
  floor->graphics.DrawRoundRect(-30, 22, 60, 6, 2);
  floor->graphics.EndFill();
  auto f = clip->Place(floor, F_KILL, F_END);
  clip->Key(f.get(), F_KILL, At(0, 0));
  clip->Key(f.get(), F_KILL + 8, At(0, 4));
  clip->Key(f.get(), F_END, At(0, 10, 1, 1, 0, 0));
  for (int side : {-1, 1}) {
    auto part = ScreenArt::NewShape(side < 0 ? "left" : "right");
    auto& pg = part->graphics;
    for (int i = 0; i < 3; ++i) {
      // These are the whole cage's bar positions, 5.4, 16.2 and 27 to either side, and the floor
      // and roof repeat its rectangles too, so the bars and frame don't jump when frame 2 swaps
      // the whole shape for the pieces.
      const double x = side * (5.4 + i * 10.8);
      pg.LineStyle(3.2, Style::OutlineOf(IRON));
      pg.MoveTo(x, -22);
      pg.LineTo(x, 22);
      pg.LineStyle(1.6, Style::Lighter(IRON, 0.4));
      pg.MoveTo(x, -22);
      pg.LineTo(x, 22);
    }
    auto p = clip->Place(part, F_KILL, F_END);
    clip->Key(p.get(), F_KILL, At(0, 0));
    clip->Key(p.get(), F_KILL + 6, At(side * 24, 8, 1, 1, 1, side * 70));
    clip->Key(p.get(), F_END, At(side * 34, 14, 1, 1, 0, side * 90));
  }
  auto roof = ScreenArt::NewShape("roof");
  roof->graphics.LineStyle(2.5, Style::OutlineOf(IRON));
  roof->graphics.BeginFill(IRON);
  roof->graphics.DrawRoundRect(-30, -28, 60, 6, 2);
  roof->graphics.EndFill();
  auto r = clip->Place(roof, F_KILL, F_END);
  clip->Key(r.get(), F_KILL, At(0, 0));
  clip->Key(r.get(), F_KILL + 6, At(6, -30, 1, 1, 1, 25));
  clip->Key(r.get(), F_END, At(10, -20, 1, 1, 0, 60));
  auto dust = clip->Place(Burst(Style::STONE), F_KILL, F_KILL + 8);
  // The balls' burst again, flattened and placed at the floor's height, y = 22, to read as a puff
  // along the ground; it is gone by frame 10.
  clip->Key(dust.get(), F_KILL, At(0, 22, 0.6, 0.3));
  clip->Key(dust.get(), F_KILL + 8, At(0, 22, 2.2, 0.9, 0));
  display::Clip* self = clip.get();
  for (int f : {F_WHOLE, F_END})
    clip->AddFrameScript(f, [self] { self->Stop(); });
  clip->GotoAndStop(F_WHOLE);
  return clip;
}

display::ClipPtr MakeSaw()
{
  constexpr double RS = 38;
  auto s = ScreenArt::NewShape("blade");
  auto& g = s->graphics;
  g.LineStyle(1.6, Style::STEEL_DARK);
  g.BeginFill(display::Paint::Radial({0, 0}, RS, {{0, Style::WHITE}, {0.5, Style::STEEL}, {1, Style::Darker(Style::STEEL, 0.2)}},
                                     {-9, -12}));
  constexpr int TEETH = 24;
  std::vector<display::Point> outline;
  for (int i = 0; i < TEETH; ++i) {
    const double a = i * 2 * PI / TEETH;
    // A tooth is a root at radius 31 and a tip at 38. Teeth lie 2π / 24 = 0.262 apart and the tip
    // sits 0.2 on from its root, about three quarters of the way to the next, which gives the long
    // rising edge and short drop of a saw.
    outline.push_back({(RS - 7) * std::cos(a), (RS - 7) * std::sin(a)});
    outline.push_back({RS * std::cos(a + 0.2), RS * std::sin(a + 0.2)});
  }
  g.DrawPolygon(outline);
  g.EndFill();
  g.NoLine();
  g.BeginFill(Style::DANGER, 0.85);
  for (int i = 0; i < TEETH; ++i) {
    const double a = i * 2 * PI / TEETH;
    // The second corner is the outline's own tip; the 0.2 has to change in both loops or the red
    // marks leave the teeth.
    g.DrawPolygon({{(RS - 5) * std::cos(a + 0.08), (RS - 5) * std::sin(a + 0.08)},
                   {RS * std::cos(a + 0.2), RS * std::sin(a + 0.2)},
                   {(RS - 4) * std::cos(a + 0.16), (RS - 4) * std::sin(a + 0.16)}});
  }
  g.EndFill();
  g.LineStyle(1.4, Style::STEEL_DARK, 0.8);
  for (int i = 0; i < 4; ++i) {
    const double a = i * PI / 2;
    g.MoveTo(9 * std::cos(a), 9 * std::sin(a));
    g.CurveTo(18 * std::cos(a + 0.6), 18 * std::sin(a + 0.6), 24 * std::cos(a + 0.2), 24 * std::sin(a + 0.2));
  }
  g.LineStyle(1.5, Style::STEEL_DARK);
  g.BeginFill(IRON);
  g.DrawCircle(0, 0, 7);
  g.EndFill();
  Style::Bolt(g, 0, 0, 2.5);
  return ScreenArt::ClipOf("aFortressSaw", s);
}

display::ClipPtr MakeMagnet()
{
  constexpr int FRAMES = 61;
  auto clip = std::make_shared<display::Clip>(FRAMES);
  clip->name = "aCageMagnet";
  auto body = ScreenArt::NewShape("magnet");
  auto& g = body->graphics;
  g.LineStyle(1.5, Style::OutlineOf(Style::DANGER));
  g.BeginFill(Style::Shade({0, -9}, {0, 9}, Style::DANGER, 0.3, 0.2));
  g.DrawRoundRect(-17, -9, 34, 14, 3);
  g.EndFill();
  g.LineStyle(1.2, Style::STEEL_DARK);
  g.BeginFill(Style::STEEL);
  g.DrawRect(-17, 5, 10, 4);
  g.DrawRect(7, 5, 10, 4);
  g.EndFill();
  Style::Bolt(g, 0, -3, 2.4);
  clip->Place(body, 1, FRAMES);
  // The last frame: the coil is live, sparks at the poles.
  auto live = ScreenArt::NewShape("live");
  live->graphics.LineStyle(1.4, Style::BLUE, 0.9);
  for (double x : {-12.0, 12.0}) {
    live->graphics.MoveTo(x - 4, 12);
    live->graphics.LineTo(x, 10);
    live->graphics.LineTo(x + 4, 13);
  }
  // Shown on frame 61 alone, so sending the clip to its last frame is what makes the magnet look
  // switched on.
  clip->Place(live, FRAMES, FRAMES);
  clip->GotoAndStop(1);
  return clip;
}

display::ClipPtr MakeChainLink()
{
  auto s = ScreenArt::NewShape("link");
  auto& g = s->graphics;
  // The loop is stroked twice, dark at 3.4 px and light at 1.6 px, leaving 0.9 px of dark edge on
  // both sides; the transparent fill keeps the hole see-through.
  g.LineStyle(3.4, Style::OutlineOf(IRON));
  g.BeginFill(0, 0);
  g.DrawRoundRect(-4, -24, 8, 26, 4);
  g.EndFill();
  g.LineStyle(1.6, Style::Lighter(IRON, 0.5));
  g.BeginFill(0, 0);
  g.DrawRoundRect(-4, -24, 8, 26, 4);
  g.EndFill();
  return ScreenArt::ClipOf("aFortressLink", s);
}

display::ClipPtr MakeNail()
{
  auto s = ScreenArt::NewShape("nail");
  Style::GlossyCircle(s->graphics, 0, 0, 5, IRON);
  return ScreenArt::ClipOf("aFortressNail", s);
}

display::ClipPtr MakeSlideDoor(const char* name, double dir)
{
  auto s = ScreenArt::NewShape("door");
  auto& g = s->graphics;
  // `dir` chooses the end that sits on the origin: a negative one draws the door from -73 to 0,
  // any other from 0 to 73. The drawing is shifted and not mirrored, so the slanted seams lean the
  // same way on both.
  const double x0 = dir < 0 ? -73 : 0;
  g.LineStyle(1.5, Style::OutlineOf(IRON));
  g.BeginFill(Style::Shade({0, 0}, {0, 16}, IRON, 0.3, 0.2));
  g.DrawRect(x0, 0, 73, 16);
  g.EndFill();
  g.LineStyle(1, Style::Darker(IRON, 0.4), 0.7);
  for (int i = 1; i < 4; ++i) {
    g.MoveTo(x0 + i * 18.25, 2);
    g.LineTo(x0 + i * 18.25 - 6, 14);
  }
  Style::Bolt(g, x0 + 5, 8);
  Style::Bolt(g, x0 + 68, 8);
  return ScreenArt::ClipOf(name, s);
}

display::ClipPtr MakeGateLeaf()
{
  auto s = ScreenArt::NewShape("leaf");
  auto& g = s->graphics;
  g.LineStyle(1.5, Style::OutlineOf(Style::WOOD));
  g.BeginFill(display::Paint::Linear({-8, 0}, {8, 0}, {{0, Style::Lighter(Style::WOOD, 0.2)}, {1, Style::WOOD_DARK}}));
  g.DrawRect(-8, 0, 16, 60);
  g.EndFill();
  g.LineStyle(3, IRON);
  for (double y : {8.0, 50.0}) {
    g.MoveTo(-8, y);
    g.LineTo(8, y);
  }
  Style::Bolt(g, 0, 3, 2.4);
  return ScreenArt::ClipOf("aGateLeaf", s);
}

display::ShapePtr Bar(const char* name, std::uint32_t fill)
{
  auto s = ScreenArt::NewShape(name);
  Style::GlossyRoundRect(s->graphics, {0, 0, 120, 12}, 5, fill, false);
  return s;
}

display::DisplayPtr Label(const char* text, double size, std::uint32_t color, std::uint32_t outline, double w)
{
  display::TextFormat f = Style::Label(size, color);
  f.outlineWidth = 5;
  f.outlineColor = outline;
  auto t = std::make_shared<display::TextField>(text, f, w, size * 1.5);
  t->x = -w / 2;
  t->y = -size * 0.75;
  t->mouseEnabled = false;
  return t;
}

display::ClipPtr MakeHealthShow()
{
  auto clip = std::make_shared<display::Clip>();
  clip->name = "healthShow";
  auto frame = ScreenArt::NewShape("frame");
  auto& g = frame->graphics;
  // Panels from 120 to 280 on both sides leave 20 px beside a bar's ends and 10 px above and below
  // it.
  Style::GlossyRoundRect(g, {-280, -16, 160, 32}, 8, Style::INK);
  Style::GlossyRoundRect(g, {120, -16, 160, 32}, 8, Style::INK);
  clip->AddChild(frame);
  auto red = Bar("red", Style::BALL);
  red->x = -260;
  red->y = -6;
  clip->AddChild(red);
  // The opponent's bar shrinks toward the middle, the mirror of the player's.
  auto black = ScreenArt::NewShape("black");
  // Drawn from -120 to 0 and set at 260, so it covers 140 to 260 with its origin at the outer end.
  // Scaling x therefore holds the outer end still, as the red bar's origin at -260 does on the
  // other side.
  Style::GlossyRoundRect(black->graphics, {-120, 0, 120, 12}, 5, 0x6A6488, false);
  black->x = 260;
  black->y = -6;
  clip->AddChild(black);
  auto dots = ScreenArt::NewShape("faces");
  Style::GlossyCircle(dots->graphics, -272, 0, 6, Style::BALL);
  Style::GlossyCircle(dots->graphics, 272, 0, 6, BLACK_BALL);
  clip->AddChild(dots);
  return clip;
}

display::ClipPtr MakeFight()
{
  // Two captions share one clip back to back, 1 to 40 and 41 to 80. The stop on 40 keeps the first
  // from running into the second. The clip isn't sent to a frame here, unlike the balls and the
  // cage.
  constexpr int F_FIGHT = 1, F_FIGHT_END = 40, F_HELP = 41, F_HELP_END = 80;
  auto clip = std::make_shared<display::Clip>(F_HELP_END);
  clip->name = "fight";
  clip->AddLabel(F_FIGHT, "fight");
  clip->AddLabel(F_HELP, "help");
  auto fight = clip->Place(Label("FIGHT!", 54, Style::YELLOW, Style::DANGER, 400), F_FIGHT, F_FIGHT_END);
  clip->Key(fight.get(), F_FIGHT, At(0, 0, 0.3, 0.3));
  clip->Key(fight.get(), F_FIGHT + 6, At(0, 0, 1.15, 1.15));
  clip->Key(fight.get(), F_FIGHT + 10, At(0, 0));
  clip->Key(fight.get(), F_FIGHT + 28, At(0, 0));
  clip->Key(fight.get(), F_FIGHT_END, At(0, -30, 1, 1, 0));
  auto help = clip->Place(Label("HELP!", 44, Style::WHITE, 0xC8306E, 400), F_HELP, F_HELP_END);
  clip->Key(help.get(), F_HELP, At(0, 0, 0.3, 0.3));
  clip->Key(help.get(), F_HELP + 6, At(0, 0, 1.1, 1.1));
  clip->Key(help.get(), F_HELP + 12, At(0, 0));
  clip->Key(help.get(), F_HELP + 30, At(0, 0));
  clip->Key(help.get(), F_HELP_END, At(0, -20, 1, 1, 0));
  display::Clip* self = clip.get();
  for (int f : {F_FIGHT_END, F_HELP_END})
    clip->AddFrameScript(f, [self] { self->Stop(); });
  return clip;
}

} // namespace

void RegisterFortressSymbols(SymbolLibrary& library)
{
  // Lambdas supply the arguments that FacedBall and MakeSlideDoor need, as the other makers take
  // none; the name goes in twice, as the library key and as the clip's own name.
  Register(library, "blackMC", [] { return FacedBall("blackMC", BLACK_BALL, true); });
  Register(library, "pinkMC", [] { return FacedBall("pinkMC", PINK, false); });
  Register(library, "aCage", MakeCage);
  Register(library, "aFortressSaw", MakeSaw);
  Register(library, "aCageMagnet", MakeMagnet);
  Register(library, "aFortressLink", MakeChainLink);
  Register(library, "aFortressNail", MakeNail);
  Register(library, "aSlideDoor", [] { return MakeSlideDoor("aSlideDoor", -1); });
  Register(library, "aSlideDoorR", [] { return MakeSlideDoor("aSlideDoorR", 1); });
  Register(library, "aGateLeaf", MakeGateLeaf);
  Register(library, "healthShow", MakeHealthShow);
  Register(library, "fight", MakeFight);
}

} // namespace artwork
