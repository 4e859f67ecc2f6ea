#pragma once
#include "display/Geometry.h"
#include "display/Graphics.h"
#include "display/TextField.h"

#include <cstdint>
#include <numbers>

namespace artwork {

inline constexpr double PI = std::numbers::pi;

/// The game's one bright, friendly vector look: the palette (0xRRGGBB), outline and text
/// rules, and drawing helpers that every symbol family uses, so all art reads as one set.
/// Helpers draw into a display::Graphics in its owner's pixels.
struct Style {
  /// States told apart by colour get a shape or mark too (the player's choice; off by default,
  /// when every picture is as it always was). Read while drawing.
  static inline bool shapes = false;
  /// Flashes (the finale's white, explosions) at a fraction of their brightness.
  static inline bool calm = false;
  static constexpr double CALM_FLASH = 0.3;
  // Sky and backdrop
  static constexpr std::uint32_t SKY_TOP = 0x4FB8F0;
  static constexpr std::uint32_t SKY_BOTTOM = 0xCFF1FF;
  static constexpr std::uint32_t CLOUD = 0xFFFFFF;
  // Materials
  static constexpr std::uint32_t GRASS = 0x71CF3F;
  static constexpr std::uint32_t GRASS_DARK = 0x3F9B2C;
  static constexpr std::uint32_t EARTH = 0xC07E45;
  static constexpr std::uint32_t EARTH_DARK = 0x8A5429;
  static constexpr std::uint32_t WOOD = 0xE0A257;
  static constexpr std::uint32_t WOOD_DARK = 0x9E6631;
  static constexpr std::uint32_t STEEL = 0xA9BDCC;
  static constexpr std::uint32_t STEEL_DARK = 0x5E7386;
  static constexpr std::uint32_t SAND = 0xF4D382;
  static constexpr std::uint32_t SAND_DARK = 0xC99E4A;
  static constexpr std::uint32_t STONE = 0xAAA59E;
  static constexpr std::uint32_t STONE_DARK = 0x6D6963;
  static constexpr std::uint32_t WATER = 0x2FA4EA;
  static constexpr std::uint32_t WATER_LIGHT = 0x8EDBFF;
  // Actors and pickups
  static constexpr std::uint32_t BALL = 0xFF5B3A;
  static constexpr std::uint32_t GOLD = 0xFFC629;
  static constexpr std::uint32_t SILVER = 0xDCE5EE;
  static constexpr std::uint32_t DANGER = 0xE8344A;
  // Interface
  static constexpr std::uint32_t RED = 0xFF5252;
  static constexpr std::uint32_t ORANGE = 0xFF9A2E;
  static constexpr std::uint32_t YELLOW = 0xFFDD3C;
  static constexpr std::uint32_t GREEN = 0x52CC5E;
  static constexpr std::uint32_t BLUE = 0x3C8CFF;
  static constexpr std::uint32_t PURPLE = 0xA46BFF;
  static constexpr std::uint32_t WHITE = 0xFFFFFF;
  static constexpr std::uint32_t INK = 0x2A2140; ///< dark outline of text and interface art
  static constexpr std::uint32_t SHADOW = 0x1A1030;

  static constexpr double OUTLINE = 3;      ///< outline width of interface art, pixels
  static constexpr double TEXT_OUTLINE = 3; ///< outline of titles and labels over art

  /// Linear blend from `a` (t = 0) to `b` (t = 1).
  static std::uint32_t Mix(std::uint32_t a, std::uint32_t b, double t);
  static std::uint32_t Darker(std::uint32_t c, double amount = 0.3) { return Mix(c, 0x000000, amount); }
  static std::uint32_t Lighter(std::uint32_t c, double amount = 0.3) { return Mix(c, 0xFFFFFF, amount); }
  /// The outline that goes with a fill: the same hue, much darker.
  static std::uint32_t OutlineOf(std::uint32_t fill) { return Mix(fill, INK, 0.6); }

  /// A soft drop shadow under a rounded rect: a few stacked translucent layers.
  static void SoftShadow(display::Graphics& g, const display::Rect& r, double radius, double offset = 4,
                         double alpha = 0.28);
  /// The white gloss across the top of a rounded shape.
  static void GlossyHighlight(display::Graphics& g, const display::Rect& r, double radius, double alpha = 0.45);
  /// A glossy rounded panel or button face: top-lit gradient, outline, gloss.
  static void GlossyRoundRect(display::Graphics& g, const display::Rect& r, double radius, std::uint32_t fill,
                              bool outline = true);
  /// A glossy ball: radial shading lit from the upper left, outline, highlight spot.
  static void GlossyCircle(display::Graphics& g, double cx, double cy, double radius, std::uint32_t fill,
                           bool outline = true);
  /// How strongly a fill is lit from above: lighter by `light` at the top, plain `fill` at
  /// `middle` (0..1 down the span), darker by `dark` at the foot.
  struct Lighting {
    double light, middle, dark;
  };
  static constexpr Lighting BRIGHT{0.35, 0.55, 0.2};
  static constexpr Lighting SOFT{0.25, 0.55, 0.15}; ///< wood and straw, less shine
  /// A fill lit from above between y0 and y1.
  static display::Paint TopLit(double y0, double y1, std::uint32_t fill, const Lighting& lit = BRIGHT);
  /// The same, lit from the x0 side across to x1: for posts, trunks and other upright parts.
  static display::Paint SideLit(double x0, double x1, std::uint32_t fill, const Lighting& lit);
  /// A two-tone gradient from `from` (`fill` lighter by `light`) to `to` (darker by `dark`).
  static display::Paint Shade(display::Point from, display::Point to, std::uint32_t fill, double light, double dark);
  /// A steel bolt head with a glint, centred on (x, y).
  static void Bolt(display::Graphics& g, double x, double y, double r = 1.8);
  /// A nail head: like a bolt, but its glint keeps one small size.
  static void Nail(display::Graphics& g, double x, double y, double r = 1.8);
  /// A dark wheel or pulley of radius r with a bolt of radius `bolt` at its centre.
  static void Hub(display::Graphics& g, double x, double y, double r, double bolt);
  /// The label style: bold, centred, white with a dark outline.
  static display::TextFormat Label(double size, std::uint32_t color = WHITE,
                                   display::TextFormat::Align align = display::TextFormat::Align::Center);
};

} // namespace artwork
