/*
 * Keeps a label's text and format under a version number and derives its box from them. Measuring
 * goes through an installed function, or a rough estimate until there is one. The measured extent
 * is cached against both the field's version and the measurer's generation, so either changing
 * forces a new measurement.
 */
#include "display/TextField.h"

#include <algorithm>

namespace display {

namespace {

// A function-local static is built on first use, so a measurer can be installed even during static
// initialisation.
TextMeasurer& InstalledMeasurer()
{
  static TextMeasurer measurer;
  return measurer;
}

std::uint64_t measurerGeneration = 1;

// Until the renderer brings its fonts: an average glyph is about 0.55 em wide, a line 1.2 em.
TextExtent Estimate(const std::string& text, const TextFormat& format)
{
  if (text.empty())
    return {};
  // For "ab\ncde" at size 10, the widest line is 3 and there are 2 lines, giving 16.5 by 24.
  std::size_t lines = 1, column = 0, widest = 0;
  for (unsigned char ch : text) {
    if (ch == '\n') {
      ++lines;
      column = 0;
    } else if ((ch & 0xC0) != 0x80) { // count code points, not UTF-8 bytes
      widest = std::max(widest, ++column);
    }
  }
  return {0.55 * format.size * double(widest), 1.2 * format.size * double(lines)};
}

} // namespace

TextField::TextField(std::string value, TextFormat textFormat, double w, double h)
    : text(std::move(value)), format(std::move(textFormat))
{
  // One missing dimension is enough to turn autoSize on; a positive one is kept, and the width
  // still anchors the alignment.
  if (w <= 0 || h <= 0) {
    autoSize = true;
    const TextExtent e = Measure(text, format);
    width = w > 0 ? w : e.width;
    height = h > 0 ? h : e.height;
  } else {
    width = w;
    height = h;
  }
}

void TextField::SetText(std::string value)
{
  if (value == text)
    return;
  text = std::move(value);
  ++version;
}

void TextField::SetFormat(const TextFormat& value)
{
  format = value;
  ++version;
}

TextExtent TextField::Extent() const
{
  if (cachedVersion != version || cachedMeasurer != measurerGeneration) {
    cachedExtent = Measure(text, format);
    cachedVersion = version;
    cachedMeasurer = measurerGeneration;
  }
  return cachedExtent;
}

Rect TextField::ContentBounds(bool) const
{
  if (!autoSize)
    return {0, 0, width, height};
  // With width 100 and text 60 wide, left is 20 when centred and 40 when right-aligned. Wider text
  // makes it negative, so the box grows leftwards.
  const TextExtent e = Extent();
  double left = 0;
  if (format.align == TextFormat::Align::Center)
    left = (width - e.width) / 2;
  else if (format.align == TextFormat::Align::Right)
    left = width - e.width;
  return {left, 0, e.width, e.height};
}

bool TextField::ContainsLocal(Point p) const
{
  const Rect r = ContentBounds(false);
  return !r.IsEmpty() && r.Contains(p);
}

void TextField::SetMeasurer(TextMeasurer measurer)
{
  InstalledMeasurer() = std::move(measurer);
  ++measurerGeneration;
}

TextExtent TextField::Measure(const std::string& value, const TextFormat& textFormat)
{
  const TextMeasurer& m = InstalledMeasurer();
  return m ? m(value, textFormat) : Estimate(value, textFormat);
}

} // namespace display
