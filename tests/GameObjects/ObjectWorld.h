#pragma once
// A small level built in the test for the level objects: a frame, the ball, whatever the test
// adds, on a stage so that artwork timelines play, a fixed clock and silent sound that keeps
// time (every effect lasts EFFECT_MS) and remembers what was asked for.
#include "GameObjects/LevelObjects.h"
#include "GameObjects/Player.h"
#include "display/Stage.h"
#include "engine/Level.h"
#include "engine/ObjectRegistry.h"
#include "platform/Clock.h"
#include "platform/Scheduler.h"
#include "platform/Input.h"
#include "platform/SharedState.h"
#include "sound/SoundBackend.h"
#include "sound/SoundChannel.h"
#include "Types/SoundID.h"
#include "sound/SoundManager.h"
#include "support/CountingBackend.h"
#include "support/GameFixture.h"
#include "support/TestLevel.h"
#include "support/TestShapes.h"
#include "support/TestSounds.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

namespace objtest {

constexpr double EFFECT_MS = 300;

/// A folder of short silent WAV files, one per sound identifier.
inline std::filesystem::path SoundFolder()
{
  struct Folder {
    std::filesystem::path path;
    ~Folder()
    {
      std::error_code ignored;
      std::filesystem::remove_all(path, ignored);
    }
  };
  static const Folder dir{[] {
    const auto d = std::filesystem::temp_directory_path() / ("quillet-objects-" + std::to_string(::getpid()));
    std::filesystem::create_directories(d);
    for (const char* id : SoundID::All())
      testsounds::WriteWav(d / (std::string(id) + ".wav"), EFFECT_MS, 22050, testsounds::Fill::Silence);
    return d;
  }()};
  return dir.path;
}

using testsupport::TestLevel;

/// `clip` named `name` and set at (x, y) level pixels, to be added to a level's artwork.
inline display::ClipPtr Placed(display::ClipPtr clip, const std::string& name, double x, double y)
{
  clip->name = name;
  clip->x = x;
  clip->y = y;
  return clip;
}

/// A filled rectangle clip, for artwork that only needs a shape.
inline display::ClipPtr Rectangle(const std::string& name, double x, double y, double w, double h)
{
  return testsupport::RectClip(name, x, y, w, h, 0x3366CC, 0.6);
}

class ObjectTest : public testsupport::GameFixture {
protected:
  ObjectTest() : GameFixture([](std::vector<std::string>& log) { return std::make_unique<testsupport::CountingBackend>(SoundFolder().string(), log); }) {}

  void SetUp() override
  {
    GameFixture::SetUp();
    objects::RegisterLevelObjects();
  }
  void TearDown() override
  {
    if (level && level->graphic)
      stage.RemoveChild(level->graphic.get());
    GameFixture::TearDown();
  }

  /// Builds the level on the stage and forgets the sounds of construction.
  TestLevel& Make(display::Point ballAt, const TestLevel::Art& art = {}, TestLevel::Setup build = {})
  {
    if (level && level->graphic)
      stage.RemoveChild(level->graphic.get());
    level = std::make_unique<TestLevel>(1, ballAt, art, std::move(build));
    stage.AddChild(level->graphic);
    level->Build();
    sounds.clear();
    return *level;
  }

  /// One frame as the game runs it: timers, artwork timelines, then the level.
  void Frame(int n = 1)
  {
    for (int i = 0; i < n; ++i) {
      clock.Tick();
      scheduler.RunDue();
      stage.RunFrame();
      level->Update();
    }
  }

  /// Puts the ball's body (and its artwork) at (x, y) level pixels, at rest.
  void PutBall(double x, double y)
  {
    Player& ball = *level->player;
    ball.body->SetTransform(b2Vec2(static_cast<float>(x / 30), static_cast<float>(y / 30)), 0);
    ball.body->SetLinearVelocity(b2Vec2(0, 0));
    ball.body->SetAngularVelocity(0);
    ball.clip->x = x;
    ball.clip->y = y;
  }

  display::Stage stage{630, 420};
};

} // namespace objtest
