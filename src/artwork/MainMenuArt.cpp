#include "artwork/MainMenuArt.h"

#include "artwork/AllSymbols.h"
#include "artwork/ScreenArt.h"
#include "artwork/Style.h"
#include "artwork/SymbolLibrary.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <numbers>
#include <vector>

namespace artwork {

namespace {

constexpr int INTRO_FRAMES = 26;
constexpr int PANEL_FRAMES = 52;
constexpr double CX = 315;

display::Pose At(double x, double y, double sx = 1, double sy = 1, double rotation = 0, double alpha = 1)
{
  display::Pose p;
  p.x = x;
  p.y = y;
  p.scaleX = sx;
  p.scaleY = sy;
  p.rotation = rotation;
  p.alpha = alpha;
  return p;
}

// A button pops up from nothing, overshoots, settles: frames from, from+6, from+9.
void KeyPop(display::Clip& clip, const display::DisplayObject* part, double x, double y, int from)
{
  // Equal keys at frame 1 and at `from` hold the part at a hundredth of its size until its turn.
  // `from` can be at most nine frames before the clip's end.
  clip.Key(part, 1, At(x, y, 0.01, 0.01));
  clip.Key(part, from, At(x, y, 0.01, 0.01));
  clip.Key(part, from + 6, At(x, y, 1.18, 1.18));
  clip.Key(part, from + 9, At(x, y, 1, 1));
}

// Clouds that drift across the sky for as long as the menu shows, wrapping from the right
// edge back to the left at the same speed, so the loop has no seam.
display::ClipPtr DriftingClouds()
{
  constexpr int LOOP = 900;
  constexpr double LEFT = -80, SPAN = 630 + 160;
  constexpr double V = SPAN / LOOP;
  auto clouds = std::make_shared<display::Clip>(LOOP);
  clouds->name = "clouds";
  clouds->mouseEnabled = false;
  struct Drift {
    double y, scale, x0;
  };
  for (const Drift& d : {Drift{150, 0.5, 40}, Drift{186, 0.36, 330}, Drift{128, 0.42, 560}}) {
    auto cloud = clouds->Place(ScreenArt::Cloud("cloud", d.scale), 1, LOOP);
    // First frame at or past x = 710. V is about 0.878, so x0 = 40 gives ceil(670 / 0.878) + 1 =
    // 765, where x would be 710.6 and becomes -79.4.
    const int wrap = 1 + static_cast<int>(std::ceil((LEFT + SPAN - d.x0) / V));
    clouds->Key(cloud.get(), 1, At(d.x0, d.y));
    if (wrap >= 2 && wrap <= LOOP) {
      // The false goes on the key just before the jump, because the move back by SPAN must be one
      // step, not a glide across the sky.
      clouds->Key(cloud.get(), wrap - 1, At(d.x0 + V * (wrap - 2), d.y), false);
      clouds->Key(cloud.get(), wrap, At(d.x0 + V * (wrap - 1) - SPAN, d.y));
      // One step short of x0, so going on to frame 1 is another ordinary step of V.
      clouds->Key(cloud.get(), LOOP, At(d.x0 + V * (LOOP - 1) - SPAN, d.y));
    } else {
      clouds->Key(cloud.get(), LOOP, At(d.x0 + V * (LOOP - 1), d.y));
    }
  }
  return clouds;
}

// The round buttons of the panel's lower row, with their captions.
struct RowButton {
  const char* name;
  const char* caption;
};
constexpr RowButton ROW[] = {{"more", "More"}, {"info", "Rate"}, {"sound", "Sound"}, {"quit", "Quit"}};

display::ClipPtr RoundRowButton(const char* name)
{
  const std::string n = name;
  if (n == "more")
    return ScreenArt::RoundButton(name, 23, Style::ORANGE, ScreenArt::GridIcon);
  if (n == "info")
    return ScreenArt::RoundButton(name, 23, Style::BLUE, ScreenArt::StarIcon);
  if (n == "sound")
    return ScreenArt::SoundSwitch(name, 23);
  return ScreenArt::RoundButton(name, 23, Style::RED, ScreenArt::QuitIcon);
}

display::ClipPtr Panel(const std::vector<std::string>& row)
{
  auto m = std::make_shared<display::Clip>(PANEL_FRAMES);
  m->name = "m";

  const display::Rect card{CX - 150, 226, 300, 162};
  auto back = ScreenArt::NewShape("card");
  auto& g = back->graphics;
  Style::SoftShadow(g, card, 30, 6, 0.3);
  g.NoLine();
  g.BeginFill(Style::WHITE);
  g.DrawRoundRect(card.x - 4, card.y - 4, card.width + 8, card.height + 8, 34);
  g.EndFill();
  g.LineStyle(Style::OUTLINE, 0x2F86D9);
  g.BeginFill(display::Paint::Linear({0, card.y}, {0, card.Bottom()}, {{0, 0xFFFFFF}, {1, 0xDDF1FF}}));
  g.DrawRoundRect(card.x, card.y, card.width, card.height, 30);
  g.EndFill();
  auto cardPart = m->Place(back, 1, PANEL_FRAMES);

  // The card rises from below the screen with a little bounce; the captions ride along.
  auto keySlide = [&](const display::DisplayObject* part, double x, double y) {
    m->Key(part, 1, At(x, y + 500));
    m->Key(part, 14, At(x, y + 500));
    m->Key(part, 27, At(x, y - 12));
    m->Key(part, 31, At(x, y + 4));
    m->Key(part, 34, At(x, y));
  };
  keySlide(cardPart.get(), 0, 0);

  auto start = m->Place(ScreenArt::PillButton("start", "Play", 196, 60, Style::GREEN, 32), 1, PANEL_FRAMES);
  KeyPop(*m, start.get(), CX, 274, 28);

  // The row shows the buttons asked for, evenly spaced and popping up one after the other;
  // the others stay in the panel, out of sight.
  constexpr double ROW_Y = 332, PITCH = 70;
  const double shown = static_cast<double>(row.size());
  int place = 0;
  for (const RowButton& b : ROW) {
    auto caption =
      m->Place(ScreenArt::Text(std::string(b.name) + "Label", b.caption, -40, 0, 80, 20, 14, Style::WHITE), 1, PANEL_FRAMES);
    auto button = m->Place(RoundRowButton(b.name), 1, PANEL_FRAMES);
    const bool visible = std::find(row.begin(), row.end(), b.name) != row.end();
    caption->visible = button->visible = visible;
    const double x = visible ? CX + (place - (shown - 1) / 2) * PITCH : CX;
    keySlide(caption.get(), x - 40, ROW_Y + 26);
    const int from = shown > 1 ? 33 + static_cast<int>(std::lround(place * (PANEL_FRAMES - 9 - 33) / (shown - 1))) : 33;
    KeyPop(*m, button.get(), x, ROW_Y, visible ? from : PANEL_FRAMES - 9);
    if (visible)
      ++place;
  }
  return m;
}
} // namespace

void BuildMainMenu(display::Clip& menu, const std::vector<std::string>& row)
{
  menu.SetTotalFrames(INTRO_FRAMES);
  menu.name = "aMainMenu";

  menu.Place(ScreenArt::Backdrop(), 1, INTRO_FRAMES);
  menu.Place(DriftingClouds(), 1, INTRO_FRAMES);

  // The title drops in and lands with a squash.
  auto logo = menu.Place(ScreenArt::TitleLogo(), 1, INTRO_FRAMES);
  menu.Key(logo.get(), 1, At(CX, -330));
  menu.Key(logo.get(), 9, At(CX, 98, 1.12, 0.86));
  menu.Key(logo.get(), 12, At(CX, 86, 0.96, 1.05));
  menu.Key(logo.get(), 15, At(CX, 94));

  // The ball rolls in from the left, two full turns from well beyond the widest window's
  // edge, and settles on the meadow.
  constexpr double SCALE = 2.6;
  constexpr double R = 13.65 * SCALE;
  constexpr double REST_X = 96, REST_Y = 356 - R;
  constexpr double TURN = 4 * std::numbers::pi * R;
  auto shadow = menu.Place(ScreenArt::GroundShadow("heroShadow", R * 1.1), 1, INTRO_FRAMES);
  menu.Key(shadow.get(), 1, At(REST_X - TURN, 358));
  menu.Key(shadow.get(), 4, At(REST_X - TURN, 358));
  menu.Key(shadow.get(), 20, At(REST_X, 358));
  auto hero = menu.Place(ScreenArt::HeroBall("hero", SCALE), 1, INTRO_FRAMES);
  menu.Key(hero.get(), 1, At(REST_X - TURN, REST_Y, SCALE, SCALE));
  menu.Key(hero.get(), 4, At(REST_X - TURN, REST_Y, SCALE, SCALE));
  menu.Key(hero.get(), 20, At(REST_X, REST_Y, SCALE, SCALE, 720));
  menu.Key(hero.get(), 22, At(REST_X, REST_Y + 4, SCALE * 1.12, SCALE * 0.88, 720));
  menu.Key(hero.get(), 25, At(REST_X, REST_Y, SCALE, SCALE, 720));

  menu.Place(Panel(row), 1, INTRO_FRAMES);
}

display::ClipPtr MakeMainMenu()
{
  auto menu = std::make_shared<display::Clip>(INTRO_FRAMES);
  BuildMainMenu(*menu, {"more", "info", "sound"});
  return menu;
}

void RegisterMainMenuSymbols(SymbolLibrary& library)
{
  Register(library, "aMainMenu", MakeMainMenu);
}

} // namespace artwork
