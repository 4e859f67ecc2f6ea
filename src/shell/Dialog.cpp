/*
 * Builds a modal panel with a centred row of buttons and routes clicks, keys and the back action
 * into the same Press. Every button is added to the focus in list order, disabled ones too, so one
 * index serves the list, the focus and Press. Once a press has closed the dialog, later presses
 * are ignored.
 */
#include "shell/Dialog.h"

#include "artwork/DialogArt.h"
#include "artwork/MenuButton.h"
#include "artwork/Style.h"
#include "display/TextField.h"
#include "platform/KeyCodes.h"

#include <algorithm>

namespace {

constexpr double PANEL_W = 420;
constexpr double BUTTON_W = 130;
constexpr double BUTTON_GAP = 16;

// Lines are estimated from bytes, 44 to a line: 100 bytes without a break count as 3 lines and
// give 216, while a single line gives 172 and is raised to 190.
double PanelHeight(const std::string& message)
{
  // Long messages (the server's own texts) get a taller panel.
  const int lines = 1 + static_cast<int>(message.size() / 44) + static_cast<int>(std::count(message.begin(), message.end(), '\n'));
  return std::clamp(150.0 + 22.0 * lines, 190.0, 330.0);
}

} // namespace

void Modal::PointerMoved() { Focus().PointerMoved(); }

Dialog::Dialog(const std::string& title, const std::string& message, std::vector<Button> list)
  : buttons(std::move(list)), focus(*this)
{
  name = "dialog";
  const double height = PanelHeight(message);
  AddChild(artwork::MakeDialogPanel(title, message, PANEL_W, height));
  const double n = static_cast<double>(buttons.size());
  const double rowWidth = n * BUTTON_W + (n - 1) * BUTTON_GAP;
  const double footY = 210 + height / 2 - 36;
  for (std::size_t i = 0; i < buttons.size(); ++i) {
    const Button& b = buttons[i];
    // The first button is the one the dialog is about; the others are quieter.
    auto clip = artwork::MakeDialogButton(b.label, BUTTON_W, i == 0 ? artwork::Style::GREEN : artwork::Style::BLUE,
                                          b.enabled);
    // Two buttons make a row 276 wide, with their centres at 242 and 388.
    clip->x = 315 - rowWidth / 2 + BUTTON_W / 2 + static_cast<double>(i) * (BUTTON_W + BUTTON_GAP);
    clip->y = footY;
    AddChild(clip);
    if (b.enabled) {
      if (auto* mb = dynamic_cast<artwork::MenuButton*>(clip.get()))
        mb->Wire([this, i] { Press(i); });
    } else {
      clip->mouseEnabled = false;
    }
    focus.Add(*clip, [this, i] { Press(i); }, [this, i] { return buttons[i].enabled; });
  }
  // Focus starts on the first enabled button that opens no link, so an immediate Enter does not
  // lead out to a page.
  for (std::size_t i = 0; i < buttons.size(); ++i)
    if (buttons[i].enabled && !buttons[i].opensLink) {
      focus.Focus(static_cast<int>(i));
      break;
    }
  // Seen at once, whether the dialog came by key or not: the player knows what Enter does.
  focus.Reveal();
}

int Dialog::CancelButton() const
{
  for (std::size_t i = buttons.size(); i-- > 0;)
    if (buttons[i].enabled && !buttons[i].opensLink)
      return static_cast<int>(i);
  return -1;
}

void Dialog::Press(std::size_t index)
{
  if (closed || index >= buttons.size() || !buttons[index].enabled)
    return;
  // Copied before closing, so the action does not depend on what Close does to the dialog.
  const Button b = buttons[index];
  if (!b.keepsOpen) {
    // Set before Close and the action, so a press arriving during either does nothing.
    closed = true;
    focus.Clear();
    Close();
  }
  if (b.action)
    b.action();
}

void Dialog::HandleKey(int keyCode, bool confirm)
{
  if (keyCode == platform::KEY_ESCAPE || keyCode == platform::KEY_BACK) {
    Back();
    return;
  }
  focus.HandleKey(keyCode, confirm);
}

void Dialog::Back()
{
  // Going back runs the action of the last enabled button that opens no link; with no such button
  // the dialog stays.
  if (const int cancel = CancelButton(); cancel >= 0)
    Press(static_cast<std::size_t>(cancel));
}
