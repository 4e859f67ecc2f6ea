#pragma once
#include "display/DisplayObject.h"

#include <cstdint>
#include <functional>
#include <string>

namespace display {

/// Font and paragraph settings of a text field.
struct TextFormat {
  std::string font = "Quillet"; ///< family of the bundled game font
  double size = 16;             ///< pixels
  std::uint32_t color = 0xFFFFFF;
  bool bold = false;
  enum class Align { Left, Center, Right } align = Align::Left;
  /// Outline drawn around the glyphs (0 for none), for text over busy artwork.
  double outlineWidth = 0;
  std::uint32_t outlineColor = 0x000000;
};

/// Measured size of a text in pixels, installed by the renderer (which owns the fonts).
struct TextExtent {
  double width = 0;
  double height = 0;
};
using TextMeasurer = std::function<TextExtent(const std::string& text, const TextFormat& format)>;

/// A text label whose `text` can be set. Its box is (0, 0, width, height) in its own space;
/// with autoSize the box follows the text's measured size (growing from the alignment side).
class TextField : public DisplayObject {
public:
  TextField() = default;
  /// A width or height of 0 means autoSize: the box is the measured text.
  TextField(std::string text, TextFormat format, double width = 0, double height = 0);

  const std::string& Text() const { return text; }
  void SetText(std::string value);
  const TextFormat& Format() const { return format; }
  void SetFormat(const TextFormat& value);
  double width = 100;
  double height = 20;
  bool autoSize = false;
  bool multiline = false;

  Rect ContentBounds(bool withStrokes) const override;
  bool ContainsLocal(Point p) const override;
  std::uint64_t ContentVersion() const override { return version; }

  /// The renderer installs the measurer at start-up; without one a rough estimate is used.
  static void SetMeasurer(TextMeasurer measurer);
  static TextExtent Measure(const std::string& text, const TextFormat& format);

private:
  TextExtent Extent() const;
  std::string text;
  TextFormat format;
  std::uint64_t version = 1;
  mutable TextExtent cachedExtent;
  mutable std::uint64_t cachedVersion = 0;   // version the cache was measured at
  mutable std::uint64_t cachedMeasurer = 0;  // measurer generation it was measured with
};

using TextFieldPtr = std::shared_ptr<TextField>;

} // namespace display
