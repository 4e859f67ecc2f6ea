/*
 * Builds the decorations and buttons for the screens around play out of vector drawing calls,
 * using static functions that keep no state between calls. For a button, the frame number gives a
 * state of 0, 1 or 2, StateFill turns that into a colour, PillFace or DiscFace paints the body,
 * and the label or icon goes on top with the same sink so that it moves with the face. The face,
 * icon and star painters only append to the Graphics they are given, so the order of calls is the
 * order of painting. The factories name their object and return a shared pointer, leaving the
 * caller to position it and add it to a screen.
 */
#include "artwork/ScreenArt.h"

#include "artwork/BackgroundArt.h"
#include "artwork/MenuButton.h"
#include "artwork/PlayerArt.h"
#include "artwork/Style.h"

#include <cmath>
#include <numbers>
#include <tuple>
#include <vector>

namespace artwork {

// Any state other than 1 or 2 falls through to the plain colour, so an unexpected value looks like
// a button at rest.
std::uint32_t ScreenArt::StateFill(std::uint32_t fill, int state)
{
  if (state == 1)
    return Style::Lighter(fill, 0.28);
  if (state == 2)
    return Style::Darker(fill, 0.12);
  return fill;
}

display::ClipPtr ScreenArt::Backdrop()
{
  // The sun is looked up by child name, and if either name is missing the background is returned
  // with its layout untouched.
  auto day = MakeBackground1();
  if (auto* sky = day->Child<display::Container>("sky"))
    if (auto* sun = sky->ChildByName("sun")) {
      // On the 630 px wide design area this leaves the sun's origin 40 px from the right edge.
      sun->x = 590;
      sun->y = 44;
      sun->scaleX = sun->scaleY = 0.8;
    }
  day->mouseChildren = false;
  day->mouseEnabled = false;
  return day;
}

display::ClipPtr ScreenArt::ClipOf(const char* name, const display::ShapePtr& shape)
{
  auto clip = std::make_shared<display::Clip>();
  clip->name = name;
  clip->AddChild(shape);
  return clip;
}

display::ClipPtr ScreenArt::ShapeClip(const char* name, display::ShapePtr& shape, const std::string& shapeName)
{
  // The caller's pointer is replaced before the clip is made, so both refer to the same new shape.
  // The caller can go on drawing through `shape->graphics` after this returns, as MakeSkull and
  // MakeGate do.
  shape = NewShape(shapeName);
  return ClipOf(name, shape);
}

display::ShapePtr ScreenArt::NewShape(const std::string& name)
{
  auto s = std::make_shared<display::Shape>();
  s->name = name;
  s->mouseEnabled = false;
  return s;
}

display::TextFieldPtr ScreenArt::Text(const std::string& name, const std::string& text, double x, double y, double w,
                                      double h, double size, std::uint32_t color, display::TextFormat::Align align)
{
  auto t = std::make_shared<display::TextField>(text, Style::Label(size, color, align), w, h);
  t->name = name;
  t->x = x;
  t->y = y;
  t->mouseEnabled = false;
  return t;
}

display::ContainerPtr ScreenArt::TitleLogo()
{
  auto logo = std::make_shared<display::Container>();
  logo->name = "logo";
  logo->mouseEnabled = false;
  logo->mouseChildren = false;

  // The letters: a thick dark rim, an orange rim, then the yellow face; a drop shadow first.
  display::TextFormat f;
  f.size = 92;
  f.bold = true;
  f.align = display::TextFormat::Align::Center;
  // Each layer is the same word in the same 420 px box, centred across the origin; only colour,
  // rim, offset and alpha differ. The format is copied per layer, so one layer's colours do not
  // leak into the next.
  auto layer = [&](const char* name, std::uint32_t color, double outline, std::uint32_t outlineColor, double dx,
                   double dy, double alpha) {
    display::TextFormat lf = f;
    lf.color = color;
    lf.outlineWidth = outline;
    lf.outlineColor = outlineColor;
    auto t = std::make_shared<display::TextField>("Quillet", lf, 420, 120);
    t->name = name;
    t->x = -210 + dx;
    t->y = -70 + dy;
    t->alpha = alpha;
    t->mouseEnabled = false;
    logo->AddChild(t);
  };
  // The order matters, since later children cover earlier ones. The shadow has the rim's outline
  // width of 12 so that its silhouette matches, and the title's outline of 5 is narrower so that
  // the dark rim still shows around it.
  layer("shadow", Style::SHADOW, 12, Style::SHADOW, 3, 7, 0.3);
  layer("rim", Style::INK, 12, Style::INK, 0, 0, 1);
  layer("title", Style::YELLOW, 5, Style::ORANGE, 0, 0, 1);

  // Sparkles on the corners of the title.
  auto sparkle = GoldStar("sparkle", 13);
  sparkle->x = 150;
  sparkle->y = -42;
  sparkle->rotation = 12;
  logo->AddChild(sparkle);
  auto twinkle = Twinkle("twinkle", 9);
  twinkle->x = -160;
  twinkle->y = -40;
  logo->AddChild(twinkle);

  // The escapes are the UTF-8 bytes of a middle dot. The space after each is needed in the source
  // too: a hex escape swallows any hex digits that follow it directly.
  logo->AddChild(Text("tagline", "roll  \xC2\xB7  jump  \xC2\xB7  rescue", -180, 44, 360, 30, 20, Style::WHITE));
  return logo;
}

void ScreenArt::PillFace(display::Graphics& g, double w, double h, std::uint32_t fill, int state)
{
  const double sink = state == 2 ? SINK : 0;
  // Under the pointer the face swells a little, so the state reads at a glance.
  if (state == 1) {
    // The size is changed before anything is derived from it, so shadow, rim and corner radius all
    // follow. A 120 × 40 pill becomes 128 × 44 and still has half-round ends.
    w += 8;
    h += 4;
  }
  const display::Rect r{-w / 2, -h / 2 + sink, w, h};
  // The raised face casts its shadow from the unsunk rectangle; the pressed one uses the sunk
  // rectangle with a smaller, fainter setting, so it seems to lie closer to the backdrop.
  if (state != 2)
    Style::SoftShadow(g, {-w / 2, -h / 2, w, h}, h / 2, 4);
  else
    Style::SoftShadow(g, r, h / 2, 1.5, 0.2);
  // A white rim reads as "button" on every backdrop.
  g.NoLine();
  g.BeginFill(Style::WHITE);
  // Growing the radius by the same 3 px as the sides keeps the rim evenly wide around the ends.
  g.DrawRoundRect(r.x - 3, r.y - 3, r.width + 6, r.height + 6, h / 2 + 3);
  g.EndFill();
  Style::GlossyRoundRect(g, r, h / 2, StateFill(fill, state));
}

void ScreenArt::DiscFace(display::Graphics& g, double r, std::uint32_t fill, int state)
{
  const double sink = state == 2 ? SINK : 0;
  if (state == 1)
    r += 2.5;
  g.NoLine();
  g.BeginFill(Style::SHADOW, state == 2 ? 0.18 : 0.25);
  // The shadow's centre is at y = 4.5 in every state, because 3 + 1.5 equals 4.5 when pressed. The
  // face drops 3 px toward it, so the gap closes from 4.5 to 1.5. A change to SINK would move the
  // pressed shadow as well.
  g.DrawCircle(state == 2 ? 0.5 : 1.5, state == 2 ? sink + 1.5 : 4.5, r + 3);
  g.EndFill();
  g.BeginFill(Style::WHITE);
  g.DrawCircle(0, sink, r + 3);
  g.EndFill();
  const std::uint32_t f = StateFill(fill, state);
  g.LineStyle(Style::OUTLINE, Style::OutlineOf(f));
  g.BeginFill(Style::TopLit(-r + sink, r + sink, f, {0.3, 0.55, 0.2}));
  g.DrawCircle(0, sink, r);
  g.EndFill();
  g.NoLine();
  // The shine covers only the upper half, from 0.88 r above the centre to 0.08 r above it, and
  // fades downward. Both gradient and ellipse include the sink so that it stays on the face.
  g.BeginFill(display::Paint::Linear({0, -r + sink}, {0, sink}, {{0, Style::WHITE, 0.55}, {1, Style::WHITE, 0.05}}));
  g.DrawEllipse(-r * 0.7, -r * 0.88 + sink, r * 1.4, r * 0.8);
  g.EndFill();
}

display::ClipPtr ScreenArt::PillButton(const std::string& name, const std::string& label, double w, double h,
                                       std::uint32_t fill, double textSize)
{
  auto b = std::make_shared<MenuButton>();
  b->name = name;
  // Each frame gets its own complete face, placed for that frame alone, so changing frame swaps
  // the whole picture.
  for (int frame = 1; frame <= 3; ++frame) {
    const int state = frame - 1;
    const double sink = state == 2 ? SINK : 0;
    auto face = std::make_shared<display::Container>();
    face->name = "face";
    face->mouseEnabled = false;
    auto shape = NewShape("shape");
    PillFace(shape->graphics, w, h, fill, state);
    face->AddChild(shape);
    // The text box is centred by its height and raised 1 px. The face container itself does not
    // move, so the label must add the sink: at size 20 the box is 27 high, with its top at -14.5,
    // or -11.5 when pressed.
    const double th = textSize * 1.35;
    face->AddChild(Text("label", label, -w / 2, -th / 2 + sink - 1, w, th, textSize, Style::WHITE));
    b->Place(face, frame, frame);
  }
  return b;
}

display::ClipPtr ScreenArt::RoundButton(const std::string& name, double r, std::uint32_t fill, IconPainter icon)
{
  auto b = std::make_shared<MenuButton>();
  b->name = name;
  for (int frame = 1; frame <= 3; ++frame) {
    const int state = frame - 1;
    auto face = NewShape("face");
    DiscFace(face->graphics, r, fill, state);
    // `icon` is called here, once per frame, and is not kept; it must not be null. It receives the
    // sink but not the radius, so icons keep their fixed size on a disc of any `r`.
    icon(face->graphics, state == 2 ? SINK : 0);
    b->Place(face, frame, frame);
  }
  return b;
}

display::ClipPtr ScreenArt::SoundSwitch(const std::string& name, double r)
{
  auto b = std::make_shared<display::Clip>(6);
  b->name = name;
  b->mouseChildren = false;
  for (int frame = 1; frame <= 6; ++frame) {
    const bool on = frame <= 3;
    // The three states repeat for each half: frame 5 gives `on` false and state 1, the red face
    // under the pointer.
    const int state = (frame - 1) % 3;
    auto face = NewShape("face");
    DiscFace(face->graphics, r, on ? Style::GREEN : Style::RED, state);
    SpeakerIcon(face->graphics, state == 2 ? SINK : 0, on);
    b->Place(face, frame, frame);
  }
  // Stopped on purpose, since the frames are switch positions and not an animation; nothing here
  // picks a frame, so the clip's user has to.
  b->Stop();
  return b;
}

void ScreenArt::PlayIcon(display::Graphics& g, double sink)
{
  g.LineStyle(2, Style::INK, 0.35);
  g.BeginFill(Style::WHITE);
  // The triangle's bounds sit right of the origin, but its centroid is at x = -1/3, which makes it
  // look centred.
  g.DrawPolygon({{-6, -10 + sink}, {11, sink}, {-6, 10 + sink}});
  g.EndFill();
}

void ScreenArt::GridIcon(display::Graphics& g, double sink)
{
  g.LineStyle(1.5, Style::INK, 0.3);
  g.BeginFill(Style::WHITE);
  for (int r = 0; r < 2; ++r)
    for (int c = 0; c < 2; ++c)
      g.DrawRoundRect(-10 + c * 11, -10 + r * 11 + sink, 9, 9, 2.5);
  g.EndFill();
}

void ScreenArt::StarIcon(display::Graphics& g, double sink)
{
  g.LineStyle(1.5, Style::INK, 0.3);
  g.BeginFill(Style::WHITE);
  // A star with its point up reaches 13 px above its centre but only about 10.5 below, so moving
  // it down 1 px evens out the margins.
  StarPath(g, 0, sink + 1, 13, 5.6);
  g.EndFill();
}

void ScreenArt::BackIcon(display::Graphics& g, double sink)
{
  g.LineStyle(1.5, Style::INK, 0.3);
  g.BeginFill(Style::WHITE);
  g.DrawPolygon({{-12, sink}, {0, -11 + sink}, {0, -5 + sink}, {11, -5 + sink}, {11, 5 + sink}, {0, 5 + sink},
                 {0, 11 + sink}});
  g.EndFill();
}

void ScreenArt::QuitIcon(display::Graphics& g, double sink)
{
  // An open ring with a bar through its gap, outlined like the filled icons.
  for (const auto& [width, colour, alpha] : {std::tuple{6.0, Style::INK, 0.3}, std::tuple{3.4, Style::WHITE, 1.0}}) {
    g.LineStyle(width, colour, alpha);
    // With y pointing down, -pi/2 is the top. The arc starts 0.75 rad past it and stops 0.75 rad
    // short of it, leaving a gap of 1.5 rad for the bar.
    g.ArcTo(0, sink + 1.5, 9.5, -std::numbers::pi / 2 + 0.75, 1.5 * std::numbers::pi - 0.75);
    g.LineStyle(width, colour, alpha);
    g.MoveTo(0, sink - 11.5);
    g.LineTo(0, sink - 1);
  }
  g.NoLine();
}

void ScreenArt::SpeakerIcon(display::Graphics& g, double sink, bool on)
{
  // The shift balances the whole icon about the origin: with waves it spans about -13 to 11, with
  // the cross -12 to 13.
  const double dx = on ? -4 : -3;
  g.LineStyle(1.5, Style::INK, 0.3);
  g.BeginFill(Style::WHITE);
  g.DrawPolygon({{dx - 9, -4.5 + sink}, {dx - 4, -4.5 + sink}, {dx + 3, -11 + sink}, {dx + 3, 11 + sink},
                 {dx - 4, 4.5 + sink}, {dx - 9, 4.5 + sink}});
  g.EndFill();
  if (on) {
    g.LineStyle(2.6, Style::WHITE);
    g.ArcTo(dx + 3, sink, 7, -0.75, 0.75);
    g.LineStyle(2.6, Style::WHITE);
    g.ArcTo(dx + 3, sink, 12, -0.75, 0.75);
  } else {
    g.LineStyle(3, Style::WHITE);
    g.MoveTo(dx + 7, -5 + sink);
    g.LineTo(dx + 16, 4 + sink);
    g.MoveTo(dx + 16, -5 + sink);
    g.LineTo(dx + 7, 4 + sink);
  }
}

// Ten corners 36 degrees apart, alternating between `outer` and `inner`, starting at the top point
// (cx, cy - outer). The caller must set line and fill before the call and end the fill after it.
void ScreenArt::StarPath(display::Graphics& g, double cx, double cy, double outer, double inner)
{
  std::vector<display::Point> pts;
  for (int i = 0; i < 10; ++i) {
    const double r = i % 2 ? inner : outer;
    const double a = -std::numbers::pi / 2 + i * std::numbers::pi / 5;
    pts.push_back({cx + r * std::cos(a), cy + r * std::sin(a)});
  }
  g.DrawPolygon(pts);
}

display::ShapePtr ScreenArt::GoldStar(const std::string& name, double r)
{
  auto s = NewShape(name);
  auto& g = s->graphics;
  // The outline grows with the star but never gets thinner than 1.5 px, which applies to radii
  // below 12.5.
  g.LineStyle(std::max(1.5, r * 0.12), Style::OutlineOf(Style::GOLD));
  g.BeginFill(display::Paint::Radial({0, 0}, r, {{0, Style::Lighter(Style::GOLD, 0.6)}, {1, Style::GOLD}},
                                     {-r * 0.2, -r * 0.3}));
  StarPath(g, 0, 0, r, r * 0.45);
  g.EndFill();
  g.NoLine();
  g.BeginFill(Style::WHITE, 0.7);
  g.DrawEllipse(-r * 0.32, -r * 0.55, r * 0.3, r * 0.22);
  g.EndFill();
  return s;
}

display::ShapePtr ScreenArt::Heart(const std::string& name, double r, std::uint32_t fill)
{
  auto s = NewShape(name);
  auto& g = s->graphics;
  // Runs from the notch down the right side to the tip, then back up the left. The left curves use
  // the right's control points in reverse order with x negated, so a change to one side needs the
  // same change on the other to keep the heart symmetrical.
  auto path = [&](double k, double dy) {
    g.MoveTo(0, -r * 0.45 * k + dy);
    g.CubicTo(r * 0.35 * k, -r * 1.15 * k + dy, r * 1.35 * k, -r * 0.75 * k + dy, r * 1.05 * k, -r * 0.05 * k + dy);
    g.CubicTo(r * 0.85 * k, r * 0.45 * k + dy, r * 0.25 * k, r * 0.7 * k + dy, 0, r * 1.05 * k + dy);
    g.CubicTo(-r * 0.25 * k, r * 0.7 * k + dy, -r * 0.85 * k, r * 0.45 * k + dy, -r * 1.05 * k, -r * 0.05 * k + dy);
    g.CubicTo(-r * 1.35 * k, -r * 0.75 * k + dy, -r * 0.35 * k, -r * 1.15 * k + dy, 0, -r * 0.45 * k + dy);
    g.ClosePath();
  };
  g.LineStyle(std::max(1.5, r * 0.12), Style::OutlineOf(fill));
  g.BeginFill(display::Paint::Radial({0, 0}, r * 1.2, {{0, Style::Lighter(fill, 0.35)}, {1, fill}},
                                     {-r * 0.3, -r * 0.4}));
  path(1, 0);
  g.EndFill();
  g.NoLine();
  g.BeginFill(Style::WHITE, 0.6);
  g.DrawEllipse(-r * 0.75, -r * 0.62, r * 0.42, r * 0.3);
  g.EndFill();
  return s;
}

display::ShapePtr ScreenArt::Twinkle(const std::string& name, double r)
{
  auto s = NewShape(name);
  auto& g = s->graphics;
  g.NoLine();
  g.BeginFill(Style::WHITE, 0.95);
  g.MoveTo(0, -r);
  // All four curves use the centre as control point, which pulls the sides inward; with r = 9 the
  // first passes through (2.25, -2.25).
  g.CurveTo(0, 0, r, 0);
  g.CurveTo(0, 0, 0, r);
  g.CurveTo(0, 0, -r, 0);
  g.CurveTo(0, 0, 0, -r);
  g.ClosePath();
  g.EndFill();
  return s;
}

display::ShapePtr ScreenArt::Cloud(const std::string& name, double scale)
{
  auto s = NewShape(name);
  auto& g = s->graphics;
  const double k = scale;
  g.NoLine();
  g.BeginFill(0x9FD3F2, 0.45);
  // The blue underside is drawn first and reaches 4 k lower and 3 k wider than the white base, so
  // only a thin shaded edge stays visible.
  g.DrawRoundRect(-58 * k, 2 * k, 116 * k, 22 * k, 11 * k);
  g.EndFill();
  g.BeginFill(Style::CLOUD);
  g.DrawCircle(-30 * k, 0, 20 * k);
  g.DrawCircle(0, -12 * k, 27 * k);
  g.DrawCircle(30 * k, -2 * k, 19 * k);
  g.DrawRoundRect(-55 * k, -2 * k, 110 * k, 22 * k, 11 * k);
  g.EndFill();
  return s;
}

display::ClipPtr ScreenArt::HeroBall(const std::string& name, double scale, bool lookRight)
{
  auto ball = MakePlayerBall();
  ball->name = name;
  // These labels must exist in the clip that MakePlayerBall returns; stopping there holds the ball
  // in one still pose.
  ball->GotoAndStop(lookRight ? "static2right" : "static2left");
  ball->scaleX = ball->scaleY = scale;
  ball->mouseEnabled = false;
  return ball;
}

display::ContainerPtr ScreenArt::PinkBall(const std::string& name, double r)
{
  constexpr std::uint32_t PINK = 0xFF7EB9;
  auto ball = std::make_shared<display::Container>();
  ball->name = name;
  ball->mouseEnabled = false;
  ball->mouseChildren = false;
  auto body = NewShape("body");
  auto& g = body->graphics;
  Style::GlossyCircle(g, 0, 0, r, PINK);
  // Face looking left: eyes with lashes, rosy cheeks, a smile.
  for (double ex : {-0.42, 0.2}) {
    g.LineStyle(r * 0.05, 0x5A1838);
    g.BeginFill(Style::WHITE);
    g.DrawEllipse(r * ex - r * 0.19, -r * 0.42, r * 0.38, r * 0.46);
    g.EndFill();
    g.NoLine();
    g.BeginFill(0x2A1030);
    g.DrawCircle(r * ex - r * 0.05, -r * 0.17, r * 0.12);
    g.EndFill();
    g.BeginFill(Style::WHITE);
    g.DrawCircle(r * ex - r * 0.01, -r * 0.22, r * 0.04);
    g.EndFill();
    g.LineStyle(r * 0.05, 0x5A1838);
    g.MoveTo(r * ex - r * 0.16, -r * 0.4);
    g.LineTo(r * ex - r * 0.24, -r * 0.52);
    g.MoveTo(r * ex + r * 0.1, -r * 0.42);
    g.LineTo(r * ex + r * 0.14, -r * 0.54);
  }
  g.LineStyle(r * 0.07, 0x5A1838);
  g.MoveTo(-r * 0.35, r * 0.25);
  g.CurveTo(-r * 0.12, r * 0.48, r * 0.1, r * 0.25);
  g.NoLine();
  g.BeginFill(0xFF3F7F, 0.45);
  g.DrawCircle(-r * 0.66, r * 0.12, r * 0.13);
  g.DrawCircle(r * 0.42, r * 0.12, r * 0.13);
  g.EndFill();
  ball->AddChild(body);

  // The bow is a separate shape with its knot at its own origin, so the rotation turns it about
  // the knot. It is added after the body to lie over the ball's edge.
  auto bow = NewShape("bow");
  auto& b = bow->graphics;
  b.LineStyle(r * 0.06, 0x8A1A4A);
  b.BeginFill(0xFF3F8F);
  b.MoveTo(0, 0);
  b.CubicTo(-r * 0.2, -r * 0.35, -r * 0.55, -r * 0.3, -r * 0.5, 0);
  b.CubicTo(-r * 0.5, r * 0.3, -r * 0.2, r * 0.3, 0, 0);
  b.MoveTo(0, 0);
  b.CubicTo(r * 0.2, -r * 0.35, r * 0.55, -r * 0.3, r * 0.5, 0);
  b.CubicTo(r * 0.5, r * 0.3, r * 0.2, r * 0.3, 0, 0);
  b.EndFill();
  b.BeginFill(0xFFD0E6);
  b.DrawCircle(0, 0, r * 0.11);
  b.EndFill();
  bow->x = r * 0.45;
  bow->y = -r * 0.85;
  bow->rotation = 20;
  ball->AddChild(bow);
  return ball;
}

display::ShapePtr ScreenArt::GroundShadow(const std::string& name, double r)
{
  auto s = NewShape(name);
  s->graphics.NoLine();
  s->graphics.BeginFill(display::Paint::Radial({0, 0}, r, {{0, Style::SHADOW, 0.3}, {1, Style::SHADOW, 0}}));
  // Twice r wide and half r high, so a ball of radius 20 gets a 40 × 10 shadow. The fade reaches
  // zero at the left and right tips.
  s->graphics.DrawEllipse(-r, -r * 0.25, 2 * r, r * 0.5);
  s->graphics.EndFill();
  return s;
}

} // namespace artwork
