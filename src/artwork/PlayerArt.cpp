/*
 * Builds the player's ball as one clip of 27 frames and registers it as `playerMC`. Small builders
 * draw the body, pattern, shine, faces and burst, each about the origin, so they stack without
 * offsets. MakePlayerBall places them on ranges of frames, then keys a squash and a burst onto two
 * death animations. Frames 1 to 3 are resting pictures, 4 to 15 and 16 to 27 the deaths; the same
 * frame constants drive placing, keys, labels and stops, which keeps these in step.
 */
#include "artwork/PlayerArt.h"

#include "artwork/AllSymbols.h"
#include "artwork/Style.h"
#include "artwork/SymbolLibrary.h"
#include "artwork/ScreenArt.h"
#include "display/Container.h"
#include "display/Shape.h"

#include <cmath>
#include <initializer_list>
#include <numbers>
#include <vector>

namespace artwork {

namespace {

// Outer radius with the rim included: the body's circle is drawn at R - 0.7 with a 1.4 px line,
// whose outer half brings the edge back to 13.65.
constexpr double R = 13.65;

// Timeline of the symbol.
constexpr int F_STATIC = 1;
constexpr int F_RIGHT = 2;
constexpr int F_LEFT = 3;
constexpr int F_KILL = 4;
// The deaths lie back to back, so a longer first one also moves F_KILL2 and its end.
constexpr int F_KILL_END = 15;
constexpr int F_KILL2 = 16;
constexpr int F_KILL2_END = 27;

// The ball itself: the game's ball red, lit from the top left, with a darker rim.
display::ShapePtr BallBody()
{
  const std::uint32_t light = Style::Lighter(Style::BALL, 0.35), mid = Style::BALL;
  const std::uint32_t dark = Style::Darker(Style::BALL, 0.25), rim = Style::OutlineOf(Style::BALL);
  auto s = ScreenArt::NewShape("ball");
  auto& g = s->graphics;
  g.LineStyle(1.4, rim);
  g.BeginFill(display::Paint::Radial({0, 0}, R, {{0, light}, {0.55, mid}, {1, dark}}, {-R * 0.35, -R * 0.4}));
  g.DrawCircle(0, 0, R - 0.7);
  g.EndFill();
  return s;
}

// A yellow star between two curved seams: clearly not round-symmetric, so rolling shows.
display::ShapePtr BallPattern()
{
  auto s = ScreenArt::NewShape("pattern");
  auto& g = s->graphics;
  g.LineStyle(2.2, 0xFFFFFF, 0.9);
  g.MoveTo(-R * 0.62, -R * 0.72);
  g.CubicTo(-R * 0.15, -R * 0.3, -R * 0.15, R * 0.3, -R * 0.62, R * 0.72);
  g.MoveTo(R * 0.62, -R * 0.72);
  g.CubicTo(R * 0.15, -R * 0.3, R * 0.15, R * 0.3, R * 0.62, R * 0.72);
  g.LineStyle(1, Style::OutlineOf(Style::YELLOW));
  g.BeginFill(Style::YELLOW);
  std::vector<display::Point> star;
  for (int i = 0; i < 10; ++i) {
    const double a = -std::numbers::pi / 2 + i * std::numbers::pi / 5;
    // Even corners lie 6.2 px out and odd ones 2.6 px, 36 degrees apart; i = 0 gives the top point
    // (0, -6.2), since y grows downwards.
    const double r = i % 2 ? 2.6 : 6.2;
    star.push_back({r * std::cos(a), r * std::sin(a)});
  }
  g.DrawPolygon(star);
  g.EndFill();
  return s;
}

// The highlight and a soft shadow at the bottom; stays upright while the ball turns.
display::ShapePtr BallShine()
{
  auto s = ScreenArt::NewShape("shine");
  auto& g = s->graphics;
  g.NoLine();
  // Clear up to 70% of the gradient and dark only towards its edge, so the pattern or face beneath
  // stays visible.
  g.BeginFill(display::Paint::Radial({0, 0}, R, {{0.7, 0x000000, 0}, {1, 0x3A0A05, 0.35}}, {-R * 0.3, -R * 0.35}));
  g.DrawCircle(0, 0, R - 0.7);
  g.EndFill();
  g.BeginFill(display::Paint::Radial({-R * 0.35, -R * 0.45}, R * 0.5,
                                     {{0, 0xFFFFFF, 0.95}, {1, 0xFFFFFF, 0}}));
  g.DrawEllipse(-R * 0.8, -R * 0.85, R * 0.9, R * 0.7);
  g.EndFill();
  g.BeginFill(0xFFFFFF, 0.9);
  g.DrawCircle(R * 0.32, -R * 0.55, 1.3);
  g.EndFill();
  return s;
}

// The climber's face: eyes looking one way, a smile.
display::ShapePtr BallFace(const char* name, double look, bool dead)
{
  auto s = ScreenArt::NewShape(name);
  auto& g = s->graphics;
  // The dead face ignores `look` and returns early: crossed eyes and an open mouth replace
  // everything drawn below.
  if (dead) {
    g.LineStyle(1.6, 0x3A0A05);
    for (double ex : {-4.5, 4.5}) {
      g.MoveTo(ex - 2.2, -4.6);
      g.LineTo(ex + 2.2, -0.4);
      g.MoveTo(ex + 2.2, -4.6);
      g.LineTo(ex - 2.2, -0.4);
    }
    g.NoLine();
    g.BeginFill(0x3A0A05);
    g.DrawEllipse(-2.4, 3.2, 4.8, 3.4);
    g.EndFill();
    return s;
  }
  // Pupils move 2.6 px per unit of `look` and the whites only 1.2, so at `look` 1 each pupil sits
  // 1.4 px right of its eye's centre.
  for (double ex : {-4.3, 4.3}) {
    g.LineStyle(0.8, 0x3A0A05);
    g.BeginFill(0xFFFFFF);
    g.DrawEllipse(ex - 3 + look * 1.2, -6.4, 6, 7.2);
    g.EndFill();
    g.NoLine();
    g.BeginFill(0x1E1E2E);
    g.DrawCircle(ex + look * 2.6, -2.5, 1.9);
    g.EndFill();
    g.BeginFill(0xFFFFFF);
    g.DrawCircle(ex + look * 2.6 + 0.6, -3.2, 0.6);
    g.EndFill();
  }
  g.LineStyle(1.5, 0x3A0A05);
  g.MoveTo(-4 + look * 1.5, 4);
  g.CurveTo(look * 1.5, 8, 4 + look * 1.5, 4);
  g.NoLine();
  g.BeginFill(0xFF8A7A, 0.6);
  g.DrawCircle(-8.2 + look, 2.8, 2);
  g.DrawCircle(8.2 + look, 2.8, 2);
  g.EndFill();
  return s;
}

// Sparkles and shards flying apart when the ball pops.
display::ShapePtr Burst(std::uint32_t color)
{
  auto s = ScreenArt::NewShape("burst");
  auto& g = s->graphics;
  // Even dots take `color` and fly 17 px out, odd ones are smaller, yellow and 12 px out. The
  // picture itself is still; KeyBurst's scaling makes it fly apart.
  for (int i = 0; i < 10; ++i) {
    const double a = i * std::numbers::pi / 5 + 0.3;
    const double d = (i % 2 ? 12.0 : 17.0);
    g.NoLine();
    g.BeginFill(i % 2 ? 0xFFD23F : color);
    g.DrawCircle(d * std::cos(a), d * std::sin(a), i % 2 ? 2.2 : 3.2);
    g.EndFill();
  }
  g.LineStyle(1.6, 0xFFFFFF, 0.9);
  for (int i = 0; i < 8; ++i) {
    const double a = i * std::numbers::pi / 4;
    g.MoveTo(6 * std::cos(a), 6 * std::sin(a));
    g.LineTo(11 * std::cos(a), 11 * std::sin(a));
  }
  return s;
}

display::Pose At(double sx, double sy, double y = 0, double alpha = 1)
{
  display::Pose p;
  p.scaleX = sx;
  p.scaleY = sy;
  p.y = y;
  p.alpha = alpha;
  return p;
}

// Squash, then shrink away.
void KeySquash(display::Clip& clip, display::DisplayObject* part, int from)
{
  // With `from` 4 the keys fall on frames 4, 7, 9 and 11. The last one needs alpha 0, because the
  // part stays placed until the death ends and would otherwise remain as a small ball.
  clip.Key(part, from, At(1, 1));
  clip.Key(part, from + 3, At(1.3, 0.7));
  clip.Key(part, from + 5, At(1.45, 0.45));
  clip.Key(part, from + 7, At(0.2, 0.2, 0, 0));
}

// Expects `to` to lie after `from` + 2. For the first death the keys fall on frames 9, 11 and 15,
// so the burst passes full size just as the squashed ball vanishes.
void KeyBurst(display::Clip& clip, display::DisplayObject* burst, int from, int to)
{
  clip.Key(burst, from, At(0.4, 0.4));
  clip.Key(burst, from + 2, At(1.1, 1.1));
  clip.Key(burst, to, At(1.9, 1.9, 0, 0));
}

} // namespace

display::ClipPtr MakePlayerBall()
{
  auto clip = std::make_shared<display::Clip>(F_KILL2_END);
  clip->name = "playerMC";
  clip->mouseChildren = false;
  clip->AddLabel(F_STATIC, "static");
  clip->AddLabel(F_RIGHT, "static2right");
  clip->AddLabel(F_LEFT, "static2left");
  clip->AddLabel(F_KILL, "kill");
  clip->AddLabel(F_KILL2, "kill2");

  // The rolling ball; its pattern turns with it, the highlight doesn't.
  clip->Place(BallBody(), F_STATIC, F_STATIC);
  clip->Place(BallPattern(), F_STATIC, F_STATIC);

  // The climber: a ball with a face, which never spins.
  clip->Place(BallBody(), F_RIGHT, F_LEFT);
  clip->Place(BallFace("faceRight", 1, false), F_RIGHT, F_RIGHT);
  clip->Place(BallFace("faceLeft", -1, false), F_LEFT, F_LEFT);
  // One highlight serves all three resting frames; it is placed after the bodies, pattern and
  // faces so that it lies over them.
  clip->Place(BallShine(), F_STATIC, F_LEFT);

  // Death: the whole ball, kept upright like the highlight, squashes, then pops.
  auto pop = std::make_shared<display::Container>();
  // The whole container takes the highlight's name, so the counter-rotation applied to `shine`
  // holds body and pattern upright too.
  pop->name = "shine";
  pop->mouseEnabled = false;
  pop->AddChild(BallBody());
  pop->AddChild(BallPattern());
  pop->AddChild(BallShine());
  auto pop2 = std::make_shared<display::Container>();
  pop2->name = "shine";
  pop2->mouseEnabled = false;
  pop2->AddChild(BallBody());
  pop2->AddChild(BallFace("faceDead", 0, true));
  pop2->AddChild(BallShine());
  clip->Place(pop, F_KILL, F_KILL_END);
  clip->Place(pop2, F_KILL2, F_KILL2_END);
  // Starts at the flattest squash key, five frames in; the KeyBurst calls below must use the same
  // start frame.
  auto burst = clip->Place(Burst(Style::BALL), F_KILL + 5, F_KILL_END);
  auto burst2 = clip->Place(Burst(Style::BALL), F_KILL2 + 5, F_KILL2_END);

  KeySquash(*clip, pop.get(), F_KILL);
  KeySquash(*clip, pop2.get(), F_KILL2);
  KeyBurst(*clip, burst.get(), F_KILL + 5, F_KILL_END);
  KeyBurst(*clip, burst2.get(), F_KILL2 + 5, F_KILL2_END);

  // Resting frames hold; a death animation plays once and stays on its last (empty) frame.
  display::Clip* self = clip.get();
  // Without these stops frame 3 would run into the first death and frame 15 into the second. The
  // scripts hold a raw pointer because a shared one, kept inside the clip's own script, would keep
  // the clip alive for good.
  for (int f : {F_STATIC, F_RIGHT, F_LEFT, F_KILL_END, F_KILL2_END})
    clip->AddFrameScript(f, [self] { self->Stop(); });
  clip->GotoAndStop(F_STATIC);
  return clip;
}

void RegisterPlayerSymbols(SymbolLibrary& library)
{
  Register(library, "playerMC", MakePlayerBall);
}

} // namespace artwork
