#pragma once
#include "display/Geometry.h"
#include "display/Graphics.h"

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace artwork {

/// How level pieces drawn from their outlines look: a top-lit fill, a darker outline and
/// per-look details (a grass band on the upward-facing edges, rivets on steel, planks on
/// wood). Looks: grass, earth, wood, steel, sandstone, stone, ice, water, killer; an unknown
/// name draws as grass. Outlines are the piece's own pixels, clockwise on screen.
class MaterialLook {
public:
  struct Colours {
    std::uint32_t fill = 0;
    std::uint32_t outline = 0;
    double alpha = 1;
  };
  /// The palette of a look.
  static Colours Of(std::string_view look);

  /// Draws `outline` with `look`; `fill`/`line` (0xAARRGGBB) override the palette.
  static void DrawPolygon(display::Graphics& g, const std::vector<display::Point>& outline, std::string_view look,
                          std::optional<std::uint32_t> fill = {}, std::optional<std::uint32_t> line = {});
  /// An ellipse of size w × h centred on (0, 0).
  static void DrawEllipse(display::Graphics& g, double w, double h, std::string_view look,
                          std::optional<std::uint32_t> fill = {}, std::optional<std::uint32_t> line = {});
};

} // namespace artwork
