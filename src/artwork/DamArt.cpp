/*
 * Draws the parts of a dam: a pipe with animated water, a wooden ball, the two halves of a door
 * and a bridge. The water is the only animated piece: its clip holds one drawing per frame, and
 * two frame scripts split the timeline into a run of drops that stops and a jet that loops. The
 * other makers each paint a single shape. Board gives the door halves and the bridge the same
 * timber, and the ironwork is painted over it afterwards.
 */
#include "artwork/DamArt.h"

#include "artwork/AllSymbols.h"
#include "artwork/ScreenArt.h"
#include "artwork/Style.h"
#include "artwork/SymbolLibrary.h"
#include "display/Shape.h"

#include <cmath>

namespace artwork {

namespace {

// The two stretches must stay adjacent and in this order, as the drawings and scripts below are
// laid out from these numbers. The jet's loop is 18 - 7 + 1 = 12 frames long.
constexpr int DRIP_END = 6;
constexpr int JET_FROM = 7;
constexpr int JET_END = 18;


// A board with grain, darker ends and a gloss line, centred on the origin.
void Board(display::Graphics& g, double w, double h, std::uint32_t fill)
{
  g.LineStyle(2, Style::WOOD_DARK);
  g.BeginFill(Style::Shade({0, -h / 2}, {0, h / 2}, fill, 0.25, 0.15));
  g.DrawRoundRect(-w / 2, -h / 2, w, h, 2.5);
  g.EndFill();
  g.LineStyle(1, Style::WOOD_DARK, 0.5);
  g.MoveTo(-w / 2 + 5, -h / 6);
  g.CurveTo(0, -h / 6 - 2, w / 2 - 5, -h / 6);
  g.MoveTo(-w / 2 + 8, h / 5);
  g.CurveTo(0, h / 5 + 1.5, w / 2 - 9, h / 5);
  g.NoLine();
  g.BeginFill(Style::WHITE, 0.32);
  g.DrawRoundRect(-w / 2 + 3, -h / 2 + 1.5, w - 6, 2, 1);
  g.EndFill();
}

// The jet at phase t (0..1): a band from the pipe's mouth falling in an arc, with bright
// streaks that run down it as the loop plays.
void Jet(display::Graphics& g, double t)
{
  // A point on the falling arc: x grows evenly with s while the drop grows with its square, from
  // (8, 0) at s = 0 to (126, 130) at s = 1. The spread moves the point off that centre line.
  const auto at = [](double s, double spread) {
    return display::Point{8 + 118 * s + spread * 0.4, 130 * s * s + spread};
  };
  std::vector<display::Point> band;
  // The upper edge is walked outwards and the lower one back, so the 26 points form one closed
  // outline. Its spread widens from 6 at the pipe to 9 at the foot.
  for (int i = 0; i <= 12; ++i)
    band.push_back(at(i / 12.0, -6 - 3 * i / 12.0));
  for (int i = 12; i >= 0; --i)
    band.push_back(at(i / 12.0, 6 + 3 * i / 12.0));
  g.LineStyle(1.5, Style::Darker(Style::WATER, 0.25), 0.8);
  g.BeginFill(Style::WATER, 0.85);
  g.DrawPolygon(band);
  g.EndFill();
  g.LineStyle(2, Style::WATER_LIGHT, 0.9);
  for (int k = 0; k < 3; ++k) {
    // The three streaks run a third of the loop apart, and fmod sends each back to the pipe when
    // it passes the end. For t = 0.5 and k = 2, 1.17 becomes 0.17, so that streak runs from s =
    // 0.15 to 0.23.
    const double s = std::fmod(t + k / 3.0, 1.0);
    const display::Point a = at(s * 0.9, -2 + k * 2), b = at(std::min(1.0, s * 0.9 + 0.08), -2 + k * 2);
    g.MoveTo(a.x, a.y);
    g.LineTo(b.x, b.y);
  }
  // Foam where it meets the water.
  g.NoLine();
  g.BeginFill(Style::WHITE, 0.7);
  // Each circle bobs 3 px a quarter turn after its neighbour. The sine repeats when t grows by 1,
  // so the loop has no jump.
  for (int k = 0; k < 4; ++k)
    g.DrawCircle(126 + (k - 1.5) * 7, 128 + 3 * std::sin(2 * PI * (t + k * 0.25)), 4 + (k % 2));
  g.EndFill();
}

} // namespace

display::ClipPtr MakeDamFlow()
{
  auto clip = std::make_shared<display::Clip>(JET_END);
  clip->name = "aDamFlow";
  clip->AddLabel(1, "in");
  clip->AddLabel(JET_FROM, "out");
  // The last drops of a closed sluice, then dry.
  for (int f = 1; f <= DRIP_END; ++f) {
    auto s = ScreenArt::NewShape("drip" + std::to_string(f));
    auto& g = s->graphics;
    g.LineStyle(1, Style::Darker(Style::WATER, 0.25));
    g.BeginFill(Style::WATER, 0.9);
    const double fall = (f - 1) * 18.0;
    // The first drop falls 18 px a frame through frame 5, the smaller one more slowly through
    // frame 3. Frame 6 draws neither, which is the dry pipe.
    if (f < DRIP_END)
      g.DrawEllipse(8 + f * 1.5 - 2.5, 4 + fall, 5, 7);
    if (f < DRIP_END - 2)
      g.DrawEllipse(6, 4 + fall * 0.4, 4, 5);
    g.EndFill();
    clip->Place(s, f, f);
  }
  for (int f = JET_FROM; f <= JET_END; ++f) {
    auto s = ScreenArt::NewShape("jet" + std::to_string(f));
    // Dividing by the count of 12 and not by 11 gives phases 0 to 11/12. Phase 1 would look the
    // same as phase 0 and hold the picture for two frames at each wrap.
    Jet(s->graphics, static_cast<double>(f - JET_FROM) / (JET_END - JET_FROM + 1));
    clip->Place(s, f, f);
  }
  // The pipe, in front of its water.
  auto pipe = ScreenArt::NewShape("pipe");
  auto& p = pipe->graphics;
  p.LineStyle(2, Style::STEEL_DARK);
  p.BeginFill(Style::Shade({0, -9}, {0, 9}, Style::STEEL, 0.35, 0.2));
  p.DrawRect(-40, -8, 44, 16);
  p.EndFill();
  p.BeginFill(Style::STEEL);
  p.DrawRoundRect(2, -11, 8, 22, 2);
  p.EndFill();
  p.NoLine();
  p.BeginFill(0x2A3440);
  p.DrawEllipse(6, -7, 4, 14);
  p.EndFill();
  Style::Bolt(p, 6, -8.5, 1.4);
  Style::Bolt(p, 6, 8.5, 1.4);
  clip->Place(pipe, 1, JET_END);
  // The clip holds these scripts, so they capture a plain pointer; an owning one would keep the
  // clip alive for good.
  auto self = clip.get();
  clip->AddFrameScript(DRIP_END, [self] { self->Stop(); });
  clip->AddFrameScript(JET_END, [self] { self->GotoAndPlay(JET_FROM); });
  clip->GotoAndStop(1);
  return clip;
}

display::ClipPtr MakeDamBall()
{
  constexpr double R = 35;
  display::ShapePtr s;
  auto clip = ScreenArt::ShapeClip("aDamBall", s, "ball");
  auto& g = s->graphics;
  Style::GlossyCircle(g, 0, 0, R - 1, Style::WOOD);
  // Rings of grain around a knot: it reads as one turned block of timber, and it shows the roll.
  g.NoLine();
  for (int i = 0; i < 3; ++i) {
    g.LineStyle(1.4, Style::WOOD_DARK, 0.55);
    // The offsets shrink x and y by half of what the size gains, so the rings and the knot share
    // the centre (4, 6). As that is not the ball's own centre, the pattern swings round when the
    // ball turns.
    g.DrawEllipse(4 - 5 - i * 6, 6 - 4 - i * 4.5, 10 + i * 12, 8 + i * 9);
  }
  g.NoLine();
  g.BeginFill(Style::WOOD_DARK, 0.8);
  g.DrawEllipse(1, 4, 6, 4);
  g.EndFill();
  g.LineStyle(1.2, Style::WOOD_DARK, 0.45);
  g.MoveTo(-28, -14);
  g.CurveTo(-10, -24, 12, -26);
  g.MoveTo(-24, 20);
  g.CurveTo(-6, 30, 18, 24);
  g.NoLine();
  g.BeginFill(Style::WHITE, 0.5);
  g.DrawEllipse(-21, -25, 17, 9);
  g.EndFill();
  return clip;
}

display::ClipPtr MakeDamDoor(bool left)
{
  constexpr double W = 98.5, H = 16;
  display::ShapePtr s;
  auto clip = ScreenArt::ShapeClip(left ? "aDamDoorLeft" : "aDamDoorRight", s, "half");
  auto& g = s->graphics;
  Board(g, W, H, Style::Darker(Style::WOOD, 0.05));
  // Iron straps across the boards, and the seam's plate riveted over the join.
  g.LineStyle(1.5, Style::STEEL_DARK);
  g.BeginFill(Style::STEEL);
  // -x - 6 mirrors a strap 6 px wide: the one from -30 to -24 on the left half lies from 24 to 30
  // on the right.
  for (double x : {-30.0, 10.0})
    g.DrawRect((left ? x : -x - 6), -H / 2, 6, H);
  // The plate touches the edge where the halves meet, x 41.25 to 49.25 on the left half and -49.25
  // to -41.25 on the right.
  const double seam = left ? W / 2 - 8 : -W / 2;
  g.DrawRect(seam, -H / 2 - 1, 8, H + 2);
  g.EndFill();
  for (double x : {-30.0, 10.0}) {
    Style::Bolt(g, (left ? x : -x - 6) + 3, -3.5, 1.3);
    Style::Bolt(g, (left ? x : -x - 6) + 3, 3.5, 1.3);
  }
  Style::Bolt(g, seam + 4, -4, 1.5);
  Style::Bolt(g, seam + 4, 4, 1.5);
  if (!left) {
    // The chock on the right half, a wedge of oak with an iron cap, over the half's outline.
    g.LineStyle(1.5, Style::Darker(Style::WOOD, 0.45));
    g.BeginFill(Style::Darker(Style::WOOD, 0.15));
    // The wedge stands on the board's top at y -8 and narrows from 18 px to 14 px at y -22,
    // centred on x 16.25.
    g.MoveTo(7.25, -H / 2);
    g.LineTo(9.25, -22);
    g.LineTo(23.25, -22);
    g.LineTo(25.25, -H / 2);
    g.LineTo(7.25, -H / 2);
    g.EndFill();
    g.LineStyle(1.5, Style::STEEL_DARK);
    g.BeginFill(Style::STEEL);
    g.DrawRect(9.25, -23, 14, 4);
    g.EndFill();
    Style::Bolt(g, 16.25, -13, 1.3);
  }
  return clip;
}

display::ClipPtr MakeDamBridge()
{
  constexpr double W = 150, H = 16;
  display::ShapePtr s;
  auto clip = ScreenArt::ShapeClip("aDamBridge", s, "bridge");
  auto& g = s->graphics;
  Board(g, W, H, Style::WOOD);
  g.LineStyle(1.5, Style::STEEL_DARK);
  g.BeginFill(Style::STEEL);
  g.DrawRect(-W / 2, H / 2 - 4, W, 4);
  g.DrawRoundRect(-W / 2 - 1, -H / 2, 8, H, 2);
  g.EndFill();
  // Bolts fall at -55, -25, 5, 35 and 65, the first one clear of the end plate, which stops at
  // -68.
  for (double x = -W / 2 + 20; x < W / 2; x += 30)
    Style::Bolt(g, x, -1);
  return clip;
}

void RegisterDamSymbols(SymbolLibrary& library)
{
  Register(library, "aDamFlow", MakeDamFlow);
  Register(library, "aDamBall", MakeDamBall);
  Register(library, "aDamDoorLeft", [] { return MakeDamDoor(true); });
  Register(library, "aDamDoorRight", [] { return MakeDamDoor(false); });
  Register(library, "aDamBridge", MakeDamBridge);
}

} // namespace artwork
