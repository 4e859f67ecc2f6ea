/*
 * Checks two static functions of Window from tables: the size chosen for a given usable screen
 * area, and the reading of a size from text. The loops use EXPECT, so one failing row prints its
 * input and the rest still run.
 */
#include "platform/Window.h"

#include <gtest/gtest.h>

using platform::PixelSize;
using platform::Window;

TEST(WindowTest, DefaultSizeIsTheLargestWholeMultipleThatFitsFromOneToThree)
{
  struct Case {
    PixelSize usable;
    PixelSize expected;
  };
  // The base is 630x420. In 1300x800 two widths fit (1260) but two heights (840) do not, so it
  // stays at 1x; 1259 is one short of two widths.
  const Case cases[] = {
    {{1920, 1000}, {1260, 840}},
    {{2560, 1360}, {1890, 1260}},
    {{3840, 2100}, {1890, 1260}}, // never above 3x
    {{1260, 840}, {1260, 840}},   // exactly 2x
    {{1259, 840}, {630, 420}},
    {{1300, 800}, {630, 420}},    // the height decides
    {{800, 600}, {630, 420}},
    {{600, 400}, {630, 420}},     // never below 1x
    {{0, 0}, {630, 420}},
  };
  for (const Case& c : cases) {
    const PixelSize got = Window::DefaultSize(c.usable);
    EXPECT_EQ(got, c.expected) << c.usable.width << "x" << c.usable.height << " gave " << got.width
                               << "x" << got.height;
  }
}

TEST(WindowTest, ParseSizeAcceptsOnlyTwoPositiveNumbers)
{
  struct Case {
    const char* text;
    bool ok;
    PixelSize size;
  };
  const Case cases[] = {
    {"1260x840", true, {1260, 840}}, {"800X600", true, {800, 600}}, {"1x1", true, {1, 1}},
    {"0x600", false, {}}, {"800x0", false, {}}, {"-800x600", false, {}}, {"x600", false, {}},
    {"800x", false, {}}, {"800", false, {}}, {"", false, {}}, {" 800x600", false, {}},
    {"800x600 ", false, {}}, {"8a0x600", false, {}}, {"800x600x2", false, {}},
    {"99999x600", false, {}}, {"99999999999999999999x600", false, {}},
  };
  for (const Case& c : cases) {
    // 7x7 is no row's size, so finding it afterwards shows that refused text leaves the output
    // untouched.
    PixelSize size{7, 7};
    EXPECT_EQ(Window::ParseSize(c.text, size), c.ok) << '"' << c.text << '"';
    const PixelSize expected = c.ok ? c.size : PixelSize{7, 7};
    EXPECT_EQ(size, expected) << '"' << c.text << '"';
  }
}
