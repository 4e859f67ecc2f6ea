/*
 * Checks how key presses set the number of game frames run in each window frame. The tests pass
 * made-up key events to Filter, which acts on the viewer's own keys and returns the others, then
 * add up FramesThisTick over several ticks.
 */
#include "shell/ReplayViewer.h"

#include "platform/KeyCodes.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

platform::InputEvent Key(int code, bool down = true)
{
  platform::InputEvent e;
  e.type = down ? platform::InputEventType::KeyDown : platform::InputEventType::KeyUp;
  e.keyCode = code;
  return e;
}

// Game frames run over `ticks` frames of the window.
int FramesOver(ReplayViewer& viewer, int ticks)
{
  int frames = 0;
  for (int i = 0; i < ticks; ++i)
    frames += viewer.FramesThisTick();
  return frames;
}

TEST(ReplayViewerTest, EachSpeedRunsItsShareOfWholeGameFrames)
{
  struct Case {
    int slower, faster;
    int framesOver8;
  };
  // One press halves or doubles the speed, and it stops two steps from normal: over 8 ticks, one
  // slower gives 4 frames, two give 2, and five still give 2.
  const std::vector<Case> cases = {{0, 0, 8}, {2, 0, 2}, {1, 0, 4}, {0, 1, 16}, {0, 2, 32}, {5, 0, 2}, {0, 5, 32}};
  for (const Case& c : cases) {
    ReplayViewer viewer;
    std::vector<platform::InputEvent> keys;
    for (int i = 0; i < c.slower; ++i)
      keys.push_back(Key(platform::KEY_MINUS));
    for (int i = 0; i < c.faster; ++i)
      keys.push_back(Key(platform::KEY_EQUAL));
    viewer.Filter(keys);
    EXPECT_EQ(FramesOver(viewer, 8), c.framesOver8) << c.slower << " slower, " << c.faster << " faster";
  }
}

TEST(ReplayViewerTest, PausedItStepsOneFrameAPressAndItsKeysNeverReachTheGame)
{
  ReplayViewer viewer;
  const auto rest = viewer.Filter({Key(platform::KEY_SPACE), Key(platform::KEY_SPACE, false), Key(platform::KEY_RIGHT)});
  ASSERT_EQ(rest.size(), 1u);
  EXPECT_EQ(rest[0].keyCode, platform::KEY_RIGHT);
  EXPECT_TRUE(viewer.Paused());
  EXPECT_EQ(FramesOver(viewer, 10), 0);
  // The press asks for one frame and its release adds none, so ten paused ticks total 1.
  viewer.Filter({Key(platform::KEY_PERIOD), Key(platform::KEY_PERIOD, false)});
  EXPECT_EQ(FramesOver(viewer, 10), 1);
  viewer.Filter({Key(platform::KEY_SPACE)});
  EXPECT_EQ(FramesOver(viewer, 10), 10);
  EXPECT_FALSE(viewer.TakeRestart());
  viewer.Filter({Key(platform::KEY_HOME)});
  EXPECT_TRUE(viewer.TakeRestart());
  EXPECT_FALSE(viewer.TakeRestart()) << "once a press";
}

} // namespace
