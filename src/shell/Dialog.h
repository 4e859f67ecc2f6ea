#pragma once
#include "shell/MenuFocus.h"
#include "shell/Modal.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

/// A modal dialog drawn in the game's style over the current screen: a title, a message and
/// one to three buttons, usable by mouse, touch, keys and pad. A button runs its action and,
/// unless it keeps the dialog open, closes it first. Escape or the pad's east button is the
/// dialog's cancel: the last button that opens no link (a question's "Cancel", a required
/// update's "Quit", a notice's only "OK"). The focus starts, shown, on the first button that
/// opens no link, so a blind Enter never sends the player to a web page.
class Dialog final : public Modal {
public:
  struct Button {
    std::string label;
    std::function<void()> action;
    bool enabled = true;
    bool keepsOpen = false;
    bool opensLink = false; ///< its action hands a link to the system (a browser, a store)
  };

  Dialog(const std::string& title, const std::string& message, std::vector<Button> buttons);

  /// Keys while the dialog is up: every key is taken, so nothing reaches the screen below.
  void HandleKey(int keyCode, bool confirm) override;
  /// Escape or the east button.
  void Back();
  MenuFocus& Focus() override { return focus; }
  const std::vector<Button>& Buttons() const { return buttons; }
  /// Presses button `index` as a click would.
  void Press(std::size_t index);
  /// The button Escape presses, or -1 when every button opens a link.
  int CancelButton() const;

private:
  std::vector<Button> buttons;
  MenuFocus focus;
  bool closed = false;
};
