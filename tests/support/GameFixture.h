#pragma once
// The game's shared state around a test that plays a small level: a fixed clock and its
// scheduler, the input table and a sound manager that logs every sound started, installed as
// the current ones in SetUp, with the shared state reset before and after.
#include "platform/Clock.h"
#include "platform/Input.h"
#include "platform/Scheduler.h"
#include "platform/SharedState.h"
#include "sound/SoundBackend.h"
#include "sound/SoundManager.h"
#include "support/TestLevel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace testsupport {

class GameFixture : public ::testing::Test {
protected:
  /// `backend` makes the sound backend; it must write each sound it starts into the log given.
  using Backend = std::function<std::unique_ptr<SoundBackend>(std::vector<std::string>& log)>;

  explicit GameFixture(const Backend& backend) : sound(backend(sounds)) {}

  void SetUp() override
  {
    platform::SharedState::Reset();
    platform::Scheduler::SetMain(&scheduler);
    Input::current = &input;
    SoundManager::current = &sound;
  }
  void TearDown() override
  {
    level.reset();
    platform::SharedState::Reset();
  }

  /// How many times sound `id` was started since the log was last cleared.
  int Count(const char* id) const { return static_cast<int>(std::count(sounds.begin(), sounds.end(), id)); }

  platform::FixedClock clock;
  platform::Scheduler scheduler{clock};
  Input input;
  std::vector<std::string> sounds;
  SoundManager sound;
  std::unique_ptr<TestLevel> level;
};

} // namespace testsupport
