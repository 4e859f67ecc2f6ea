#pragma once
#include "display/Clip.h"
#include "shell/KeyScreen.h"
#include "shell/MenuFocus.h"

#include <memory>
#include <string>
#include <vector>

/// The main menu, built on its symbol aMainMenu: the intro stops on frame 26, and its panel `m`
/// wires the buttons `start`, `more`, `info`, `sound` and `quit` only when it reaches frame 52,
/// where it also asks for the menu music. A key pressed before then brings the intro and the
/// panel to their ends at once and then acts. The row shows only the buttons that lead
/// somewhere here: More and Rate where they have a page to open, Quit on a desktop. Made by
/// Quillet::showScreen.
class MainMenu : public display::Clip, public KeyScreen {
public:
  static constexpr int INTRO_END = 26;
  static constexpr int PANEL_IN = 52;

  MainMenu();

  /// The panel holding the buttons.
  display::Clip* Panel() const { return m; }

  /// The buttons by key and pad, once the panel is in; Escape asks whether to quit.
  MenuFocus* Focus() override { return &focus; }
  void Back() override;
  /// O opens the options.
  bool Key(int keyCode) override;
  void KeyArrives() override;
  void OpenOptions();
  /// The row's buttons shown on this platform, left to right.
  static std::vector<std::string> RowButtons();

private:
  void PanelIn();
  void WireSound();
  void ShowSound(int onFrame, int offFrame);

  display::Clip* m = nullptr;
  display::Clip* sound = nullptr;
  display::DisplayObject* gear = nullptr;
  std::shared_ptr<void> viewWatch; // the gear keeps to the window's corner
  MenuFocus focus{*this};
};
