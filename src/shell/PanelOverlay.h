#pragma once
#include "display/TextField.h"
#include "shell/MenuFocus.h"
#include "shell/Modal.h"
#include "shell/Options.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

/// A dialog panel of labels and buttons over the screen, setting the options, that is drawn
/// again, whole, after every change. The focused button and its ring stay where they were
/// across a redraw; Escape or the east button close it.
class PanelOverlay : public Modal {
public:
  void HandleKey(int keyCode, bool confirm) override;
  MenuFocus& Focus() override { return focus; }

protected:
  PanelOverlay(const char* id, std::string heading, double panelWidth, double panelHeight);

  /// Draws the panel again and calls Fill for what goes on it.
  void Build();
  virtual void Fill() = 0;
  /// The panel's top edge, in the screen's space.
  double Top() const { return 210 - height / 2; }
  /// A dialog button at (x, y), in the focus order after the ones before it.
  void Button(const std::string& label, double x, double y, double w, std::uint32_t colour,
              const std::function<void()>& press);
  /// A white label that the pointer passes through.
  void Label(const std::string& text, double x, double y, double w, double size,
             display::TextFormat::Align align = display::TextFormat::Align::Left);
  /// Applies and saves an edit of the options at once, then draws the panel again.
  void Change(const std::function<void(Options&)>& edit);
  void Leave();

private:
  const double width;
  const std::string title;
  const double height;
  MenuFocus focus;
  std::vector<display::DisplayPtr> previous;
  bool closed = false;
};
