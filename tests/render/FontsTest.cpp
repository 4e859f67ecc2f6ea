#include "render/Fonts.h"

#include "display/TextField.h"
#include "render/CairoImageRenderer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

TEST(Fonts, BundledFontIsFoundAndMeasures)
{
  render::Fonts::Install(std::string(QUILLET_SOURCE_DIR) + "/assets/fonts");
  EXPECT_TRUE(render::Fonts::Shared().Bundled());
  display::TextFormat f;
  f.size = 20;
  const display::TextExtent one = display::TextField::Measure("Score", f);
  const display::TextExtent two = display::TextField::Measure("Score Score", f);
  const display::TextExtent lines = display::TextField::Measure("Score\nScore", f);
  EXPECT_GT(one.width, 20);
  EXPECT_GT(two.width, one.width * 1.8);
  EXPECT_NEAR(lines.width, one.width, 1e-9);
  EXPECT_NEAR(lines.height, one.height * 2, 1e-9);
  f.size = 40;
  EXPECT_NEAR(display::TextField::Measure("Score", f).width, one.width * 2, 0.5);
}

TEST(Fonts, MissingFontFallsBackToTheSystemFace)
{
  EXPECT_FALSE(render::Fonts::Install("/nonexistent"));
  display::TextFormat f;
  EXPECT_GT(display::TextField::Measure("abc", f).width, 0);
  render::Fonts::Install(std::string(QUILLET_SOURCE_DIR) + "/assets/fonts");
}

TEST(Fonts, WrapsMultilineTextToTheBoxWidth)
{
  display::TextFormat f;
  f.size = 16;
  const auto lines = render::Fonts::Shared().Lines("one two three four five six", f, 80, true);
  EXPECT_GT(lines.size(), 1u);
  for (const std::string& line : lines)
    EXPECT_LE(display::TextField::Measure(line, f).width, 76.5) << line;
  EXPECT_EQ(render::Fonts::Shared().Lines("one two three", f, 80, false).size(), 1u);
}

struct AlignCase {
  display::TextFormat::Align align;
  int expectedThird; // 0 left, 1 middle, 2 right: where the ink sits in the box
};

class FontAlign : public ::testing::TestWithParam<AlignCase> {};

TEST_P(FontAlign, InkSitsOnTheAlignedSide)
{
  display::TextFormat f;
  f.size = 20;
  f.align = GetParam().align;
  display::TextField field("ii", f, 300, 30);
  render::CairoImageRenderer r(300, 30);
  r.Render(field);
  double sum = 0, count = 0;
  for (int y = 0; y < 30; ++y)
    for (int x = 0; x < 300; ++x)
      if ((r.PixelAt(x, y) >> 24) > 128) {
        sum += x;
        ++count;
      }
  ASSERT_GT(count, 0);
  EXPECT_EQ(static_cast<int>(sum / count / 100), GetParam().expectedThird);
}

INSTANTIATE_TEST_SUITE_P(Aligns, FontAlign,
                         ::testing::Values(AlignCase{display::TextFormat::Align::Left, 0},
                                           AlignCase{display::TextFormat::Align::Center, 1},
                                           AlignCase{display::TextFormat::Align::Right, 2}));

TEST(Fonts, OutlineSurroundsTheGlyphs)
{
  display::TextFormat f;
  f.size = 30;
  f.color = 0xFFFFFF;
  f.outlineWidth = 3;
  f.outlineColor = 0x000000;
  display::TextField field("O", f, 60, 40);
  render::CairoImageRenderer plain(60, 40), outlined(60, 40);
  outlined.Render(field);
  f.outlineWidth = 0;
  field.SetFormat(f);
  plain.Render(field);
  int plainInk = 0, outlinedInk = 0, dark = 0;
  for (int y = 0; y < 40; ++y)
    for (int x = 0; x < 60; ++x) {
      plainInk += (plain.PixelAt(x, y) >> 24) > 128;
      const std::uint32_t p = outlined.PixelAt(x, y);
      outlinedInk += (p >> 24) > 128;
      dark += (p >> 24) > 200 && (p & 0xFF) < 40;
    }
  EXPECT_GT(outlinedInk, plainInk * 1.3);
  EXPECT_GT(dark, 50);
}

std::string Repeat(const std::string& piece, std::size_t bytes)
{
  std::string out;
  while (out.size() < bytes)
    out += piece;
  return out;
}

std::size_t CodePoints(const std::string& s)
{
  return static_cast<std::size_t>(std::count_if(s.begin(), s.end(), [](char c) { return (c & 0xC0) != 0x80; }));
}

