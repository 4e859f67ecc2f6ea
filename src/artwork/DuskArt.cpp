/*
 * Draws the dusk level's two symbols, a spiked iron ball that can burst and a lantern on a post,
 * and registers their makers by name. The ball is a clip that rests on frame 1 with the whole
 * ball, and from its "kill" label plays a flash and six flying shards up to an empty last frame.
 * Whole ball and shards share the Spikes helper and the same centre, so the pieces start exactly
 * where the ball was. Style::calm is read when the ball is built, so a later change affects only
 * balls made afterwards.
 */
#include "artwork/DuskArt.h"

#include "artwork/AllSymbols.h"
#include "artwork/Style.h"
#include "artwork/SymbolLibrary.h"
#include "artwork/ScreenArt.h"
#include "display/Shape.h"

#include <cmath>
#include <numbers>
#include <vector>

namespace artwork {

namespace {

constexpr double R = 34;                 // the ball's radius: its body is a circle of 68 px
constexpr std::uint32_t IRON = 0x3A3350; // the dusk's dark violet iron
constexpr std::uint32_t EMBER = 0xFF7A2E; // the accent of the level: glowing eyes and lanterns
// Has to stay twice the number of shards, as each shard carries two spikes: both layouts then put
// them at 15°, 45°, 75° and so on, and none jumps when the ball bursts.
constexpr int SPIKES = 12;

// Rotation is in degrees and `scale` applies to both axes. The defaults are upright, opaque and
// full size, so At(0, 0) is the rest pose.
display::Pose At(double x, double y, double rotation = 0, double alpha = 1, double scale = 1)
{
  display::Pose p;
  p.x = x;
  p.y = y;
  p.rotation = rotation;
  p.alpha = alpha;
  p.scaleX = p.scaleY = scale;
  return p;
}

// Spikes stand out 9 px past the body's circle: they are what you see coming.
void Spikes(display::Graphics& g, double a0, double a1, int count)
{
  g.LineStyle(1.5, Style::SHADOW);
  for (int i = 0; i < count; ++i) {
    // The half step centres each spike in its slot, so a full circle does not get two spikes where
    // its ends meet, and a shard's spikes stay clear of its cut edges.
    const double a = a0 + (a1 - a0) * (i + 0.5) / count;
    const double w = 0.2;
    g.BeginFill(display::Paint::Linear({(R - 4) * std::cos(a), (R - 4) * std::sin(a)},
                                       {(R + 9) * std::cos(a), (R + 9) * std::sin(a)},
                                       {{0, Style::STEEL_DARK}, {1, Style::SILVER}}));
    // The base lies at radius 31, just inside the shell's edge at 32. Callers therefore draw the
    // spikes first and let the shell or wedge cover the joint.
    g.DrawPolygon({{(R - 3) * std::cos(a - w), (R - 3) * std::sin(a - w)},
                   {(R + 9) * std::cos(a), (R + 9) * std::sin(a)},
                   {(R - 3) * std::cos(a + w), (R - 3) * std::sin(a + w)}});
    g.EndFill();
  }
}

void Shell(display::Graphics& g)
{
  g.NoLine();
  g.BeginFill(Style::SHADOW, 0.25);
  g.DrawCircle(3, 4, R);
  g.EndFill();
  g.LineStyle(2.5, Style::SHADOW);
  g.BeginFill(display::Paint::Radial({0, 0}, R, {{0, Style::Lighter(IRON, 0.35)}, {0.6, IRON}, {1, Style::Darker(IRON, 0.4)}},
                                     {-12, -14}));
  g.DrawCircle(0, 0, R - 2);
  g.EndFill();
  // Rivets round a band, so the roll can be seen.
  g.LineStyle(2, Style::Darker(IRON, 0.5), 0.9);
  g.DrawCircle(0, 0, R - 9);
  g.NoLine();
  g.BeginFill(Style::Lighter(IRON, 0.5));
  for (int i = 0; i < 8; ++i) {
    const double a = i * std::numbers::pi / 4 + 0.2;
    g.DrawCircle((R - 9) * std::cos(a), (R - 9) * std::sin(a), 2);
  }
  g.EndFill();
}

void Face(display::Graphics& g)
{
  // Slanted brows over two ember eyes and a toothed grin.
  g.NoLine();
  g.BeginFill(EMBER, 0.35);
  g.DrawCircle(-10, -4, 8);
  g.DrawCircle(10, -4, 8);
  g.EndFill();
  g.LineStyle(1.5, Style::SHADOW);
  g.BeginFill(Style::YELLOW);
  g.DrawPolygon({{-16, -7}, {-4, -3}, {-6, 1}, {-15, 0}});
  g.DrawPolygon({{16, -7}, {4, -3}, {6, 1}, {15, 0}});
  g.EndFill();
  g.BeginFill(Style::SHADOW);
  g.DrawPolygon({{-19, -13}, {-3, -6}, {-4, -3}, {-19, -9}});
  g.DrawPolygon({{19, -13}, {3, -6}, {4, -3}, {19, -9}});
  g.DrawPolygon({{-14, 9}, {14, 9}, {10, 17}, {-10, 17}});
  g.EndFill();
  g.NoLine();
  g.BeginFill(Style::WHITE);
  // Teeth 4.5 px wide at a step of 5.2 px run from x -12 to 13.3, inside the mouth's upper edge
  // from -14 to 14.
  for (int i = 0; i < 5; ++i)
    g.DrawPolygon({{-12 + i * 5.2, 9.5}, {-7.5 + i * 5.2, 9.5}, {-9.75 + i * 5.2, 13.5}});
  g.EndFill();
  g.BeginFill(Style::WHITE, 0.35);
  g.DrawEllipse(-20, -26, 14, 7);
  g.EndFill();
}

// One of the shards the ball breaks into: a wedge of the shell with a spike on it.
display::ShapePtr Shard(int i, int of)
{
  auto s = ScreenArt::NewShape("shard");
  auto& g = s->graphics;
  const double a0 = i * 2 * std::numbers::pi / of, a1 = (i + 1) * 2 * std::numbers::pi / of;
  std::vector<display::Point> wedge{{0, 0}};
  // Five points on the arc, 15° apart for six shards, make the outer edge look round.
  for (int k = 0; k <= 4; ++k) {
    const double a = a0 + (a1 - a0) * k / 4;
    wedge.push_back({(R - 2) * std::cos(a), (R - 2) * std::sin(a)});
  }
  Spikes(g, a0, a1, 2);
  g.LineStyle(2, Style::SHADOW);
  g.BeginFill(i % 2 ? IRON : Style::Lighter(IRON, 0.15));
  g.DrawPolygon(wedge);
  g.EndFill();
  return s;
}

} // namespace

display::ClipPtr MakeKillerBall()
{
  constexpr int KILL = 2, LAST = 18, SHARDS = 6;
  auto clip = std::make_shared<display::Clip>(LAST);
  clip->name = "aKillerBall";
  clip->mouseChildren = false;
  clip->AddLabel(1, "live");
  clip->AddLabel(KILL, "kill");

  auto whole = ScreenArt::NewShape("ball");
  Spikes(whole->graphics, 0, 2 * std::numbers::pi, SPIKES);
  Shell(whole->graphics);
  Face(whole->graphics);
  // The whole ball exists on frame 1 only, so moving to "kill" swaps it for the flash and shards
  // at once.
  clip->Place(whole, 1, 1);

  // A flash, then the shards fly out from the centre, turning, and fade.
  auto flash = ScreenArt::NewShape("flash");
  flash->graphics.NoLine();
  flash->graphics.BeginFill(Style::YELLOW, 0.8);
  flash->graphics.DrawCircle(0, 0, R + 6);
  flash->graphics.EndFill();
  flash->graphics.BeginFill(Style::WHITE, 0.9);
  flash->graphics.DrawCircle(0, 0, R - 10);
  flash->graphics.EndFill();
  auto f = clip->Place(flash, KILL, KILL + 5);
  // The flash swells from 32 to 64 px in radius while fading out over frames 2 to 7; calm mode
  // starts it at a different alpha.
  clip->Key(f.get(), KILL, At(0, 0, 0, Style::calm ? Style::CALM_FLASH : 1, 0.8));
  clip->Key(f.get(), KILL + 5, At(0, 0, 0, 0, 1.6));
  for (int i = 0; i < SHARDS; ++i) {
    const double a = (i + 0.5) * 2 * std::numbers::pi / SHARDS;
    auto s = clip->Place(Shard(i, SHARDS), KILL, LAST - 1);
    clip->Key(s.get(), KILL, At(0, 0));
    // The shards first spread with a 10 px rise, then end 20 px low and transparent, like a fall.
    // Shard 0, at 30°, is near (33, 9) on frame 10 and (52, 50) on frame 17. Neighbours turn in
    // opposite directions.
    clip->Key(s.get(), KILL + 8, At(38 * std::cos(a), 38 * std::sin(a) - 10, (i % 2 ? 50 : -50), 1, 0.9));
    clip->Key(s.get(), LAST - 1, At(60 * std::cos(a), 60 * std::sin(a) + 20, (i % 2 ? 110 : -110), 0, 0.7));
  }
  clip->AddFrameScript(1, [c = clip.get()] { c->Stop(); });
  // Without this stop the clip would run on to frame 1 and show the ball whole again.
  clip->AddFrameScript(LAST, [c = clip.get()] { c->Stop(); });
  clip->GotoAndStop(1);
  return clip;
}

display::ClipPtr MakeDuskLantern()
{
  display::ShapePtr s;
  auto clip = ScreenArt::ShapeClip("aDuskLantern", s, "lantern");
  auto& g = s->graphics;
  g.NoLine();
  // The two halos overlap, so the glow is stronger near the lamp; they come first so that post and
  // lamp stay crisp on top. The origin is the foot of the post, 64 px below its top.
  g.BeginFill(EMBER, 0.18);
  g.DrawCircle(10, -50, 22);
  g.EndFill();
  g.BeginFill(EMBER, 0.25);
  g.DrawCircle(10, -50, 13);
  g.EndFill();
  g.LineStyle(1.5, Style::SHADOW);
  g.BeginFill(Style::WOOD_DARK);
  g.DrawRect(-2.5, -64, 5, 64);
  g.DrawRect(-2.5, -64, 15, 4);
  g.EndFill();
  g.BeginFill(Style::YELLOW);
  g.DrawRoundRect(5, -58, 10, 14, 3);
  g.EndFill();
  g.BeginFill(Style::SHADOW);
  g.DrawRect(4, -60, 12, 3);
  g.DrawRect(4, -45, 12, 3);
  g.EndFill();
  return clip;
}

void RegisterDuskSymbols(SymbolLibrary& library)
{
  Register(library, "aKillerBall", MakeKillerBall);
  Register(library, "aDuskLantern", MakeDuskLantern);
}

} // namespace artwork
