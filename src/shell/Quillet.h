#pragma once
#include "display/Container.h"
#include "shell/Dialog.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class MenuFocus;
class PlayScreenKeys;
namespace platform { class Timer; }
class Program;

/// The root of the game's display tree: fits the 630×420 design area to the screen and holds
/// exactly one screen, replaced through showScreen. Its own space is the design plane.
class Quillet : public display::Container {
public:
  /// `screenWidth`/`screenHeight`: the device's full-screen size in stage pixels.
  Quillet(double screenWidth, double screenHeight);
  ~Quillet() override;

  /// Re-fits the design area after the window changed size: stretched to the whole screen, or
  /// with `KeepShape` at its own 3:2 shape in the middle, the rest of the window showing more
  /// of the plane around it (display::ViewArea), one picture to the window's edges.
  void FitTo(double screenWidth, double screenHeight);
  /// The screen's size in stage pixels, as last fitted.
  double ScreenWidth() const { return screenW; }
  double ScreenHeight() const { return screenH; }
  void SetKeepShape(bool keep) { keepShape = keep; }
  bool KeepShape() const { return keepShape; }
  /// Called by the service framework when its start-up is complete.
  void run();
  /// What shows while the framework starts: the title backdrop at once, and a spinner once
  /// the wait passes SPINNER_DELAY ms. run() takes both away.
  void ShowStartUp();
  static constexpr double SPINNER_DELAY = 300;

  /// Detaches the current screen, makes a new one with `make` and attaches it.
  void showScreen(const std::function<display::DisplayPtr()>& make);
  template <class T> void showScreen()
  {
    showScreen([] { return std::static_pointer_cast<display::DisplayObject>(std::make_shared<T>()); });
  }

  display::DisplayObject* screen() const { return current.get(); }
  /// The screen showing, as the log names it: "main menu", "play, level 3", "finale".
  std::string ScreenName() const;
  void OnAddedToStage() override;

  /// A short notice at the top of the window, over the screen and under any dialog, for a few
  /// seconds or until it is clicked; more wait their turn. The same text twice in a row is
  /// said once.
  void ShowNotice(const std::string& text);
  /// The notice showing, if any.
  display::DisplayObject* Notice() const { return notice.get(); }
  static constexpr double NOTICE_MS = 7000;

  /// A modal dialog over the screen; a second one stacks over the first.
  void ShowDialog(const std::string& title, const std::string& message, std::vector<Dialog::Button> buttons);
  /// Any modal (the options) over the screen.
  void ShowModal(std::shared_ptr<Modal> modal);
  Modal* TopModal() const { return dialogs.empty() ? nullptr : dialogs.back().get(); }
  /// A key press for the menus, dialogs and the pause overlay, before play sees it; true when
  /// it was used here. `confirm` marks the pad's south button.
  bool HandleKey(int keyCode, bool confirm);
  /// The pointer moved: focus rings hide.
  void PointerMoved();
  /// Once a frame: rings follow buttons that move.
  void RefreshFocus();
  /// The focus group the keys work now, if any.
  MenuFocus* ActiveFocus() const;
  /// Frees screens replaced during the last frame. A screen often replaces itself from inside
  /// its own button handler, so it must outlive that call; the frame loop calls this between frames.
  void ReleaseRetired() { retired.clear(); }

private:
  void CloseModal(Modal& modal);
  void NextNotice();
  void PlaceNotice(const display::Rect& area);
  /// Where a screen goes: above the ones before, below the notice and the dialogs.
  int ScreenDepth() const;

  display::DisplayPtr current;
  std::vector<display::DisplayPtr> retired;
  std::vector<std::shared_ptr<Modal>> dialogs;
  std::unique_ptr<PlayScreenKeys> playKeys;
  bool keepShape = false;
  double screenW = 0, screenH = 0;
  display::DisplayPtr startUp;
  std::unique_ptr<platform::Timer> spinnerTimer;
  bool inKey = false; // a dialog raised by a key shows its focus ring at once
  std::unique_ptr<Program> program;
  display::DisplayPtr notice;
  std::vector<std::string> notices; // waiting their turn
  std::string lastNotice;
  std::unique_ptr<platform::Timer> noticeTimer;
  std::shared_ptr<void> viewWatch;
};
