#pragma once
// A test that feeds keys through the game's input table: its own table, installed as the
// current one, with the shared state reset before and after.
#include "platform/Input.h"
#include "platform/SharedState.h"

#include <gtest/gtest.h>

namespace testsupport {

class InputFixture : public ::testing::Test {
protected:
  void SetUp() override
  {
    platform::SharedState::Reset();
    Input::current = &input;
  }
  void TearDown() override { platform::SharedState::Reset(); }
  Input input;
};

} // namespace testsupport
