/*
 * Builds the vector pictures for dialogs and short messages: the focus ring, push buttons, modal
 * panel, notice, win banner and spinner. The Make functions keep no state between calls; they
 * return a new display object, and showing it and reacting to its clicks is left to the caller.
 * Two have a partner that works on the picture later: DrawFocusRing fills the empty shape from
 * MakeFocusRing, and SetWinBannerCount rewrites the text fields of a banner from MakeWinBanner,
 * which it finds by child name. Both button makers draw a complete face for each of frames 1 to 3,
 * so a change of state is just a change of frame.
 */
#include "artwork/DialogArt.h"

#include "artwork/MenuButton.h"
#include "artwork/ScreenArt.h"
#include "artwork/Style.h"
#include "display/AreaShape.h"
#include "display/TextField.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <numbers>

namespace artwork {

namespace {

constexpr double BUTTON_H = 36;
// Gap between the button's box and the ring, added on each side, so the drawn frame is 10 px wider
// and higher than the box.
constexpr double RING_PAD = 5;

// The field takes no pointer input, so a caption laid over a button does not catch the click meant
// for the button. `wrap` turns on multiline; without it the text is a single line in the given
// box.
display::TextFieldPtr Label(const std::string& text, double x, double y, double w, double h, double size,
                            display::TextFormat::Align align, bool wrap = false)
{
  display::TextFormat f = Style::Label(size, Style::WHITE, align);
  auto t = std::make_shared<display::TextField>(text, f, w, h);
  t->x = x;
  t->y = y;
  t->multiline = wrap;
  t->mouseEnabled = false;
  return t;
}

} // namespace

// The shape comes back empty and shows nothing until DrawFocusRing is called on it.
std::shared_ptr<display::Shape> MakeFocusRing()
{
  return ScreenArt::NewShape("focusRing");
}

// Can be called again on the same ring whenever the focus moves or the box changes size, as the
// old drawing is cleared first.
void DrawFocusRing(display::Shape& ring, const display::Rect& box)
{
  display::Graphics& g = ring.graphics;
  g.Clear();
  const display::Rect r{box.x - RING_PAD, box.y - RING_PAD, box.width + 2 * RING_PAD, box.height + 2 * RING_PAD};
  // Half the shorter side is the largest radius that fits. A 120 × 36 button gives a 130 × 46
  // frame, where 14 is below 23 and is used as it is.
  const double radius = std::min(14.0, std::min(r.width, r.height) / 2);
  g.NoLine();
  g.LineStyle(7, Style::YELLOW, 0.35);
  g.DrawRoundRect(r.x, r.y, r.width, r.height, radius);
  g.LineStyle(3, Style::YELLOW);
  g.DrawRoundRect(r.x, r.y, r.width, r.height, radius);
  g.LineStyle(1, Style::WHITE, 0.9);
  g.DrawRoundRect(r.x + 2, r.y + 2, r.width - 4, r.height - 4, std::max(0.0, radius - 2));
  // The flag is read while drawing, so a ring already on screen keeps its look until it is drawn
  // again.
  if (Style::shapes) {
    // A dark edge and corner brackets: the ring stands out on a yellow or orange button too.
    g.LineStyle(2, Style::INK, 0.9);
    g.DrawRoundRect(r.x - 3, r.y - 3, r.width + 6, r.height + 6, radius + 3);
    g.LineStyle(3, Style::INK);
    const double k = std::min(10.0, std::min(r.width, r.height) / 3);
    // Each entry is a corner 6 px outside the frame with the signs that point from it back towards
    // the middle, so one loop body draws all four brackets. The arms are 10 px long, or a third of
    // the shorter side on a small frame.
    for (const auto& [cx, cy, sx, sy] : {std::array<double, 4>{r.x - 6, r.y - 6, 1, 1},
                                         {r.Right() + 6, r.y - 6, -1, 1},
                                         {r.x - 6, r.Bottom() + 6, 1, -1},
                                         {r.Right() + 6, r.Bottom() + 6, -1, -1}}) {
      g.MoveTo(cx, cy + sy * k);
      g.LineTo(cx, cy);
      g.LineTo(cx + sx * k, cy);
    }
  }
  g.NoLine();
}

// `enabled` changes only the drawing; the returned button is not told of it, so ignoring a press
// on a disabled button is up to the caller. The label doubles as the button's name, so two buttons
// with the same text share a name.
display::ClipPtr MakeDialogButton(const std::string& label, double width, std::uint32_t colour, bool enabled)
{
  auto b = std::make_shared<MenuButton>();
  b->name = label;
  for (int frame = 1; frame <= 3; ++frame) {
    // State 0 is up, 1 over, 2 down. A disabled button uses 0 in all three frames and so does not
    // react visibly to the pointer.
    const int state = enabled ? frame - 1 : 0;
    const double lift = state == 2 ? 1.5 : 0;
    const double grow = state == 1 ? 1.5 : 0;
    const std::uint32_t fill =
      !enabled ? Style::Mix(colour, 0x9A9AA8, 0.7) : state == 1 ? Style::Lighter(colour, 0.25) : state == 2 ? Style::Darker(colour, 0.12) : colour;
    auto face = std::make_shared<display::Container>();
    face->name = "face";
    face->mouseEnabled = false;
    auto shape = ScreenArt::NewShape("");
    auto& g = shape->graphics;
    // `grow` counts on both sides: under the pointer a 120 px button is drawn 123 × 39, still
    // centred on the origin.
    const double w = width + 2 * grow, h = BUTTON_H + 2 * grow;
    g.NoLine();
    g.BeginFill(0x000000, 0.22);
    // The shadow ignores `lift`. When the face sinks by 1.5 px the gap to the shadow halves from 3
    // px, which makes the button look pressed in.
    g.DrawRoundRect(-w / 2, -h / 2 + 3, w, h, h / 2);
    g.EndFill();
    g.LineStyle(2.5, Style::WHITE, enabled ? 1 : 0.6);
    g.BeginFill(Style::Shade({0, -h / 2 + lift}, {0, h / 2 + lift}, fill, 0.2, 0.12));
    g.DrawRoundRect(-w / 2, -h / 2 + lift, w, h, h / 2);
    g.EndFill();
    g.NoLine();
    g.BeginFill(0xFFFFFF, 0.28);
    g.DrawRoundRect(-w / 2 + 8, -h / 2 + 3 + lift, w - 16, h * 0.38, h * 0.19);
    g.EndFill();
    face->AddChild(shape);
    auto text = Label(label, -width / 2, -13 + lift, width, 26, 18, display::TextFormat::Align::Center);
    if (!enabled)
      text->alpha = 0.7;
    face->AddChild(text);
    b->Place(face, frame, frame);
  }
  return b;
}

display::ContainerPtr MakeDialogPanel(const std::string& title, const std::string& message, double width,
                                      double height)
{
  auto root = std::make_shared<display::Container>();
  root->name = "dialog";
  // The veil is drawn by a callback that receives the area to cover, not with fixed 630×420
  // bounds, so it also dims what a wider window shows around the design area.
  auto veil = std::make_shared<display::AreaShape>([](display::Graphics& g, const display::Rect& area) {
    g.BeginFill(Style::SHADOW, 0.55);
    g.DrawRect(area.x, area.y, area.width, area.height);
    g.EndFill();
  });
  veil->name = "veil";
  // The veil takes the pointer, so nothing below the dialog can be clicked.
  veil->mouseEnabled = true;
  root->AddChild(veil);

  const display::Rect r{315 - width / 2, 210 - height / 2, width, height};
  auto panel = ScreenArt::NewShape("panel");
  Style::SoftShadow(panel->graphics, r, 22, 6, 0.35);
  Style::GlossyRoundRect(panel->graphics, r, 22, Style::PURPLE);
  if (!message.empty()) {
    panel->graphics.NoLine();
    panel->graphics.BeginFill(Style::INK, 0.28);
    // Leaves 58 px above for the title and 66 px below for the caller's buttons. A panel 200 px
    // high gets an inset of 76 px; the message field below starts 6 px inside it and ends 4 px
    // before its foot, so it has 66 px for the text.
    panel->graphics.DrawRoundRect(r.x + 16, r.y + 58, r.width - 32, r.height - 58 - 66, 14);
    panel->graphics.EndFill();
  }
  root->AddChild(panel);

  auto t = Label(title, r.x + 20, r.y + 14, r.width - 40, 36, 22, display::TextFormat::Align::Center);
  t->name = "title";
  root->AddChild(t);
  // Added even when the message is empty and has no inset, so the "message" child can be found in
  // any panel.
  auto m = Label(message, r.x + 28, r.y + 64, r.width - 56, r.height - 58 - 76, 17,
                 display::TextFormat::Align::Center, true);
  m->name = "message";
  root->AddChild(m);
  return root;
}

display::ClipPtr MakeGearButton()
{
  auto b = std::make_shared<MenuButton>();
  b->name = "options";
  for (int frame = 1; frame <= 3; ++frame) {
    const int state = frame - 1;
    const double lift = state == 2 ? 1.5 : 0;
    const double r = state == 1 ? 17.5 : 16;
    const std::uint32_t fill = state == 1 ? Style::Lighter(Style::PURPLE, 0.25) : state == 2 ? Style::Darker(Style::PURPLE, 0.12) : Style::PURPLE;
    auto face = ScreenArt::NewShape("face");
    auto& g = face->graphics;
    g.NoLine();
    g.BeginFill(0x000000, 0.2);
    g.DrawCircle(0, 2.5, r);
    g.EndFill();
    g.LineStyle(2.5, Style::WHITE);
    g.BeginFill(display::Paint::Radial({0, lift}, r, {{0, Style::Lighter(fill, 0.2)}, {1, Style::Darker(fill, 0.15)}},
                                       {-5, -7 + lift}));
    g.DrawCircle(0, lift, r);
    g.EndFill();
    // The cog: eight teeth around a ring with a hole.
    g.NoLine();
    g.BeginFill(Style::WHITE);
    std::vector<display::Point> cog;
    for (int i = 0; i < 32; ++i) {
      const double a = 2 * std::numbers::pi * i / 32;
      // Points come in pairs of equal radius: 0 and 1 at 10.5, 2 and 3 at 7.5, and so on. One
      // tooth with its gap takes four points, so 32 points make eight flat-topped teeth.
      const double rr = (i / 2) % 2 == 0 ? 10.5 : 7.5;
      cog.push_back({rr * std::cos(a), rr * std::sin(a) + lift});
    }
    g.DrawPolygon(cog);
    g.EndFill();
    // The hole is a disc in the button's colour painted over the cog, so it has to come after the
    // polygon and use the same state's `fill`.
    g.BeginFill(fill);
    g.DrawCircle(0, lift, 3.5);
    g.EndFill();
    b->Place(face, frame, frame);
  }
  return b;
}

display::ContainerPtr MakeNotice(const std::string& text, double maxWidth)
{
  constexpr double SIZE = 15, PAD = 16, CROSS = 26, LINE = 20;
  display::TextFormat f = Style::Label(SIZE, Style::WHITE, display::TextFormat::Align::Left);
  // The extra 8 px keep a text that just fits from being cut or wrapped by a small difference
  // between measuring and layout.
  const double textWidth = display::TextField::Measure(text, f).width + 8;
  const double room = maxWidth - 2 * PAD - CROSS;
  // With `maxWidth` 400 the text has 400 - 32 - 26 = 342 px. A text needing 308 px gives one line
  // in a band 366 × 38; one needing 508 px gives the full 400 × 58 with wrapping. The height does
  // not grow beyond two lines.
  const bool twoLines = textWidth > room;
  const double w = (twoLines ? room : textWidth) + 2 * PAD + CROSS;
  const double h = (twoLines ? 2 * LINE : LINE) + 18;

  auto notice = std::make_shared<display::Container>();
  notice->name = "notice";
  // The children take no clicks of their own, so a click lands on the notice itself; the cross is
  // only a drawing, not a separate button.
  notice->mouseChildren = false;
  auto band = std::make_shared<display::Shape>();
  band->name = "band";
  auto& g = band->graphics;
  const display::Rect r{-w / 2, 0, w, h};
  Style::SoftShadow(g, r, 14, 4, 0.3);
  g.LineStyle(2, Style::WHITE, 0.85);
  g.BeginFill(Style::INK, 0.88);
  g.DrawRoundRect(r.x, r.y, r.width, r.height, 14);
  g.EndFill();
  // The close cross.
  const double cx = r.Right() - PAD - CROSS / 2 + 6, cy = h / 2;
  g.LineStyle(2.5, Style::WHITE, 0.8);
  g.MoveTo(cx - 5, cy - 5);
  g.LineTo(cx + 5, cy + 5);
  g.MoveTo(cx + 5, cy - 5);
  g.LineTo(cx - 5, cy + 5);
  g.NoLine();
  notice->AddChild(band);
  auto label = Label(text, r.x + PAD, 8, w - 2 * PAD - CROSS, h - 12, SIZE, display::TextFormat::Align::Left, twoLines);
  label->name = "text";
  notice->AddChild(label);
  return notice;
}

display::ClipPtr MakeWinBanner(int level, int starsTaken, int starsTotal, int score)
{
  constexpr int FRAMES = 8;
  auto clip = std::make_shared<display::Clip>(FRAMES);
  clip->name = "winBanner";
  clip->mouseEnabled = false;
  clip->mouseChildren = false;
  clip->x = 315;
  clip->y = 190;
  auto body = std::make_shared<display::Container>();
  body->name = "ribbon";
  auto shape = std::make_shared<display::Shape>();
  auto& g = shape->graphics;
  const display::Rect r{-190, -58, 380, 116};
  // Ribbon tails behind the panel.
  g.NoLine();
  for (int side : {-1, 1}) {
    g.BeginFill(Style::Darker(Style::ORANGE, 0.25));
    g.DrawPolygon({{side * 170.0, -30}, {side * 236.0, -30}, {side * 214.0, 2}, {side * 236.0, 34}, {side * 170.0, 34}});
    g.EndFill();
  }
  Style::SoftShadow(g, r, 26, 6, 0.3);
  Style::GlossyRoundRect(g, r, 26, Style::ORANGE);
  body->AddChild(shape);
  auto title = Label("Level " + std::to_string(level) + " complete!", -180, -50, 360, 36, 26,
                     display::TextFormat::Align::Center);
  body->AddChild(title);
  // A small gold star before the count.
  auto star = std::make_shared<display::Shape>();
  std::vector<display::Point> points;
  for (int i = 0; i < 10; ++i) {
    // Starts at -90°, which points up as y grows downwards, and steps by 36° between outer radius
    // 12 and inner radius 5.5, giving five points with one upright.
    const double a = -std::numbers::pi / 2 + i * std::numbers::pi / 5;
    const double rr = i % 2 ? 5.5 : 12;
    points.push_back({-104 + rr * std::cos(a), 14 + rr * std::sin(a)});
  }
  star->graphics.LineStyle(2, Style::OutlineOf(Style::GOLD));
  star->graphics.BeginFill(Style::GOLD);
  star->graphics.DrawPolygon(points);
  star->graphics.EndFill();
  body->AddChild(star);
  auto count = Label("", -88, 1, 90, 28, 20, display::TextFormat::Align::Left);
  count->name = "starCount";
  body->AddChild(count);
  auto line = Label("", 0, 1, 150, 28, 20, display::TextFormat::Align::Left);
  line->name = "scoreLine";
  body->AddChild(line);
  clip->Place(body, 1, FRAMES);
  // The two fields were created empty and get their first text here. This has to follow Place,
  // because the ribbon is looked up among the banner's children.
  SetWinBannerCount(*clip, starsTaken, starsTotal, score);
  for (int f = 1; f <= FRAMES; ++f) {
    // Grows in with a small overshoot, then holds.
    const double t = (f - 1) / static_cast<double>(FRAMES - 1);
    // The scale climbs from 0.4 towards 1.2 at t = 0.7, then falls back to exactly 1 at t = 1.
    // Frame 5 (t = 4/7) is at about 1.05, frame 6 at 1.19, frame 7 at 1.10. The alpha reaches 1 by
    // frame 5.
    const double scale = t < 0.7 ? 0.4 + 0.8 * t / 0.7 : 1.2 - 0.2 * (t - 0.7) / 0.3;
    display::Pose pose;
    pose.scaleX = pose.scaleY = scale;
    pose.alpha = std::min(1.0, 0.3 + t * 1.4);
    clip->Key(body.get(), f, pose, false);
  }
  // Captures a plain pointer because the clip owns the script; a shared pointer here would make
  // the clip keep itself alive.
  clip->AddFrameScript(FRAMES, [c = clip.get()] { c->Stop(); });
  return clip;
}

// Does nothing if the ribbon is missing, and a missing field does not stop the other from being
// updated.
void SetWinBannerCount(display::Clip& banner, int starsTaken, int starsTotal, int score)
{
  auto* body = banner.Child<display::Container>("ribbon");
  if (!body)
    return;
  if (auto* count = body->Child<display::TextField>("starCount"))
    count->SetText(std::to_string(starsTaken) + " / " + std::to_string(starsTotal));
  char digits[16];
  // Pads to four digits, so 250 shows as 0250; a longer number is printed in full, and the buffer
  // has room for the widest 32-bit int.
  std::snprintf(digits, sizeof digits, "%04d", score);
  if (auto* points = body->Child<display::TextField>("scoreLine"))
    points->SetText(std::string("score ") + digits);
}

display::ClipPtr MakeSpinner()
{
  constexpr int FRAMES = 24;
  constexpr int DOTS = 8;
  auto clip = std::make_shared<display::Clip>(FRAMES);
  clip->name = "spinner";
  clip->mouseEnabled = false;
  for (int f = 1; f <= FRAMES; ++f) {
    auto s = ScreenArt::NewShape("");
    auto& g = s->graphics;
    g.NoLine();
    for (int d = 0; d < DOTS; ++d) {
      // Each frame turns the ring by a third of a dot's spacing, or 15°. Frame 24 completes the
      // full turn, so going back to frame 1 is one more equal step and the loop has no jump.
      const double a = 2 * std::numbers::pi * (d + f * DOTS / static_cast<double>(FRAMES)) / DOTS;
      // Dot 7 leads the turn and is the largest and most opaque; the ones behind it shrink and
      // fade to an eighth, which gives the ring its tail.
      const double fade = (d + 1) / static_cast<double>(DOTS);
      g.LineStyle(2, Style::INK, 0.5 * fade);
      g.BeginFill(Style::WHITE, 0.25 + 0.75 * fade);
      g.DrawCircle(14 * std::cos(a), 14 * std::sin(a), 2.5 + 2 * fade);
      g.EndFill();
    }
    clip->Place(s, f, f);
  }
  return clip;
}

} // namespace artwork
