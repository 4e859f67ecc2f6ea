#pragma once
#include "display/Clip.h"
#include "display/Container.h"
#include "display/Shape.h"
#include "display/TextField.h"

#include <cstdint>
#include <string>

namespace artwork {

/// Drawing pieces shared by the screens around play (menu, level selector, finale, countdown):
/// titles, candy buttons, stars, hearts and the two balls of the story, all in the game's
/// Style. Pieces are centred on their origin unless said otherwise; sizes are design pixels.
class ScreenArt {
public:
  /// The screens' backdrop: the sunny sky over green hills of the first levels, its sun moved
  /// up into the corner to leave room for titles.
  static display::ClipPtr Backdrop();
  /// A shape that takes no pointer events (decoration).
  static display::ShapePtr NewShape(const std::string& name);
  /// A clip `name` holding just `shape`.
  static display::ClipPtr ClipOf(const char* name, const display::ShapePtr& shape);
  /// A clip `name` holding one shape `shapeName` (handed back in `shape`) that takes no
  /// pointer events.
  static display::ClipPtr ShapeClip(const char* name, display::ShapePtr& shape, const std::string& shapeName = "");
  /// A bold outlined text in a box (x, y, w, h), centred unless `align` says otherwise.
  static display::TextFieldPtr Text(const std::string& name, const std::string& text, double x, double y, double w,
                                    double h, double size, std::uint32_t color,
                                    display::TextFormat::Align align = display::TextFormat::Align::Center);
  /// The game's title logo "Quillet" with its tagline, about 360 × 130, centred on its origin.
  static display::ContainerPtr TitleLogo();

  /// A face's colour in a button `state` (0 up, 1 pointer over, 2 pressed).
  static std::uint32_t StateFill(std::uint32_t fill, int state);
  /// A glossy candy face: rounded rect (w × h) or circle (radius r) about the origin.
  /// `state`: 0 up, 1 pointer over (brighter), 2 pressed (darker, sunk by 3 px).
  static void PillFace(display::Graphics& g, double w, double h, std::uint32_t fill, int state);
  static void DiscFace(display::Graphics& g, double r, std::uint32_t fill, int state);
  /// How far a pressed face sinks.
  static constexpr double SINK = 3;

  /// A three-frame push button (1 up, 2 over, 3 down; see MenuButton) with a text label.
  static display::ClipPtr PillButton(const std::string& name, const std::string& label, double w, double h,
                                     std::uint32_t fill, double textSize);
  /// A round three-frame push button; `icon` draws white on the face, lifted by `sink`.
  using IconPainter = void (*)(display::Graphics& g, double sink);
  static display::ClipPtr RoundButton(const std::string& name, double r, std::uint32_t fill, IconPainter icon);
  /// The six-frame sound switch: frames 1-3 sound on (normal, over, pressed), 4-6 off.
  static display::ClipPtr SoundSwitch(const std::string& name, double r);

  static void PlayIcon(display::Graphics& g, double sink);
  static void GridIcon(display::Graphics& g, double sink);
  static void StarIcon(display::Graphics& g, double sink);
  static void BackIcon(display::Graphics& g, double sink);
  /// A power sign: quitting the game.
  static void QuitIcon(display::Graphics& g, double sink);
  static void SpeakerIcon(display::Graphics& g, double sink, bool on);

  /// A five-pointed star polygon (no fill or stroke of its own).
  static void StarPath(display::Graphics& g, double cx, double cy, double outer, double inner);
  /// A gold star with outline and shine, radius `r`.
  static display::ShapePtr GoldStar(const std::string& name, double r);
  /// A heart of height about 2r, `fill` with its outline.
  static display::ShapePtr Heart(const std::string& name, double r, std::uint32_t fill);
  /// A white four-point twinkle.
  static display::ShapePtr Twinkle(const std::string& name, double r);
  /// A fluffy cloud about 120 × 50, centred.
  static display::ShapePtr Cloud(const std::string& name, double scale);

  /// The hero: the player's ball (its face looking right) at `scale` times its play size.
  static display::ClipPtr HeroBall(const std::string& name, double scale, bool lookRight = true);
  /// The rescued pink ball with a bow, radius `r`, looking left.
  static display::ContainerPtr PinkBall(const std::string& name, double r);
  /// A soft ground shadow under a ball of radius `r`, centred at the origin.
  static display::ShapePtr GroundShadow(const std::string& name, double r);
};

} // namespace artwork
