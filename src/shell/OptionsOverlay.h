#pragma once
#include "shell/PanelOverlay.h"

#include <functional>

/// The options over the main menu: music and effects volume in steps of 10 %, full screen,
/// keeping the picture's shape, the keys of the seven actions, and "Comfort" (last in the
/// focus order) opening the comfort options over it. A key button waits for
/// the next key pressed (Escape leaves it as it was). Every change is applied and saved at
/// once; "Done", Escape or the east button close it.
class OptionsOverlay final : public PanelOverlay {
public:
  OptionsOverlay();

  void HandleKey(int keyCode, bool confirm) override;
  /// The action whose key is being chosen, or -1.
  int Listening() const { return listening; }
  /// Runs while a key is being chosen: the key map is set aside, so the physical key arrives.
  static std::function<void(bool choosing)> choosingKey;

private:
  void Fill() override;
  void Listen(int action);

  int listening = -1;
};
