#pragma once
#include "GameObjects/LevelObjects.h"
#include "GameObjects/Player.h"
#include "Levels/LevelRegistry.h"
#include "engine/GameObject.h"
#include "engine/Level.h"
#include "engine/ObjectRegistry.h"
#include "engine/Tween.h"
#include "platform/Clock.h"
#include "platform/Scheduler.h"
#include "platform/SharedState.h"
#include "sound/SoundManager.h"
#include "support/RecordingBackend.h"
#include "support/TestHost.h"
#include "support/TestShapes.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace enginetest {

/// A clip standing for an artwork piece: a rectangle of w × h drawn from its origin.
inline display::ClipPtr Piece(const std::string& name, double x, double y, double w = 20, double h = 20, int frames = 1)
{
  return testsupport::RectClip(name, x, y, w, h, 0x808080, 1, frames);
}

/// The smallest artwork a level accepts: a frame and a ball.
inline display::ClipPtr Artwork(display::Rect frame = {0, 0, 3000, 420}, display::Point ball = {100, 300})
{
  auto art = std::make_shared<display::Clip>();
  art->AddChild(Piece("levelFrame", frame.x, frame.y, frame.width, frame.height));
  auto ball_ = std::make_shared<display::Clip>();
  ball_->name = "playerMC";
  ball_->x = ball.x;
  ball_->y = ball.y;
  ball_->graphics.BeginFill(0xFF0000);
  ball_->graphics.DrawCircle(0, 0, 13.65);
  ball_->graphics.EndFill();
  art->AddChild(ball_);
  return art;
}

/// A level class with nothing of its own but the camera and avatar rules of the game's level
/// of that number, hosted by the test host.
class TestLevel : public Level {
public:
  TestLevel(int number, display::ClipPtr art) : Level(number, std::move(art))
  {
    host = &testsupport::Host();
    try {
      if (const auto real = LevelRegistry::Create(number)) {
        camera = real->camera;
        playerObject = real->playerObject;
      }
    } catch (const std::exception&) {
    }
  }
};

/// Game clock, scheduler and clean shared state for every engine test.
class EngineTest : public ::testing::Test {
protected:
  void SetUp() override
  {
    platform::SharedState::Reset();
    platform::Scheduler::SetMain(&scheduler);
    LevelRegistry::Has(1); // the game's levels register (and their objects) now, not mid-test
    engine::ObjectRegistry::Clear();
    objects::RegisterAvatars();
    sound = std::make_unique<SoundManager>(std::make_unique<testsupport::RecordingBackend>(&sounds));
    SoundManager::current = sound.get();
  }
  void TearDown() override { platform::SharedState::Reset(); }

  /// Moves the game clock on by `frames` frames and delivers what fell due.
  void Advance(int frames)
  {
    clock.Advance(frames);
    scheduler.RunDue();
  }
  void AdvanceMs(double ms)
  {
    const auto frames = static_cast<int>(ms / platform::FixedClock::FRAME_MS + 0.5);
    Advance(frames);
  }
  /// One game frame: time, tweens, then the level.
  void Frame(Level& level)
  {
    Advance(1);
    engine::Tween::Main().Advance();
    level.Update();
  }
  int Count(const std::string& id) const
  {
    int n = 0;
    for (const auto& s : sounds)
      n += s == id;
    return n;
  }

  platform::FixedClock clock;
  platform::Scheduler scheduler{clock};
  std::vector<std::string> sounds;
  std::unique_ptr<SoundManager> sound;
};

/// An object that only remembers how it was made.
class Marker : public GameObject {
public:
  Marker(Level& level, display::ClipPtr clip, int number = 0) : GameObject(level, std::move(clip)), number(number) {}
  void Update() override { ++updates; }
  int number;
  int updates = 0;
};

} // namespace enginetest
