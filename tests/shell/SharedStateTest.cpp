/*
 * Moves statics of many layers off their starting values, calls platform::SharedState::Reset once
 * and checks that they are back. A value set in the first half must differ from its start, or its
 * check would pass without any reset. A new static needs a line in both halves, one before the
 * call and one after it.
 */
#include "platform/SharedState.h"

#include "Levels/Level_19.h"
#include "Levels/Level_20.h"
#include "Levels/Level_8.h"
#include "Levels/LevelRegistry.h"
#include "display/Clip.h"
#include "engine/Level.h"
#include "platform/Clock.h"
#include "platform/Input.h"
#include "platform/Scheduler.h"
#include "play/Game.h"
#include "play/Progress.h"
#include "play/Rocker.h"
#include "render/BitmapClip.h"
#include "services/Tovik.h"
#include "shell/Bridge.h"
#include "shell/LevelSelector.h"
#include "shell/Options.h"
#include "shell/OptionsOverlay.h"
#include "shell/Program.h"
#include "sound/SoundManager.h"
#include "support/RecordingBackend.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// Every layer's statics, moved away from their start, come back with the one call: a layer whose
// file forgot to register its reset shows here.
TEST(SharedStateTest, OneCallPutsEveryLayerBack)
{
  platform::FixedClock clock;
  platform::Scheduler scheduler{clock};
  Input input;
  platform::Scheduler::SetMain(&scheduler);
  // Input::current and SoundManager::current point at locals of this test, so they must be null
  // again before those locals go.
  Input::current = &input;
  SoundManager sound{std::make_unique<testsupport::RecordingBackend>()};
  SoundManager::current = &sound;
  display::Clip::onMissingLabel = [](const display::Clip&, std::string_view) {};
  render::BitmapClip::SetRasterScale(3);
  services::Tovik::channel = services::Tovik::CHANNEL_CMCC;
  Level::checkPoint = 4;
  Level::score = 70;
  Level::takenStars = {"goldStar1"};
  Level_8::s1 = true;
  Level_19::launched = 3;
  Level_20::killBlack = true;
  // Going back is not the same as emptying: the registry is cleared here and must hold level 1
  // again after the reset. adBreak, touchScreen and openPlayScreen work the same way, since they
  // start out set and are switched off here.
  LevelRegistry::ResetForTests(); // the game's levels gone
  Game::startLevel = 7;
  Game::score.fill(5);
  Game::adBreak = nullptr;
  Progress::currentLevel = 9;
  Rocker::touchScreen = false;
  Program::requestedLevel = 3;
  Bridge::Fill();
  Options::current.musicVolume = 10;
  Options::apply = [](const Options&) {};
  OptionsOverlay::choosingKey = [](bool) {};
  LevelSelector::openPlayScreen = nullptr;

  platform::SharedState::Reset();

  EXPECT_EQ(Input::current, nullptr);
  EXPECT_EQ(SoundManager::current, nullptr);
  EXPECT_FALSE(display::Clip::onMissingLabel);
  EXPECT_EQ(render::BitmapClip::RasterScale(), 1);
  EXPECT_EQ(services::Tovik::channel, services::Tovik::CHANNEL_APPSTORE);
  EXPECT_EQ(Level::checkPoint, 0);
  EXPECT_EQ(Level::score, 0);
  EXPECT_TRUE(Level::takenStars.empty());
  EXPECT_FALSE(Level_8::s1);
  EXPECT_EQ(Level_19::launched, 0);
  EXPECT_FALSE(Level_20::killBlack);
  EXPECT_TRUE(LevelRegistry::Has(1));
  EXPECT_EQ(Game::startLevel, 1);
  // One entry stands for the whole array, which was filled with 5 above.
  EXPECT_EQ(Game::score[3], 0);
  EXPECT_TRUE(Game::adBreak);
  EXPECT_EQ(Progress::currentLevel, 1);
  EXPECT_TRUE(Rocker::touchScreen);
  EXPECT_EQ(Program::requestedLevel, 0);
  EXPECT_EQ(Bridge::Program, nullptr);
  EXPECT_EQ(Options::current, Options{});
  EXPECT_FALSE(Options::apply);
  EXPECT_FALSE(OptionsOverlay::choosingKey);
  EXPECT_TRUE(LevelSelector::openPlayScreen);
  platform::SharedState::Reset();
}

} // namespace
