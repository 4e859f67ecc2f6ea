/*
 * Tests the label that BmpText::Replace puts in place of a named text field, and the bitmap that
 * label draws its text into. SetUp builds a screen with the field between two plain containers and
 * keeps the resulting label. The tests then change the text, the stage or the window size and read
 * the bitmap together with the inner field, whose visibility flips as the bitmap comes and goes.
 */
#include "ScreenWorld.h"

#include "artwork/Style.h"
#include "render/BitmapClip.h"
#include "shell/BmpText.h"

#include <gtest/gtest.h>

namespace {

struct BmpTextTest : ::testing::Test {
  ScreenWorld world;
  std::shared_ptr<display::Container> screen = std::make_shared<display::Container>();
  std::shared_ptr<BmpText> label;

  void SetUp() override
  {
    auto field = std::make_shared<display::TextField>("total score: 0", artwork::Style::Label(24), 300, 36);
    field->name = "score";
    field->x = 165;
    field->y = 370;
    // Siblings on both sides put the field at index 1; a label appended at the end instead would
    // land on 2.
    screen->AddChild(std::make_shared<display::Container>());
    screen->AddChild(field);
    screen->AddChild(std::make_shared<display::Container>());
    label = BmpText::Replace(*screen, "score");
    ASSERT_NE(label, nullptr);
  }
};

TEST_F(BmpTextTest, TakesTheTextFieldsPlace)
{
  EXPECT_EQ(screen->ChildByName("score"), label.get());
  EXPECT_EQ(screen->ChildIndex(label.get()), 1);
  EXPECT_EQ(label->x, 165);
  EXPECT_EQ(label->y, 370);
  EXPECT_EQ(label->ChildByName("txt"), &label->Field());
  EXPECT_EQ(label->Field().x, 0);
  EXPECT_EQ(BmpText::Replace(*screen, "nothing"), nullptr);
}

TEST_F(BmpTextTest, ShowsTheTextAsABitmapWithTenPixelMargins)
{
  label->SetText("total score: 170");
  // Measured in the label's own space, so it compares directly with the bitmap's x and y.
  const display::Rect text = label->Field().GetBounds(label.get());
  const auto& bitmap = label->GetBitmap();
  ASSERT_NE(bitmap, nullptr);
  EXPECT_FALSE(label->Field().visible);
  EXPECT_TRUE(bitmap->smoothing);
  EXPECT_DOUBLE_EQ(bitmap->x, text.x - 10);
  EXPECT_DOUBLE_EQ(bitmap->y, text.y - 10);
  const display::Rect shown = bitmap->GetBounds(label.get());
  EXPECT_NEAR(shown.width, text.width + 20, 1);
  EXPECT_NEAR(shown.height, text.height + 20, 1);
  // Something is drawn in the middle, nothing in the margin.
  const auto& data = *bitmap->data;
  // Pixel (2, 2) lies well inside the ten-pixel margin.
  EXPECT_EQ(data.AlphaAt(2, 2), 0);
  int opaque = 0;
  for (int px = 0; px < data.width; ++px)
    opaque += data.AlphaAt(px, data.height / 2) > 0;
  EXPECT_GT(opaque, 0);
}

TEST_F(BmpTextTest, AnEmptyTextLeavesTheFieldShownAndNoBitmap)
{
  auto empty = std::make_shared<BmpText>(std::make_shared<display::TextField>());
  empty->Field().width = 0;
  empty->Field().height = 0;
  empty->SetText("");
  EXPECT_EQ(empty->GetBitmap(), nullptr);
  EXPECT_TRUE(empty->Field().visible);
}

TEST_F(BmpTextTest, ReleasesItsBitmapOffTheStageAndIsSharpOnABigWindow)
{
  world.root->FitTo(1260, 840);
  world.stage->Resize(1260, 840);
  world.root->AddChild(screen);
  const auto& onStage = label->GetBitmap();
  ASSERT_NE(onStage, nullptr);
  const double design = label->Field().GetBounds(label.get()).width + 20;
  // 1260 by 840 doubles the design size, so a text 100 wide becomes 120 with margins and about 240
  // pixels in the bitmap.
  EXPECT_NEAR(onStage->data->width, design * 2, 2) << "rasterised at the window's pixel scale";

  screen->RemoveFromParent();
  EXPECT_EQ(label->GetBitmap(), nullptr);
  EXPECT_TRUE(label->Field().visible);
}

TEST_F(BmpTextTest, IsDrawnAgainWhenTheWindowChangesSize)
{
  world.root->AddChild(screen);
  const double design = label->Field().GetBounds(label.get()).width + 20;
  // The width is copied because the resize brings a new bitmap.
  const int before = label->GetBitmap()->data->width;
  world.root->FitTo(1890, 1260);
  world.stage->Resize(1890, 1260);
  // The redraw is looked for only after a frame has run.
  world.stage->RunFrame();
  ASSERT_NE(label->GetBitmap(), nullptr);
  EXPECT_GT(label->GetBitmap()->data->width, before);
  EXPECT_NEAR(label->GetBitmap()->data->width, design * 3, 3);
}

} // namespace
