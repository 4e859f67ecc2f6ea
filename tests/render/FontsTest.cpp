/*
 * Checks which font files are picked, and how text is then measured, wrapped, aligned, outlined
 * and cut to a budget. Fonts::Shared() is common to the whole process and Install changes it, so
 * tests that install anything else put the assets' fonts back when they end. The layout tests
 * measure again each line that Lines returns, while the drawing tests render a field with Cairo
 * and count pixels by their alpha, the top byte.
 */
#include "render/Fonts.h"

#include "display/TextField.h"
#include "platform/Log.h"
#include "render/CairoImageRenderer.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

const fs::path SOURCE_FONTS = fs::path(QUILLET_SOURCE_DIR) / "assets/fonts";
const fs::path DROID = "/usr/share/fonts/truetype/droid/DroidSansFallbackFull.ttf";

// The system's fonts as a test chooses them: FONTCONFIG_FILE names a configuration that sees only
// the folder fonts() (and the folders given), with its cache beside it.
class SystemFonts : public ::testing::Test {
protected:
  void SetUp() override
  {
    // The process id keeps test programs running at the same time out of each other's folder.
    root = fs::temp_directory_path() / ("quillet-fonts-" + std::to_string(::getpid()));
    fs::remove_all(root);
    fs::create_directories(fonts());
    // Copied into a string, since the pointer from getenv may not outlive the setenv in Configure.
    if (const char* old = std::getenv("FONTCONFIG_FILE"))
      previous = old;
  }
  void TearDown() override
  {
    if (previous)
      setenv("FONTCONFIG_FILE", previous->c_str(), 1);
    else
      unsetenv("FONTCONFIG_FILE");
    // Comes after the variable is restored and before the folder goes, so the shared fonts no
    // longer name files that are about to be deleted.
    render::Fonts::Install(SOURCE_FONTS.string());
    fs::remove_all(root);
  }
  fs::path fonts() const { return root / "fonts"; }
  // Must come before Install, which is when the tests expect the new configuration to count.
  // Without an argument only fonts() is visible, and that folder is empty unless the test has
  // copied something in.
  void Configure(const std::vector<fs::path>& more = {})
  {
    std::ofstream conf(root / "fonts.conf");
    conf << "<?xml version=\"1.0\"?>\n<fontconfig>\n<dir>" << fonts().string() << "</dir>\n";
    for (const fs::path& dir : more)
      conf << "<dir>" << dir.string() << "</dir>\n";
    conf << "<cachedir>" << (root / "cache").string() << "</cachedir>\n</fontconfig>\n";
    conf.close();
    setenv("FONTCONFIG_FILE", (root / "fonts.conf").c_str(), 1);
  }

  fs::path root;
  // Empty when the variable was not set, so that TearDown removes it instead of setting it to an
  // empty text.
  std::optional<std::string> previous;
};

TEST_F(SystemFonts, TheSystemsQuicksandComesBeforeTheCopyInTheAssets)
{
  // Debian's fonts-quicksand holds these very files (its medium face is a family of its own).
  fs::copy_file(SOURCE_FONTS / "Quicksand-Medium.ttf", fonts() / "system-medium.ttf");
  // Both copies have names unlike those in the assets, so they can only be found by what the font
  // files say of themselves.
  fs::copy_file(SOURCE_FONTS / "Quicksand-Bold.ttf", fonts() / "system-bold.ttf");
  Configure();
  EXPECT_TRUE(render::Fonts::Install());
  EXPECT_EQ(render::Fonts::Shared().FontFile(false), (fonts() / "system-medium.ttf").string());
  EXPECT_EQ(render::Fonts::Shared().FontFile(true), (fonts() / "system-bold.ttf").string());
}

TEST_F(SystemFonts, WithoutASystemQuicksandTheAssetsCopyIsUsedAndMissingChineseIsSaid)
{
  Configure();
  // Has to exist before Install, whose message about the missing font it collects.
  platform::LogCapture log;
  EXPECT_TRUE(render::Fonts::Install());
  EXPECT_EQ(fs::path(render::Fonts::Shared().FontFile(false)).filename(), "Quicksand-Medium.ttf");
  EXPECT_EQ(fs::path(render::Fonts::Shared().FontFile(true)).filename(), "Quicksand-Bold.ttf");
  EXPECT_EQ(render::Fonts::Shared().ChineseFontFile(), "");
  bool said = false;
  // The message must name the package to install, not just say that a font is missing.
  for (const std::string& line : log.Lines())
    said = said || line.find("fonts-droid-fallback") != std::string::npos;
  EXPECT_TRUE(said);
  display::TextFormat f;
  f.size = 20;
  EXPECT_GT(display::TextField::Measure("Score", f).width, 20);
}

