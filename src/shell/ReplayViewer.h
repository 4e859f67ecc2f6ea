#pragma once
#include "platform/InputEvent.h"

#include <memory>
#include <vector>

namespace display { class Container; class TextField; }

/// The controls of a replay watched in a window, by keys shown along the window's foot: Space
/// pauses and resumes, "." steps one frame while paused, "-" and "=" go slower and faster
/// (0.25× to 4×), Home starts the replay again. Speed is frames of the game per frame of the
/// window, so the game still runs frame by frame on its fixed clock. Its keys never reach the
/// game; others do as before.
class ReplayViewer {
public:
  static constexpr double SPEEDS[] = {0.25, 0.5, 1, 2, 4};

  /// `layer`: where the caption is drawn (over everything); none: no caption (tests).
  explicit ReplayViewer(display::Container* layer = nullptr);
  ~ReplayViewer();

  /// The events without the viewer's keys, which it acts on.
  std::vector<platform::InputEvent> Filter(const std::vector<platform::InputEvent>& events);
  /// How many game frames to run in this frame of the window.
  int FramesThisTick();
  /// Whether Home was pressed since the last call.
  bool TakeRestart();

  bool Paused() const { return paused; }
  double Speed() const { return SPEEDS[speed]; }

private:
  bool Take(const platform::InputEvent& e);
  void Caption();

  bool paused = false;
  bool stepAsked = false;
  bool restartAsked = false;
  int speed = 2;
  double owed = 0;
  display::Container* layer = nullptr;
  std::shared_ptr<display::TextField> caption;
};
