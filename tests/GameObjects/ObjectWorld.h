#pragma once
// A small level built in the test for the level objects: a frame, the ball, whatever the test
// adds, on a stage so that artwork timelines play, a fixed clock and silent sound that keeps
// time (every effect lasts EFFECT_MS) and remembers what was asked for.
#include "GameObjects/LevelObjects.h"
#include "GameObjects/Player.h"
#include "Types/GeomType.h"
#include "Types/Materials.h"
#include "artwork/PlayerArt.h"
#include "display/Shape.h"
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
#include "sound/SoundSilentBackend.h"
#include "support/TestHost.h"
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

/// The silent backend, with a log of every sound started.
class CountingBackend final : public SoundBackend {
public:
  explicit CountingBackend(std::vector<std::string>& log) : silent(SoundFolder().string()), log(log) {}
  std::shared_ptr<SoundChannel> PlayEffect(const std::string& id) override
  {
    log.push_back(id);
    return silent.PlayEffect(id);
  }
  std::shared_ptr<SoundChannel> PlayMusic(const std::string& id, int plays) override { return silent.PlayMusic(id, plays); }
  void SetGlobalVolume(double v) override { silent.SetGlobalVolume(v); }
  double GlobalVolume() const override { return silent.GlobalVolume(); }
  bool Audible() const override { return false; }

private:
  SoundSilentBackend silent;
  std::vector<std::string>& log;
};

/// The level: a frame 6000 × 1420 px around the origin, the ball at `ballAt`; `art` adds
/// artwork children before the level is built, `build` makes bodies and objects after the
/// base construction.
class TestLevel final : public Level {
public:
  using Art = std::function<void(display::Clip&)>;
  using Setup = std::function<void(TestLevel&)>;

  TestLevel(display::Point ballAt, const Art& art, Setup build) : Level(1, MakeArtwork(ballAt, art)), build(std::move(build))
  {
    host = &testsupport::Host();
  }

  static display::ClipPtr MakeArtwork(display::Point ballAt, const Art& art)
  {
    auto g = std::make_shared<display::Clip>();
    auto frame = std::make_shared<display::Shape>();
    frame->name = "levelFrame";
    frame->graphics.BeginFill(0);
    frame->graphics.DrawRect(-3000, -1000, 6000, 1420);
    frame->graphics.EndFill();
    g->AddChild(frame);
    auto ball = artwork::MakePlayerBall();
    ball->x = ballAt.x;
    ball->y = ballAt.y;
    g->AddChild(ball);
    if (art)
      art(*g);
    return g;
  }

  /// A box with its top-left corner at (x, y), level pixels.
  b2Body* Box(double x, double y, double w, double h, b2BodyType type = b2_staticBody, const Material& m = Materials::GROUND)
  {
    const engine::Polygon box{{0, 0}, {w, 0}, {w, h}, {0, h}};
    return CreateBody2({x, y}, 0, type, m, GeomType::POLYGON, engine::PolygonList{box});
  }

  /// A box piece with artwork: a clip named `name` at (x, y) whose drawing and body are the
  /// rectangle from its origin; `makeObject` makes the clip follow the body.
  b2Body* AddPiece(const std::string& name, double x, double y, double w, double h, b2BodyType type,
                bool makeObject = true, const Material& m = Materials::WOOD)
  {
    auto clip = std::make_shared<display::Clip>();
    clip->name = name;
    clip->x = x;
    clip->y = y;
    clip->graphics.BeginFill(0x886644);
    clip->graphics.DrawRect(0, 0, w, h);
    clip->graphics.EndFill();
    graphic->AddChild(clip);
    const engine::Polygon box{{0, 0}, {w, 0}, {w, h}, {0, h}};
    return CreateBody(clip, type, makeObject, m, GeomType::POLYGON, engine::PolygonList{box});
  }

protected:
  void init() override
  {
    Level::init();
    if (build)
      build(*this);
  }

private:
  Setup build;
};

/// A filled rectangle clip, for artwork that only needs a shape.
inline display::ClipPtr Rectangle(const std::string& name, double x, double y, double w, double h)
{
  auto clip = std::make_shared<display::Clip>();
  clip->name = name;
  clip->x = x;
  clip->y = y;
  clip->graphics.BeginFill(0x3366CC, 0.6);
  clip->graphics.DrawRect(0, 0, w, h);
  clip->graphics.EndFill();
  return clip;
}

class ObjectTest : public ::testing::Test {
protected:
  void SetUp() override
  {
    platform::SharedState::Reset();
    platform::Scheduler::SetMain(&scheduler);
    Input::current = &input;
    SoundManager::current = &sound;
    objects::RegisterLevelObjects();
  }
  void TearDown() override
  {
    if (level && level->graphic)
      stage.RemoveChild(level->graphic.get());
    level.reset();
    platform::SharedState::Reset();
  }

  /// Builds the level on the stage and forgets the sounds of construction.
  TestLevel& Make(display::Point ballAt, const TestLevel::Art& art = {}, TestLevel::Setup build = {})
  {
    if (level && level->graphic)
      stage.RemoveChild(level->graphic.get());
    level = std::make_unique<TestLevel>(ballAt, art, std::move(build));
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

  int Count(const char* id) const { return static_cast<int>(std::count(sounds.begin(), sounds.end(), id)); }

  platform::FixedClock clock;
  platform::Scheduler scheduler{clock};
  Input input;
  std::vector<std::string> sounds;
  SoundManager sound{std::make_unique<CountingBackend>(sounds)};
  display::Stage stage{630, 420};
  std::unique_ptr<TestLevel> level;
};

} // namespace objtest