TEST_F(SystemFonts, ChineseIsDrawnWithTheFontThePackageDependsOn)
{
  if (!fs::is_regular_file(DROID))
    GTEST_SKIP() << DROID << " is not installed (scripts/install-deps.sh installs fonts-droid-fallback)";
  Configure({DROID.parent_path()});
  render::Fonts::Install(SOURCE_FONTS.string());
  EXPECT_EQ(render::Fonts::Shared().ChineseFontFile(), DROID.string());
  display::TextFormat f;
  // The five characters below take about 100 pixels at a full 20 each; the bound of 4 * 20 * 0.8 =
  // 64 leaves room for narrower glyphs.
  f.size = 20;
  // Each character gets a glyph of its own width, not the one empty box for all.
  EXPECT_GT(display::TextField::Measure("滚球大冒险", f).width, 4 * 20 * 0.8);
}

TEST(Fonts, BundledFontIsFoundAndMeasures)
{
  render::Fonts::Install(std::string(QUILLET_SOURCE_DIR) + "/assets/fonts");
  EXPECT_TRUE(render::Fonts::Shared().HasQuicksand());
  display::TextFormat f;
  f.size = 20;
  const display::TextExtent one = display::TextField::Measure("Score", f);
  const display::TextExtent two = display::TextField::Measure("Score Score", f);
  const display::TextExtent lines = display::TextField::Measure("Score\nScore", f);
  EXPECT_GT(one.width, 20);
  // Two words and a space should come to more than twice one word; 1.8 leaves some slack.
  EXPECT_GT(two.width, one.width * 1.8);
  // A line break adds height only: the width is that of the widest line, here the same word twice.
  EXPECT_NEAR(lines.width, one.width, 1e-9);
  EXPECT_NEAR(lines.height, one.height * 2, 1e-9);
  f.size = 40;
  EXPECT_NEAR(display::TextField::Measure("Score", f).width, one.width * 2, 0.5);
}

TEST(Fonts, MissingFontFallsBackToTheSystemFace)
{
  // False says the folder gave no font, yet text must still be measurable afterwards.
  EXPECT_FALSE(render::Fonts::Install("/nonexistent"));
  display::TextFormat f;
  EXPECT_GT(display::TextField::Measure("abc", f).width, 0);
  render::Fonts::Install(std::string(QUILLET_SOURCE_DIR) + "/assets/fonts");
}

TEST(Fonts, WrapsMultilineTextToTheBoxWidth)
{
  display::TextFormat f;
  f.size = 16;
  // Lines fills less than the box: 80 less a margin of 4, with half a pixel of tolerance, gives
  // the 76.5 below. The later bounds follow the same sum, 360.5 for a box of 364 and 116.5 for
  // 120.
  const auto lines = render::Fonts::Shared().Lines("one two three four five six", f, 80, true);
  EXPECT_GT(lines.size(), 1u);
  for (const std::string& line : lines)
    EXPECT_LE(display::TextField::Measure(line, f).width, 76.5) << line;
  // With wrapping off the width plays no part and the text stays one line.
  EXPECT_EQ(render::Fonts::Shared().Lines("one two three", f, 80, false).size(), 1u);
}

