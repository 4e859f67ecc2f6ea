#pragma once

/// Joins the screens into the game's flow: main menu → level selector → play screen → level
/// selector, or after the twentieth level the finale → main menu. The menu and the selector
/// know their way; this gives the play screen its two ways out. Called once by Quillet::run.
class ScreenFlow {
public:
  static void Install();
};
