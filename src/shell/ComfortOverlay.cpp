/*
 * Lays out the rows of the comfort panel and ties each button to an edit of the options. The
 * values shown are read from Options::current while Fill runs, and every button except Done hands
 * a small edit function to Change. Rows are placed by a running y, so a row added in the middle
 * shifts those below it.
 */
#include "shell/ComfortOverlay.h"

#include "artwork/Style.h"
#include "shell/Options.h"

#include <algorithm>
#include <functional>
#include <string>

namespace {

constexpr double PANEL_W = 520;
constexpr double PANEL_H = 410;
// The panel is centred on x 315, so its left edge is at 55 and the labels start at 91.
constexpr double LEFT = 315 - PANEL_W / 2 + 36;
constexpr double ROW_1 = 76, ROW_PITCH = 40;

} // namespace

ComfortOverlay::ComfortOverlay() : PanelOverlay("comfort", "Comfort", PANEL_W, PANEL_H)
{
  Build();
}

void ComfortOverlay::Fill()
{
  const Options& o = Options::current;
  const double top = Top();

  // Wraps an edit as a button callback: nothing changes until the press, when Change receives it.
  auto change = [this](std::function<void(Options&)> edit) {
    return [this, edit] { Change(edit); };
  };

  double y = top + ROW_1;
  Label("Game speed", LEFT, y - 13, 200, 19);
  Label(std::to_string(o.gameSpeed) + " %", 395, y - 13, 80, 19, display::TextFormat::Align::Center);
  Button("-", 350, y, 44, artwork::Style::BLUE, change([](Options& opts) {
           opts.gameSpeed = std::max(Options::MIN_SPEED, opts.gameSpeed - Options::SPEED_STEP);
         }));
  Button("+", 520, y, 44, artwork::Style::BLUE, change([](Options& opts) {
           opts.gameSpeed = std::min(100, opts.gameSpeed + Options::SPEED_STEP);
         }));
  if (o.gameSpeed < 100)
    Label("wins at this speed count as assisted", LEFT, y + 14, 300, 13);
  y += 8; // room for that line

  struct Toggle {
    const char* label;
    bool Options::*field;
  };
  const Toggle toggles[] = {
    {"Show sounds as captions", &Options::captions},
    {"Shapes beside colours", &Options::shapes},
    {"Softer flashes", &Options::calmPicture},
    {"Ghost of your best run", &Options::ghost},
    {"Time while playing", &Options::hudTime},
  };
  for (const Toggle& t : toggles) {
    y += ROW_PITCH;
    Label(t.label, LEFT, y - 13, 260, 19);
    const bool on = o.*(t.field);
    // The member pointer is copied into the callback, because t and toggles are gone once Fill
    // returns.
    Button(on ? "On" : "Off", 435, y, 130, artwork::Style::ORANGE,
           change([field = t.field](Options& opts) { opts.*field = !(opts.*field); }));
  }
  y += ROW_PITCH;
  Label("Stick leans to press", LEFT, y - 13, 220, 19);
  Label(std::to_string(o.stickPress) + " %", 395, y - 13, 80, 19, display::TextFormat::Align::Center);
  Button("-", 350, y, 44, artwork::Style::BLUE,
         change([](Options& opts) { opts.stickPress = std::max(20, opts.stickPress - 10); }));
  Button("+", 520, y, 44, artwork::Style::BLUE,
         change([](Options& opts) { opts.stickPress = std::min(80, opts.stickPress + 10); }));
  // Five toggles and the stick row put this button at top + 370 in a panel 410 high; one more row
  // would push it onto the edge.
  Button("Done", 435, y + ROW_PITCH + 6, 130, artwork::Style::GREEN, [this] { Leave(); });
}
