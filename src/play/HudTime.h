#pragma once
#include "display/Container.h"

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace display { class TextField; }

/// The series' time (m:ss.cc) on a small plate under the HUD's stars. Each place of the time
/// keeps one text per character it has shown, drawn once: a new time only changes which of
/// them are visible, so a time that changes every frame draws no text again.
class HudTime final : public display::Container {
public:
  HudTime();

  /// Shows the time of `frames` frames of play.
  void Show(std::int64_t frames);
  /// The time shown.
  const std::string& Text() const { return shown; }

private:
  // The texts of one place, by character; `current` the one shown.
  struct Place {
    std::shared_ptr<display::Container> box;
    std::vector<std::pair<char, std::shared_ptr<display::TextField>>> glyphs;
    display::TextField* current = nullptr;
  };
  void Set(Place& place, char c);
  void Layout();

  std::string shown;
  std::shared_ptr<display::Container> line;
  std::vector<Place> places; // from the right
  double digitWidth = 0, markWidth = 0;
};
