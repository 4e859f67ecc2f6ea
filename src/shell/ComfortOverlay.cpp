#include "shell/ComfortOverlay.h"

#include "artwork/DialogArt.h"
#include "artwork/MenuButton.h"
#include "artwork/Style.h"
#include "display/TextField.h"
#include "platform/KeyCodes.h"
#include "shell/Options.h"

#include <algorithm>
#include <string>

namespace {

constexpr double PANEL_W = 520;
constexpr double PANEL_H = 392;
constexpr double LEFT = 315 - PANEL_W / 2 + 36;
constexpr double ROW_1 = 76, ROW_PITCH = 46;

display::TextFieldPtr Text(const std::string& text, double x, double y, double w, double size,
                           display::TextFormat::Align align = display::TextFormat::Align::Left)
{
  auto t = std::make_shared<display::TextField>(text, artwork::Style::Label(size, artwork::Style::WHITE, align), w, 26);
  t->x = x;
  t->y = y;
  t->mouseEnabled = false;
  return t;
}

void Edit(const std::function<void(Options&)>& edit)
{
  Options next = Options::current;
  edit(next);
  Options::Change(next);
}

} // namespace

ComfortOverlay::ComfortOverlay() : focus(*this)
{
  name = "comfort";
  Build();
}

void ComfortOverlay::Build()
{
  const int keep = focus.Focused();
  const bool ringWasShown = focus.RingShown();
  focus.Clear();
  // Build runs from inside a button's own click: the old buttons live until the next build.
  previous.clear();
  while (NumChildren() > 0)
    previous.push_back(RemoveChildAt(0));
  AddChild(artwork::MakeDialogPanel("Comfort", "", PANEL_W, PANEL_H));
  const Options& o = Options::current;
  const double top = 210 - PANEL_H / 2;

  auto button = [this](const std::string& label, double x, double y, double w, std::uint32_t colour,
                       std::function<void()> press) {
    auto b = artwork::MakeDialogButton(label, w, colour, true);
    b->x = x;
    b->y = y;
    AddChild(b);
    static_cast<artwork::MenuButton&>(*b).Wire(press);
    focus.Add(*b, press);
  };
  auto change = [this](std::function<void(Options&)> edit) {
    return [this, edit] {
      Edit(edit);
      Build();
    };
  };

  double y = top + ROW_1;
  AddChild(Text("Game speed", LEFT, y - 13, 200, 19));
  AddChild(Text(std::to_string(o.gameSpeed) + " %", 395, y - 13, 80, 19, display::TextFormat::Align::Center));
  button("-", 350, y, 44, artwork::Style::BLUE, change([](Options& opts) {
           opts.gameSpeed = std::max(Options::MIN_SPEED, opts.gameSpeed - Options::SPEED_STEP);
         }));
  button("+", 520, y, 44, artwork::Style::BLUE, change([](Options& opts) {
           opts.gameSpeed = std::min(100, opts.gameSpeed + Options::SPEED_STEP);
         }));
  if (o.gameSpeed < 100)
    AddChild(Text("wins at this speed count as assisted", LEFT, y + 14, 300, 13));
  y += 8; // room for that line

  struct Toggle {
    const char* label;
    bool Options::*field;
  };
  const Toggle toggles[] = {
    {"Show sounds as captions", &Options::captions},
    {"Shapes beside colours", &Options::shapes},
    {"Softer flashes", &Options::calmPicture},
  };
  for (const Toggle& t : toggles) {
    y += ROW_PITCH;
    AddChild(Text(t.label, LEFT, y - 13, 260, 19));
    const bool on = o.*(t.field);
    button(on ? "On" : "Off", 435, y, 130, artwork::Style::ORANGE,
           change([field = t.field](Options& opts) { opts.*field = !(opts.*field); }));
  }
  y += ROW_PITCH;
  AddChild(Text("Stick leans to press", LEFT, y - 13, 220, 19));
  AddChild(Text(std::to_string(o.stickPress) + " %", 395, y - 13, 80, 19, display::TextFormat::Align::Center));
  button("-", 350, y, 44, artwork::Style::BLUE,
         change([](Options& opts) { opts.stickPress = std::max(20, opts.stickPress - 10); }));
  button("+", 520, y, 44, artwork::Style::BLUE,
         change([](Options& opts) { opts.stickPress = std::min(80, opts.stickPress + 10); }));
  button("Done", 435, y + ROW_PITCH + 6, 130, artwork::Style::GREEN, [this] { Leave(); });
  if (keep >= 0)
    focus.Focus(keep);
  if (ringWasShown)
    focus.Reveal();
}

void ComfortOverlay::Leave()
{
  if (closed)
    return;
  closed = true;
  focus.Clear();
  Close();
}

void ComfortOverlay::HandleKey(int keyCode, bool confirm)
{
  if (keyCode == platform::KEY_ESCAPE || keyCode == platform::KEY_BACK) {
    Leave();
    return;
  }
  focus.HandleKey(keyCode, confirm);
}