TEST(Fonts, ABudgetBoundsMarksCodePointsAndLines)
{
  using render::Fonts;
  const std::string acute = "\xCC\x81";
  // Ordinary texts pass as they are, marks and all.
  for (const std::string text : {"New levels.", "Vi\xE1\xBB\x87t", "e\xCC\x81\xCC\xA3 x", "\xE4\xBC\x98\xE5\x8C\x96", ""})
    EXPECT_EQ(Fonts::Budget(text), text);
  // Two bytes a mark: 30,000 marks on one letter keep MAX_MARKS.
  EXPECT_EQ(Fonts::Budget("a" + Repeat(acute, 60000) + "b"), "a" + Repeat(acute, 2 * Fonts::MAX_MARKS) + "b");
  const std::string longWord = Fonts::Budget(std::string(60000, 'm'));
  EXPECT_EQ(longWord, std::string(Fonts::MAX_CODE_POINTS, 'm') + "\xE2\x80\xA6");
  const std::string manyLines = Fonts::Budget(Repeat("w\n", 60000));
  EXPECT_EQ(static_cast<std::size_t>(std::count(manyLines.begin(), manyLines.end(), '\n')), Fonts::MAX_LINES - 1);
}

// A server's update text of 60 KB of combining marks took 131 s to lay out and draw: each
// letter was measured again with every prefix of its line.
TEST(Fonts, HostileTextsLayOutWithinTheBudget)
{
  display::TextFormat f;
  f.size = 17;
  const std::string texts[] = {
    "a" + Repeat("\xCC\x81", 60000),           // combining marks on one letter
    Repeat("a\xCC\x81\xCC\x82\xCC\x83\xCC\x84\xCC\x85", 60000),
    Repeat("\xE2\x80\x8B", 60000),             // zero-width spaces
    std::string(60000, 'm'),                   // one word wider than any box
    Repeat("\xE4\xBC\x98", 60000),             // text without spaces
    Repeat("w\n", 60000),
    Repeat(" ", 60000),
  };
  for (const std::string& text : texts) {
    const auto lines = render::Fonts::Shared().Lines(text, f, 364, true);
    EXPECT_LE(lines.size(), render::Fonts::MAX_LINES);
    std::size_t total = 0;
    for (const std::string& line : lines) {
      total += CodePoints(line);
      if (CodePoints(line) > 1) {
        EXPECT_LE(display::TextField::Measure(line, f).width, 360.5) << line.substr(0, 40);
      }
    }
    EXPECT_LE(total, render::Fonts::MAX_CODE_POINTS + 1);
    // And drawn: the whole dialog message field.
    display::TextField field(text, f, 364, 180);
    field.multiline = true;
    render::CairoImageRenderer r(364, 180);
    r.Render(field);
  }
}

TEST(Fonts, WrapsBetweenCharactersAndKeepsSpacesInsideALine)
{
  display::TextFormat f;
  f.size = 16;
  const std::string chinese = Repeat("\xE4\xBC\x98\xE5\x8C\x96", 120);
  const auto lines = render::Fonts::Shared().Lines(chinese, f, 120, true);
  ASSERT_GT(lines.size(), 2u);
  std::string joined;
  for (const std::string& line : lines) {
    EXPECT_LE(display::TextField::Measure(line, f).width, 116.5);
    joined += line;
  }
  EXPECT_EQ(joined, chinese);
  EXPECT_EQ(render::Fonts::Shared().Lines("a  b", f, 300, true), std::vector<std::string>{"a  b"});
  EXPECT_EQ(render::Fonts::Shared().Lines("one two", f, 40, true), (std::vector<std::string>{"one", "two"}));
}

// An offer's long description ran out of its box, over the dialog's buttons and off the panel.
TEST(Fonts, AWrappedTextShowsTheLinesThatFitItsBox)
{
  display::TextFormat f;
  f.size = 17;
  std::string text;
  for (int i = 0; i < 30; ++i)
    text += "New levels and better sounds. ";
  display::TextField field(text, f, 300, 80);
  field.multiline = true;
  render::CairoImageRenderer r(300, 200);
  r.Render(field);
  int inside = 0, below = 0;
  for (int y = 0; y < 200; ++y)
    for (int x = 0; x < 300; ++x)
      if ((r.PixelAt(x, y) >> 24) > 0)
        ++(y < 80 ? inside : below);
  EXPECT_GT(inside, 500);
  EXPECT_EQ(below, 0);
}

} // namespace
