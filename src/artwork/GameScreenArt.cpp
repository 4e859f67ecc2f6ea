/*
 * Draws the play screen's score plates, round buttons and pause overlay as vector shapes and
 * assembles them into a one-frame clip. Every round button face is a shape of its own: Disc paints
 * the body for one state, then an icon function paints over it with the same lift, so the two sink
 * together. States run 0 up, 1 over, 2 pressed, each one frame higher on a button's timeline.
 * MakeGameScreen places the parts back to front, and that order decides what covers what. Nothing
 * here handles clicks; the children carry names by which other code can find them.
 */
#include "artwork/GameScreenArt.h"

#include "artwork/AllSymbols.h"
#include "artwork/DialogArt.h"
#include "artwork/MenuButton.h"
#include "artwork/ScreenArt.h"
#include "artwork/Style.h"
#include "artwork/SymbolLibrary.h"
#include "display/AreaShape.h"
#include "display/Shape.h"
#include "display/TextField.h"

#include <cmath>
#include <numbers>

namespace artwork {

namespace {

// The icons and the gloss on a disc are set in plain pixels to suit this radius, so a new value
// resizes the disc but leaves them as they are.
constexpr double BUTTON_R = 17;
constexpr double ROW_Y = 24;
// How far a pressed face sinks, and how much a face swells under the pointer.
constexpr double PRESS_LIFT = 1.5;
constexpr double OVER_GROW = 1.5;

// Up and over both give 0. The result is added to y, which grows downwards, so a positive lift
// lowers the face.
double Lift(int state) { return state == 2 ? PRESS_LIFT : 0; }

// The pause panel, and the rows of buttons on it.
constexpr double PANEL_X = 150, PANEL_W = 330, PANEL_TOP = 98;
// The rows lie at y 198, 250 and 302. DrawPausePanel derives the panel's height from the same two
// values, so the panel follows when the rows move.
constexpr double PAUSE_ROW_Y = 198, PAUSE_PITCH = 52;
// PILL_GAP is the distance from the panel's middle line, 150 + 330 / 2 = 315, to each column, not
// the space between pills: the columns stand at x 237 and 393.
constexpr double PILL_W = 140, PILL_GAP = 78;

// A round, glossy HUD button face in the given colours, drawn for a button `state`.
void Disc(display::Graphics& g, std::uint32_t light, std::uint32_t dark, int state)
{
  const double lift = Lift(state);
  const double r = state == 1 ? BUTTON_R + OVER_GROW : BUTTON_R;
  // Keeps the gloss and the gradient's offset in proportion on a swollen disc: 18.5 / 17, about
  // 1.09, under the pointer and 1 otherwise.
  const double k = r / BUTTON_R;
  g.NoLine();
  g.BeginFill(0x000000, 0.18);
  // The shadow ignores the lift. A pressed face drops 1.5 px towards it, leaving an offset of 1 px
  // instead of 2.5, which makes the button look pushed in.
  g.DrawCircle(0, 2.5, r);
  g.EndFill();
  g.LineStyle(2.5, 0xFFFFFF);
  g.BeginFill(display::Paint::Radial({0, lift}, r, {{0, ScreenArt::StateFill(light, state)}, {1, ScreenArt::StateFill(dark, state)}},
                                     {-5 * k, -7 * k + lift}));
  g.DrawCircle(0, lift, r);
  g.EndFill();
  g.NoLine();
  g.BeginFill(0xFFFFFF, 0.35);
  g.DrawEllipse(-11 * k, -14 * k + lift, 22 * k, 10 * k);
  g.EndFill();
}

void PauseIcon(display::Graphics& g, double lift)
{
  g.NoLine();
  g.BeginFill(0xFFFFFF);
  g.DrawRoundRect(-7, -7.5 + lift, 5, 15, 2);
  g.DrawRoundRect(2, -7.5 + lift, 5, 15, 2);
  g.EndFill();
}

void PlayIcon(display::Graphics& g, double lift)
{
  g.NoLine();
  g.BeginFill(0xFFFFFF);
  // The tip reaches 9 px right but the back edge only 5 px left, which puts the centre of mass
  // near x = 0, as (-5 + 9 - 5) / 3 is about -0.3. Centring the outline's box instead would make
  // the triangle look shifted left.
  g.DrawPolygon({{-5, -8.5 + lift}, {9, lift}, {-5, 8.5 + lift}});
  g.EndFill();
}

void RestartIcon(display::Graphics& g, double lift)
{
  g.LineStyle(3, 0xFFFFFF);
  // The arc covers 5 radians, about 286 degrees, and leaves its gap at the top.
  g.ArcTo(0, lift, 7.5, -0.9, 4.1);
  g.NoLine();
  g.BeginFill(0xFFFFFF);
  // Must equal the arc's start angle, because the arrowhead is built around that end: ex is about
  // 4.7 and ey about -5.9 before the lift.
  const double a = -0.9;
  const double ex = 7.5 * std::cos(a), ey = 7.5 * std::sin(a) + lift;
  g.DrawPolygon({{ex - 5.5, ey - 1.5}, {ex + 3.5, ey - 4.5}, {ex + 1.5, ey + 5}});
  g.EndFill();
}

void MenuIcon(display::Graphics& g, double lift)
{
  g.NoLine();
  g.BeginFill(0xFFFFFF);
  // Squares of 6.5 px at a pitch of 8.5: the last one ends at -7.5 + 8.5 + 6.5 = 7.5, so the grid
  // is centred on the disc.
  for (int r = 0; r < 2; ++r)
    for (int c = 0; c < 2; ++c)
      g.DrawRoundRect(-7.5 + c * 8.5, -7.5 + r * 8.5 + lift, 6.5, 6.5, 1.5);
  g.EndFill();
}

using Icon = void (*)(display::Graphics& g, double lift);

// A round HUD push button: one face per MenuButton frame (up, over, down).
display::ClipPtr Button(const char* name, double x, std::uint32_t light, std::uint32_t dark, Icon icon)
{
  auto b = std::make_shared<MenuButton>();
  b->name = name;
  b->x = x;
  b->y = ROW_Y;
  // Each face lives on a single frame, so the current frame alone picks the look. The icon follows
  // the disc into the same graphics, or the disc would hide it.
  for (int frame = 1; frame <= 3; ++frame) {
    const int state = frame - 1;
    auto face = ScreenArt::NewShape("face");
    Disc(face->graphics, light, dark, state);
    icon(face->graphics, Lift(state));
    b->Place(face, frame, frame);
  }
  return b;
}

// Has to draw last on a face: both branches return with a line style still set, so a shape added
// afterwards would get an outline unless NoLine is called first.
void SpeakerIcon(display::Graphics& g, bool on, double lift)
{
  g.NoLine();
  g.BeginFill(0xFFFFFF);
  g.DrawPolygon({{-9, -3.5 + lift}, {-5, -3.5 + lift}, {0, -8 + lift}, {0, 8 + lift}, {-5, 3.5 + lift}, {-9, 3.5 + lift}});
  g.EndFill();
  if (on) {
    // Sound waves: two arcs about one centre, each reaching 0.8 radians (about 46 degrees) above
    // and below straight right.
    g.LineStyle(2, 0xFFFFFF);
    g.ArcTo(0, lift, 5, -0.8, 0.8);
    g.LineStyle(2, 0xFFFFFF);
    g.ArcTo(0, lift, 9, -0.8, 0.8);
  } else {
    g.LineStyle(2.5, 0xFFE1E1);
    g.MoveTo(3, -4 + lift);
    g.LineTo(10, 4 + lift);
    g.MoveTo(10, -4 + lift);
    g.LineTo(3, 4 + lift);
  }
}

display::ClipPtr SoundButton(double x)
{
  auto b = std::make_shared<display::Clip>(6);
  b->name = "soundButton";
  b->x = x;
  b->y = ROW_Y;
  b->mouseChildren = false;
  for (int f = 1; f <= 6; ++f) {
    // Frame 5, for example, gives on = false and state (5 - 1) % 3 = 1: the red face under the
    // pointer.
    const bool on = f <= 3;
    const int state = (f - 1) % 3; // normal, over, pressed
    auto face = ScreenArt::NewShape("face");
    Disc(face->graphics, on ? 0x7EDC6A : 0xF2857A, on ? 0x3FA535 : 0xC84A40, state);
    SpeakerIcon(face->graphics, on, Lift(state));
    b->Place(face, f, f);
  }
  // The clip holds this script, so the script captures a plain pointer; a shared pointer would
  // make the clip own itself and never be freed.
  display::Clip* self = b.get();
  b->AddFrameScript(1, [self] { self->Stop(); });
  b->GotoAndStop(1);
  return b;
}

display::TextFieldPtr Text(const char* name, double x, double y, double w, double h, double size,
                           std::uint32_t color, display::TextFormat::Align align)
{
  const display::TextFormat f = Style::Label(size, color, align);
  auto t = std::make_shared<display::TextField>("", f, w, h);
  t->name = name;
  t->x = x;
  t->y = y;
  // Labels lie over plates and buttons, and must not take the pointer from what is beneath them.
  t->mouseEnabled = false;
  return t;
}

display::ContainerPtr PauseOverlay()
{
  auto o = std::make_shared<display::Container>();
  o->name = "pauseShow";
  // The rectangle arrives when the veil is drawn instead of being fixed here, so it can differ
  // from the design area.
  auto dim = std::make_shared<display::AreaShape>([](display::Graphics& g, const display::Rect& area) {
    g.BeginFill(0x10203A, 0.55);
    g.DrawRect(area.x, area.y, area.width, area.height);
    g.EndFill();
  });
  dim->name = "dim";
  // The dimmed screen takes the pointer, so clicks don't reach the level below.
  dim->mouseEnabled = true;
  o->AddChild(dim);

  auto panel = ScreenArt::NewShape("panel");
  // Sized for three rows, to match the moreGames button added below. Without that button the panel
  // would end in an empty band.
  DrawPausePanel(*panel, true);
  o->AddChild(panel);

  o->AddChild(Text("pauseText", PANEL_X, PANEL_TOP + 22, PANEL_W, 40, 30, 0xFFFFFF, display::TextFormat::Align::Center));

  // Two columns of the overlay's own buttons, More Games alone below them.
  struct Pill {
    const char* name;
    const char* label;
    double x, y;
    std::uint32_t colour;
  };
  for (const Pill& p : {Pill{"resumeButton", "Resume", 315 - PILL_GAP, PAUSE_ROW_Y, Style::GREEN},
                        Pill{"restartButton", "Restart", 315 + PILL_GAP, PAUSE_ROW_Y, Style::BLUE},
                        Pill{"optionsButton", "Options", 315 - PILL_GAP, PAUSE_ROW_Y + PAUSE_PITCH, Style::PURPLE},
                        Pill{"levelsButton", "Levels", 315 + PILL_GAP, PAUSE_ROW_Y + PAUSE_PITCH, Style::ORANGE}}) {
    auto b = MakeDialogButton(p.label, PILL_W, p.colour, true);
    b->name = p.name;
    b->x = p.x;
    b->y = p.y;
    o->AddChild(b);
  }

  auto more = std::make_shared<MenuButton>();
  more->name = "moreGames";
  more->x = 315;
  more->y = PAUSE_ROW_Y + 2 * PAUSE_PITCH;
  for (int frame = 1; frame <= 3; ++frame) {
    const int state = frame - 1;
    const double lift = Lift(state);
    // Added on each side, so 160 by 38 becomes 163 by 41 under the pointer. The corner radius goes
    // from 19 to 20.5, still half the height, which keeps the ends round.
    const double grow = state == 1 ? OVER_GROW : 0;
    auto face = std::make_shared<display::Container>();
    face->name = "face";
    face->mouseEnabled = false;
    auto shape = ScreenArt::NewShape("shape");
    auto& m = shape->graphics;
    m.NoLine();
    m.BeginFill(0x000000, 0.2);
    // Lies 3 px below a resting face (-17 against -20); a pressed face sinks to -18.5, which
    // halves the offset.
    m.DrawRoundRect(-80 - grow, -17 - grow, 160 + 2 * grow, 38 + 2 * grow, 19 + grow);
    m.EndFill();
    m.LineStyle(2.5, 0xFFFFFF);
    m.BeginFill(display::Paint::Linear({0, -20 + lift}, {0, 20 + lift},
                                       {{0, ScreenArt::StateFill(0xFFD94A, state)}, {1, ScreenArt::StateFill(0xF59A1B, state)}}));
    m.DrawRoundRect(-80 - grow, -20 + lift - grow, 160 + 2 * grow, 38 + 2 * grow, 19 + grow);
    m.EndFill();
    face->AddChild(shape);
    // Takes the same lift as the shape, so the words sink with the face. Each frame has its own
    // text field, so a later change of wording must reach all three.
    auto label = Text("label", -80, -13 + lift, 160, 26, 18, 0xFFFFFF, display::TextFormat::Align::Center);
    label->SetText("More Games");
    face->AddChild(label);
    more->Place(face, frame, frame);
  }
  o->AddChild(more);
  return o;
}

} // namespace

void DrawPausePanel(display::Shape& panel, bool withMoreGames)
{
  auto& g = panel.graphics;
  // Removes the earlier picture, so the same panel can be redrawn at its other height.
  g.Clear();
  // The panel ends 44 px below its last row: 302 + 44 - 98 = 248 px high with More Games, 250 + 44
  // - 98 = 196 without.
  const double h = (withMoreGames ? PAUSE_ROW_Y + 2 * PAUSE_PITCH : PAUSE_ROW_Y + PAUSE_PITCH) + 44 - PANEL_TOP;
  g.NoLine();
  g.BeginFill(0x000000, 0.2);
  g.DrawRoundRect(PANEL_X, PANEL_TOP + 6, PANEL_W, h, 26);
  g.EndFill();
  g.LineStyle(4, 0xFFFFFF);
  g.BeginFill(display::Paint::Linear({0, PANEL_TOP}, {0, PANEL_TOP + h}, {{0, 0x6FC8FF}, {1, 0x2F86D9}}));
  g.DrawRoundRect(PANEL_X, PANEL_TOP, PANEL_W, h, 26);
  g.EndFill();
  g.NoLine();
  g.BeginFill(0xFFFFFF, 0.22);
  g.DrawRoundRect(PANEL_X + 12, PANEL_TOP + 8, PANEL_W - 24, 60, 18);
  g.EndFill();
}

namespace {

// The gold star a HUD plate shows beside its digits: five points of `outer` and `inner` radius.
void HudStar(display::Graphics& g, display::Point centre, double outer, double inner, double glow, double line)
{
  g.LineStyle(line, 0xB8860B);
  g.BeginFill(display::Paint::Radial(centre, glow, {{0, 0xFFF3A0}, {1, 0xFFC21A}}));
  std::vector<display::Point> star;
  // Ten corners 36 degrees apart, starting straight up, with even ones on the outer radius and odd
  // ones on the inner. The score star's first corner is (26, 22 - 10.5) = (26, 11.5).
  for (int i = 0; i < 10; ++i) {
    const double a = -std::numbers::pi / 2 + i * std::numbers::pi / 5;
    const double r = i % 2 ? inner : outer;
    star.push_back({centre.x + r * std::cos(a), centre.y + r * std::sin(a)});
  }
  g.DrawPolygon(star);
  g.EndFill();
}

} // namespace

void DrawHudPlate(display::Graphics& g, double x, double y, double w, double h, double line, double drop)
{
  g.NoLine();
  g.BeginFill(0x000000, 0.18);
  // Drawn before the face, which then covers all but the strip that `drop` leaves showing.
  g.DrawRoundRect(x, y + drop, w, h, h / 2);
  g.EndFill();
  g.LineStyle(line, 0xFFFFFF);
  g.BeginFill(display::Paint::Linear({0, y}, {0, y + h}, {{0, 0x6FC8FF}, {1, 0x2F86D9}}));
  g.DrawRoundRect(x, y, w, h, h / 2);
  g.EndFill();
}

display::ClipPtr MakeGameScreen()
{
  auto screen = std::make_shared<display::Clip>(1);
  screen->name = "aGame";

  // Score plate, top left.
  auto plate = ScreenArt::NewShape("scorePlate");
  DrawHudPlate(plate->graphics, 8, 6, 112, 32, 2.5, 3);
  // A gold star beside the digits.
  HudStar(plate->graphics, {26, 22}, 10.5, 4.6, 11, 1.5);
  screen->Place(plate, 1, 1);
  screen->Place(Text("scoreText", 40, 8, 74, 28, 22, 0xFFF6C2, display::TextFormat::Align::Center), 1, 1);

  // This level's stars taken of its stars, on a smaller plate under the points.
  auto starsPlate = ScreenArt::NewShape("starsPlate");
  DrawHudPlate(starsPlate->graphics, 8, 43, 84, 24, 2, 2);
  HudStar(starsPlate->graphics, {22, 55}, 7.5, 3.3, 8, 1.2);
  screen->Place(starsPlate, 1, 1);
  screen->Place(Text("starsText", 32, 44, 58, 22, 16, 0xFFF6C2, display::TextFormat::Align::Center), 1, 1);

  // The overlay lies under the button row: its dimmed screen keeps the pointer from the level,
  // while resume, restart, menu and sound stay in reach during the pause.
  screen->Place(PauseOverlay(), 1, 1);

  // Buttons, top right.
  auto start = Button("startButton", 600, 0x8BE27A, 0x3FA535, PlayIcon);
  // Shares x = 600 with pauseButton and is placed after it, so it covers that button once visible.
  // Code that swaps the two should change both flags.
  start->visible = false;
  screen->Place(SoundButton(470), 1, 1);
  screen->Place(Button("menuButton", 512, 0xFFC25A, 0xE07B12, MenuIcon), 1, 1);
  screen->Place(Button("resetButton", 554, 0x7FD0FF, 0x2F86D9, RestartIcon), 1, 1);
  screen->Place(Button("pauseButton", 600, 0x7FD0FF, 0x2F86D9, PauseIcon), 1, 1);
  screen->Place(start, 1, 1);
  screen->Stop();
  return screen;
}

void RegisterGameScreenSymbols(SymbolLibrary& library)
{
  Register(library, "aGame", MakeGameScreen);
}

} // namespace artwork
