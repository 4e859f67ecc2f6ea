#pragma once
// A headless stand-in for the running game around the screens: a fixed clock and scheduler, a
// 630×420 stage holding the root, a real SoundManager over a backend that only records what it
// is asked to play, and pointer helpers that press objects where they show on the stage.
#include "display/Stage.h"
#include "platform/Clock.h"
#include "platform/Scheduler.h"
#include "play/Game.h"
#include "shell/Bridge.h"
#include "shell/LevelSelector.h"
#include "shell/Program.h"
#include "shell/Quillet.h"
#include "sound/SoundBackend.h"
#include "sound/SoundChannel.h"
#include "sound/SoundManager.h"

#include <memory>
#include <string>
#include <vector>

class RecordingBackend final : public SoundBackend {
public:
  std::vector<std::string> effects;
  std::vector<std::string> musicStarts;
  std::string music; // what plays now, empty for silence

  std::shared_ptr<SoundChannel> PlayEffect(const std::string& id) override
  {
    effects.push_back(id);
    return std::make_shared<SoundChannel>(id);
  }
  std::shared_ptr<SoundChannel> PlayMusic(const std::string& id, int plays) override
  {
    musicStarts.push_back(id);
    music = id;
    auto channel = std::make_shared<SoundChannel>(id);
    channel->SetHalt([this, id] {
      if (music == id)
        music.clear();
    });
    return channel;
  }
  void SetGlobalVolume(double v) override { volume = v; }
  double GlobalVolume() const override { return volume; }
  bool Audible() const override { return false; }

private:
  double volume = 1;
};

class ScreenWorld {
public:
  platform::FixedClock clock;
  platform::Scheduler scheduler{clock};
  std::shared_ptr<display::Stage> stage = std::make_shared<display::Stage>(630, 420);
  std::shared_ptr<Quillet> root;
  RecordingBackend* sound = nullptr;
  std::unique_ptr<SoundManager> manager;

  explicit ScreenWorld(int currentLevel = 1)
  {
    platform::Scheduler::SetMain(&scheduler);
    Program::ResetForTests();
    Bridge::ResetForTests();
    Program::currentLevel = currentLevel;
    Game::score.fill(0);
    Game::startLevel = 1;
    auto backend = std::make_unique<RecordingBackend>();
    sound = backend.get();
    manager = std::make_unique<SoundManager>(std::move(backend));
    Program::SOUND = manager.get();
    root = std::make_shared<Quillet>(630, 420);
    Program::ROOT = root.get();
    stage->AddChild(root);
  }
  ~ScreenWorld()
  {
    stage->RemoveChildren();
    root.reset();
    LevelSelector::openPlayScreen = savedOpen;
    Program::ResetForTests();
    Bridge::ResetForTests();
    platform::Scheduler::SetMain(nullptr);
  }

  /// One frame as the frame loop runs it.
  void Frame()
  {
    clock.Tick();
    scheduler.RunDue();
    stage->RunFrame();
    root->ReleaseRetired();
  }
  void Frames(int n)
  {
    for (int i = 0; i < n; ++i)
      Frame();
  }

  display::Point CentreOf(const display::DisplayObject& object) const
  {
    const display::Rect r = object.GetBounds(nullptr);
    return {r.x + r.width / 2, r.y + r.height / 2};
  }
  void MoveOver(const display::DisplayObject& object) { stage->PointerMove(CentreOf(object)); }
  void MoveAway() { stage->PointerMove({-50, -50}); }
  void Press(const display::DisplayObject& object)
  {
    const display::Point p = CentreOf(object);
    stage->PointerMove(p);
    stage->PointerDown(p);
  }
  void Release(const display::DisplayObject& object) { stage->PointerUp(CentreOf(object)); }
  void Click(const display::DisplayObject& object)
  {
    Press(object);
    Release(object);
  }

  template <class T> T* Screen() const { return dynamic_cast<T*>(root->screen()); }

private:
  std::function<void()> savedOpen = LevelSelector::openPlayScreen;
};
