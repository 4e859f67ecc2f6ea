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
#include "platform/SharedState.h"
#include "sound/SoundManager.h"
#include "support/RecordingBackend.h"

#include <memory>
#include <string>
#include <vector>

using testsupport::RecordingBackend;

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
    platform::SharedState::Reset();
    platform::Scheduler::SetMain(&scheduler);
    Program::currentLevel = currentLevel;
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
    platform::SharedState::Reset();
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
};
