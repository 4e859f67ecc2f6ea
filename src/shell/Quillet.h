#pragma once
#include "display/Container.h"

#include <functional>
#include <memory>
#include <vector>

class Program;

/// The root of the game's display tree: fits the 630×420 design area to the screen with two
/// independent scale factors and holds exactly one screen, replaced through showScreen.
class Quillet : public display::Container {
public:
  /// `screenWidth`/`screenHeight`: the device's full-screen size in stage pixels.
  Quillet(double screenWidth, double screenHeight);
  ~Quillet() override;

  /// Re-fits the design area after the window changed size.
  void FitTo(double screenWidth, double screenHeight);
  /// Called by the service framework when its start-up is complete.
  void run();

  /// Detaches the current screen, makes a new one with `make` and attaches it.
  void showScreen(const std::function<display::DisplayPtr()>& make);
  template <class T> void showScreen()
  {
    showScreen([] { return std::static_pointer_cast<display::DisplayObject>(std::make_shared<T>()); });
  }

  display::DisplayObject* screen() const { return current.get(); }
  /// Frees screens replaced during the last frame. A screen often replaces itself from inside
  /// its own button handler, so it must outlive that call; the frame loop calls this between frames.
  void ReleaseRetired() { retired.clear(); }

private:
  display::DisplayPtr current;
  std::vector<display::DisplayPtr> retired;
  std::unique_ptr<Program> program;
};
