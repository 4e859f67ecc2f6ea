#pragma once
#include "display/Clip.h"
#include "shell/KeyScreen.h"
#include "shell/MenuFocus.h"

/// The main menu, built on its symbol aMainMenu: the intro stops on frame 26, and its panel `m`
/// wires the buttons `start`, `more`, `info` and `sound` only when it reaches frame 52, where it
/// also asks for the menu music. Made by Quillet::showScreen.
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
  void OpenOptions();

private:
  void PanelIn();
  void WireSound();
  void ShowSound(int onFrame, int offFrame);

  display::Clip* m = nullptr;
  display::Clip* sound = nullptr;
  MenuFocus focus{*this};
};
