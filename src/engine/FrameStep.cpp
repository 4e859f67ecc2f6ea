#include "engine/FrameStep.h"

#include "display/Stage.h"
#include "engine/Tween.h"
#include "platform/Clock.h"
#include "platform/Scheduler.h"

namespace engine {

void FrameStep::Begin(Hooks& hooks)
{
  hooks.Events();
  hooks.FeedReplay();
  clock.Tick();
  scheduler.RunDue();
  hooks.AfterTimers();
}

void FrameStep::End(Hooks& hooks)
{
  stage.RunFrame();
  // Tweens run on the game clock like timers, so a gliding view finishes even while paused.
  Tween::Main().Advance();
  hooks.ReleaseRetired();
}

} // namespace engine
