#pragma once
#include "shell/MenuFocus.h"
#include "shell/Modal.h"

#include <functional>
#include <vector>

/// The comfort options, opened from the options: the game's speed (50..100 % in steps of 10),
/// captions for the sounds that tell something, shapes beside colours, softer flashes and how
/// far the stick leans to press an arrow.
/// Every change is applied and saved at once; "Done", Escape or the east button close it.
class ComfortOverlay final : public Modal {
public:
  ComfortOverlay();

  void HandleKey(int keyCode, bool confirm) override;
  MenuFocus& Focus() override { return focus; }

private:
  void Build();
  void Leave();

  MenuFocus focus;
  std::vector<display::DisplayPtr> previous;
  bool closed = false;
};