TEST(Fonts, ALineWithoutSpacesBreaksBetweenChineseCharactersAndKeepsIdentifiersWhole)
{
  display::TextFormat f;
  f.size = 16;
  const std::string id = "com.quillet.game";
  const std::string message = "服务器未配置此应用，请联系运营人员配置:" + id;
  struct Case {
    std::string text;
    double width;
  };
  // Several widths, so that the line end falls at different places before and inside the
  // identifier.
  for (const Case& c : {Case{message, 200}, Case{message, 260}, Case{message, 330}, Case{"版本" + id + "上的版本", 150}}) {
    const auto lines = render::Fonts::Shared().Lines(c.text, f, c.width, true);
    std::string joined;
    bool whole = false;
    for (const std::string& line : lines) {
      joined += line;
      whole = whole || line.find(id) != std::string::npos;
      // Searching backwards from position 0 can match only at the very start, so this is a
      // starts-with test.
      EXPECT_NE(line.rfind("，", 0), 0u) << "a line never starts with closing punctuation: " << line;
    }
    // Holds because these texts have no spaces; a space at a line break is dropped.
    EXPECT_EQ(joined, c.text) << "nothing is lost";
    EXPECT_GT(lines.size(), 1u) << c.width;
    EXPECT_TRUE(whole) << "the identifier is broken across lines at width " << c.width;
  }
  // A name too long for any line still breaks, as the last resort.
  const auto lines = render::Fonts::Shared().Lines("com.quillet.game.with.a.very.long.name", f, 90, true);
  EXPECT_GT(lines.size(), 1u);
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
  // The text is narrow enough for all its ink to lie within one third of the box.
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
  // Each third is 100 pixels wide, so the mean x of the ink gives its number: centred ink has a
  // mean near 150, and 150 / 100 is cut to 1.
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
  // The same field is drawn again without its outline, so the outline is all that differs between
  // the two pictures.
  f.outlineWidth = 0;
  field.SetFormat(f);
  plain.Render(field);
  int plainInk = 0, outlinedInk = 0, dark = 0;
  for (int y = 0; y < 40; ++y)
    for (int x = 0; x < 60; ++x) {
      plainInk += (plain.PixelAt(x, y) >> 24) > 128;
      const std::uint32_t p = outlined.PixelAt(x, y);
      outlinedInk += (p >> 24) > 128;
      // The fill is white, with blue at 255, so a nearly opaque pixel with little blue belongs to
      // the outline.
      dark += (p >> 24) > 200 && (p & 0xFF) < 40;
    }
  EXPECT_GT(outlinedInk, plainInk * 1.3);
  EXPECT_GT(dark, 50);
}

// Adds whole pieces until the size is reached, so a character is never cut but the result may run
// over: pieces of 11 bytes make 60005 for 60000. An empty piece would loop for ever.
std::string Repeat(const std::string& piece, std::size_t bytes)
{
  std::string out;
  while (out.size() < bytes)
    out += piece;
  return out;
}

std::size_t CodePoints(const std::string& s)
{
  // In UTF-8 the bytes after a character's first have 10 as their top bits. Leaving those out
  // counts characters, combining marks included: "e" with one two-byte mark is 3 bytes and 2 code
  // points.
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
  // The ellipsis comes on top of the limit, so a shortened text has MAX_CODE_POINTS + 1 code
  // points. The total in the next test allows for it.
  const std::string longWord = Fonts::Budget(std::string(60000, 'm'));
  EXPECT_EQ(longWord, std::string(Fonts::MAX_CODE_POINTS, 'm') + "\xE2\x80\xA6");
  const std::string manyLines = Fonts::Budget(Repeat("w\n", 60000));
  // One break fewer than lines, as the last line has none after it.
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
      // A line of one code point cannot be broken further, so it may be wider than the box.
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
  // Twenty pairs, 40 characters of about 16 pixels each, are far wider than the box, and there is
  // no space to break at.
  const std::string chinese = Repeat("\xE4\xBC\x98\xE5\x8C\x96", 120);
  const auto lines = render::Fonts::Shared().Lines(chinese, f, 120, true);
  ASSERT_GT(lines.size(), 2u);
  std::string joined;
  for (const std::string& line : lines) {
    EXPECT_LE(display::TextField::Measure(line, f).width, 116.5);
    joined += line;
  }
  EXPECT_EQ(joined, chinese);
  // Both spaces stay when the text fits on one line; in the next check the space at the break
  // belongs to neither line.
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
  // Much taller than the field's 80 pixels, so lines running out of the box would still land in
  // the picture and be counted.
  render::CairoImageRenderer r(300, 200);
  r.Render(field);
  // Any alpha above 0 counts here, so even the faint edge of a glyph below the box fails the test.
  int inside = 0, below = 0;
  for (int y = 0; y < 200; ++y)
    for (int x = 0; x < 300; ++x)
      if ((r.PixelAt(x, y) >> 24) > 0)
        ++(y < 80 ? inside : below);
  EXPECT_GT(inside, 500);
  EXPECT_EQ(below, 0);
}

} // namespace
