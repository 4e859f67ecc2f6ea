/*
 * Lays out the options panel and turns its buttons into edits of the options. Fill reads
 * Options::current and runs again after every change, because the base class's Change applies the
 * edit and then builds the whole panel anew. Choosing a key is a state held in listening: Listen
 * sets it, and HandleKey takes the next key for that action. The choosingKey callback is told when
 * this state begins and when a key ends it.
 */
#include "shell/OptionsOverlay.h"

#include "platform/SharedState.h"
#include "artwork/Style.h"
#include "platform/KeyCodes.h"
#include "shell/ComfortOverlay.h"
#include "shell/Program.h"
#include "shell/Quillet.h"

#include <algorithm>
#include <string>

std::function<void(bool)> OptionsOverlay::choosingKey;

namespace {

constexpr double PANEL_W = 520;
constexpr double PANEL_H = 390;
// Comes to 91: half the panel's width left of x = 315 is 55, and 36 more is the margin.
constexpr double LEFT = 315 - PANEL_W / 2 + 36;
// Rows from the panel's top. A focused button's ring reaches 9 px beyond it: the key names sit
// above their buttons and the rows lie apart so that no ring ever covers a name.
constexpr double ROW_1 = 77, ROW_PITCH = 40;
constexpr double KEYS_1 = 275, KEYS_PITCH = 76, KEY_LABEL_ABOVE = 47;

std::string OnOff(bool on) { return on ? "On" : "Off"; }

} // namespace

// Build is called here and not in the base constructor because it calls Fill, which is pure
// virtual until this class is being constructed.
OptionsOverlay::OptionsOverlay() : PanelOverlay("options", "Options", PANEL_W, PANEL_H)
{
  Build();
}

void OptionsOverlay::Fill()
{
  const Options& o = Options::current;
  // The panel's height of 390 puts the top at 15, so the four upper rows lie at y 92, 132, 172 and
  // 212 and the key buttons at 290 and 366.
  const double top = Top();
  auto volumeRow = [&](const char* label, double y, int value, bool music) {
    Label(label, LEFT, y - 13, 170, 19);
    Label(std::to_string(value) + " %", 395, y - 13, 80, 19, display::TextFormat::Align::Center);
    auto step = [this, music](int d) {
      Change([music, d](Options& opts) {
        int& v = music ? opts.musicVolume : opts.effectsVolume;
        // The clamp keeps the volume in the range that Options::Load accepts: 95 steps up to 100,
        // not to 105.
        v = std::clamp(v + d, 0, 100);
      });
    };
    // The step function is captured by value, since it is local to volumeRow and gone by the time
    // the button is pressed.
    Button("-", 350, y, 44, artwork::Style::BLUE, [step] { step(-10); });
    Button("+", 520, y, 44, artwork::Style::BLUE, [step] { step(10); });
  };
  volumeRow("Music", top + ROW_1, o.musicVolume, true);
  volumeRow("Effects", top + ROW_1 + ROW_PITCH, o.effectsVolume, false);
  Label("Full screen", LEFT, top + ROW_1 + 2 * ROW_PITCH - 13, 170, 19);
  Button(OnOff(o.fullscreen), 435, top + ROW_1 + 2 * ROW_PITCH, 130, artwork::Style::ORANGE,
         [this] { Change([](Options& opts) { opts.fullscreen = !opts.fullscreen; }); });
  Label("Keep the shape", LEFT, top + ROW_1 + 3 * ROW_PITCH - 13, 200, 19);
  Button(OnOff(o.keepShape), 435, top + ROW_1 + 3 * ROW_PITCH, 130, artwork::Style::ORANGE,
         [this] { Change([](Options& opts) { opts.keepShape = !opts.keepShape; }); });

  for (int a = 0; a < Options::ACTIONS; ++a) {
    // Four keys to a row: Pause is action 5, so it falls in the second column of the second row,
    // at x = 249 and y = 366.
    const double x = LEFT + 46 + (a % 4) * 112;
    const double y = top + KEYS_1 + (a / 4) * KEYS_PITCH;
    Label(Options::ACTION_NAMES[static_cast<std::size_t>(a)], x - 50, y - KEY_LABEL_ABOVE, 100, 15,
          display::TextFormat::Align::Center);
    const std::string key =
      listening == a ? "press a key" : Options::KeyName(o.keys[static_cast<std::size_t>(a)]);
    Button(key, x, y, 100, listening == a ? artwork::Style::RED : artwork::Style::PURPLE, [this, a] { Listen(a); });
  }
  // Seven actions leave the eighth cell of the grid free, and this button fills it.
  Button("Done", LEFT + 46 + 3 * 112, top + KEYS_1 + KEYS_PITCH, 100, artwork::Style::GREEN, [this] { Leave(); });
  // Last in the focus order, so the keys keep their places in it.
  Button("Comfort", PANEL_W - 16, top + 32, 120, artwork::Style::BLUE,
         [] { Program::ROOT->ShowModal(std::make_shared<ComfortOverlay>()); });
}

void OptionsOverlay::Listen(int action)
{
  // Set before Build, so that Fill draws this action's button as waiting.
  listening = action;
  if (choosingKey)
    choosingKey(true);
  Build();
}

void OptionsOverlay::HandleKey(int keyCode, bool confirm)
{
  if (listening >= 0) {
    const int action = listening;
    // Cleared before the panel is built again, or the button would go on asking for a key.
    listening = -1;
    if (choosingKey)
      choosingKey(false);
    // A cancelled choice changes no option but still needs a new build, to put the old key name
    // back on the button.
    if (keyCode == platform::KEY_ESCAPE || keyCode == platform::KEY_BACK || confirm)
      Build();
    else
      Change([action, keyCode](Options& o) { o.Bind(static_cast<Options::Action>(action), keyCode); });
    // The key is used up here, so it doesn't also move the focus or close the panel.
    return;
  }
  PanelOverlay::HandleKey(keyCode, confirm);
}

namespace {
void ForgetChoosingKey() { OptionsOverlay::choosingKey = nullptr; }
const platform::SharedState::Entry resetChoosingKey{platform::SharedState::Layer::Shell, &ForgetChoosingKey};
} // namespace
