/*
 * Shows a running time as single characters that are made once and then switched on and off. Show
 * turns the frames into text through LevelRecords::TimeText, stops if it equals `shown`, hands one
 * character to each place through Set, and calls Layout only when the length changes. Places count
 * from the right, so the last digit stays in place 0 when the minutes gain a digit. The
 * constructor measures both widths before its first Show, because Set and Layout size by them.
 */
#include "play/HudTime.h"

#include "artwork/GameScreenArt.h"
#include "artwork/Style.h"
#include "display/Shape.h"
#include "display/TextField.h"
#include "play/LevelRecords.h"

#include <algorithm>

namespace {

// Under the stars' plate (8..92 × 43..67), in its look.
constexpr double PLATE_X = 8, PLATE_Y = 71, PLATE_W = 84, PLATE_H = 22;
constexpr double TEXT_SIZE = 15;
constexpr double LINE_H = 22;
constexpr std::uint32_t TEXT_COLOR = 0xFFF6C2;

display::TextFormat GlyphFormat()
{
  return artwork::Style::Label(TEXT_SIZE, TEXT_COLOR, display::TextFormat::Align::Center);
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

} // namespace

HudTime::HudTime() : line(std::make_shared<display::Container>())
{
  name = "hudTime";
  mouseEnabled = false;
  mouseChildren = false;
  auto plate = std::make_shared<display::Shape>();
  plate->name = "timePlate";
  artwork::DrawHudPlate(plate->graphics, PLATE_X, PLATE_Y, PLATE_W, PLATE_H, 2, 2);
  AddChild(plate);
  line->name = "timeText";
  line->y = PLATE_Y + (PLATE_H - LINE_H) / 2;
  AddChild(line);
  // Digits in places of one width, so that the time does not jitter as it runs.
  const display::TextFormat format = GlyphFormat();
  for (char c = '0'; c <= '9'; ++c)
    digitWidth = std::max(digitWidth, display::TextField::Measure(std::string(1, c), format).width);
  for (const char* mark : {":", "."})
    markWidth = std::max(markWidth, display::TextField::Measure(mark, format).width);
  Show(0);
}

void HudTime::Show(std::int64_t frames)
{
  std::string text = LevelRecords::TimeText(frames);
  if (text == shown)
    return;
  // The marks sit at fixed places from the right, so texts of equal length have equal widths.
  // 9:59.99 to 10:00.00 grows from seven to eight and moves every place.
  const bool relayout = text.size() != shown.size();
  while (places.size() < text.size()) {
    Place p;
    p.box = std::make_shared<display::Container>();
    line->AddChild(p.box);
    places.push_back(std::move(p));
  }
  // Places beyond the text get '\0', which blanks them; they are kept for a longer time.
  for (std::size_t i = 0; i < places.size(); ++i)
    Set(places[i], i < text.size() ? text[text.size() - 1 - i] : '\0');
  shown = std::move(text);
  if (relayout)
    Layout();
}

void HudTime::Set(Place& place, char c)
{
  if (place.current && place.current->Text()[0] == c)
    return;
  if (place.current)
    place.current->visible = false;
  place.current = nullptr;
  if (c == '\0')
    return;
  auto it = std::find_if(place.glyphs.begin(), place.glyphs.end(), [c](const auto& g) { return g.first == c; });
  if (it == place.glyphs.end()) {
    const double w = IsDigit(c) ? digitWidth : markWidth;
    auto glyph = std::make_shared<display::TextField>(std::string(1, c), GlyphFormat(), w + 6, LINE_H);
    // The text is 6 wider than its place and starts 3 to the left, so its middle stays the place's
    // middle.
    glyph->x = -3;
    glyph->mouseEnabled = false;
    place.box->AddChild(glyph);
    place.glyphs.emplace_back(c, glyph);
    it = std::prev(place.glyphs.end());
  }
  it->second->visible = true;
  // The raw pointer stays good as `glyphs` grows, since the vector moves only the shared pointers.
  place.current = it->second.get();
}

void HudTime::Layout()
{
  double width = 0;
  for (char c : shown)
    width += IsDigit(c) ? digitWidth : markWidth;
  // Centred on the plate, laid from the right.
  double right = PLATE_X + PLATE_W / 2 + width / 2;
  for (std::size_t i = 0; i < shown.size(); ++i) {
    const char c = shown[shown.size() - 1 - i];
    right -= IsDigit(c) ? digitWidth : markWidth;
    places[i].box->x = right;
  }
}
