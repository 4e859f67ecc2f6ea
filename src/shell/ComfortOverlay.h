#pragma once
#include "shell/PanelOverlay.h"

/// The comfort options, opened from the options: the game's speed (50..100 % in steps of 10),
/// captions for the sounds that tell something, shapes beside colours, softer flashes, the
/// ghost of the best run, the time in the HUD and how far the stick leans to press an arrow.
/// Every change is applied and saved at once; "Done", Escape or the east button close it.
class ComfortOverlay final : public PanelOverlay {
public:
  ComfortOverlay();

private:
  void Fill() override;
};
