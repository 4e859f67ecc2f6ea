/*
 * Checks moves run by the shared engine::Tween: each test starts one with To, steps the clock with
 * the fixture's Advance and then calls tweens.Advance, which is what moves the object.
 */
#include "EngineTestSupport.h"

using namespace enginetest;

using Tweens = EngineTest;

TEST_F(Tweens, MoveLinearlyAndANewOneReplacesTheRunningOne)
{
  auto& tweens = engine::Tween::Main();
  auto object = std::make_shared<display::Clip>();
  tweens.To(object, 90, -30, 1.0);
  Advance(15); // half a second
  tweens.Advance();
  EXPECT_NEAR(object->x, 45, 1e-9);
  EXPECT_NEAR(object->y, -15, 1e-9);

  tweens.To(object, 0, 0, 1.0); // from where it is now
  Advance(15);
  tweens.Advance();
  // The second move began at x = 45, so half of its one second leaves 45 * 0.5 = 22.5.
  EXPECT_NEAR(object->x, 22.5, 1e-9);
  Advance(30);
  tweens.Advance();
  EXPECT_EQ(object->x, 0);
  EXPECT_FALSE(tweens.IsTweening(object.get()));
  Advance(30);
  object->x = 5; // a finished tween no longer holds the object
  tweens.Advance();
  EXPECT_EQ(object->x, 5);
}

TEST_F(Tweens, ZeroDurationMovesAtOnceAndGoneObjectsAreDropped)
{
  auto& tweens = engine::Tween::Main();
  auto object = std::make_shared<display::Clip>();
  tweens.To(object, 10, 20, 0);
  EXPECT_EQ(object->x, 10);
  EXPECT_FALSE(tweens.IsTweening(object.get()));

  auto other = std::make_shared<display::Clip>();
  tweens.To(other, 100, 100, 2);
  EXPECT_TRUE(tweens.IsTweening(other.get()));
  // The test's own reference goes here, with the two-second move still running.
  other.reset();
  Advance(1);
  tweens.Advance(); // must not touch the freed object
}
