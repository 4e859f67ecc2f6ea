/*
 * Runs a level frame by frame without the play screen. The constructor installs the scheduler and
 * the input table, resets the series and builds the first attempt; each Step() then takes one
 * frame through FrameStep, whose hooks feed the replay and record the outcome, while the stage's
 * frame event runs Update(). Once an outcome is recorded, Step() does nothing more. Score, stars
 * and checkpoint live in Level's statics, so they carry over from one attempt to the next.
 */
#include "Levels/LevelRunner.h"

#include "GameObjects/LevelObjects.h"
#include "Levels/LevelRegistry.h"
#include "engine/Level.h"
#include "engine/LevelFile.h"
#include "engine/Tween.h"
#include "display/Stage.h"
#include "Types/ViewSize.h"
#include "platform/Input.h"
#include "platform/Replay.h"
#include "sound/SoundManager.h"

#include <cmath>
#include <sstream>
#include <stdexcept>

namespace {

bool Finite(b2Vec2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }

// Counts from 1 up to the first gap, at most 50: with silverStar1, silverStar2 and silverStar4 the
// result is 2.
int CountSeries(const engine::LevelFile& file, const std::string& prefix)
{
  int n = 0;
  while (n < 50 && file.Find(prefix + std::to_string(n + 1)))
    ++n;
  return n;
}

} // namespace

std::string LevelRunner::Result::Json() const
{
  std::ostringstream out;
  out << "{\"level\":" << level << ",\"status\":\"" << status << "\",\"frames\":" << frames
      << ",\"attempts\":" << attempts << ",\"score\":" << score << ",\"stars\":" << stars
      << ",\"starsTotal\":" << starsTotal << ",\"checkPoint\":" << checkPoint << "}";
  return out.str();
}

int LevelRunner::StarsIn(int number) { return StarsIn(*engine::LevelFile::Load(engine::LevelFile::PathOf(number))); }

int LevelRunner::StarsIn(const engine::LevelFile& file)
{
  return CountSeries(file, "silverStar") + CountSeries(file, "goldStar");
}

// Members are initialised in the order of their declaration, so the clock, scheduler and stage
// exist before frameStep is given them.
LevelRunner::LevelRunner(int number, int checkPoint)
  : number(number), stage(std::make_unique<display::Stage>(VIEW_WIDTH, VIEW_HEIGHT)),
    frameStep(clock, scheduler, *stage)
{
  hooks.runner = this;
  platform::Scheduler::SetMain(&scheduler);
  engine::Tween::Main().Clear();
  objects::RegisterLevelObjects();
  input = std::make_unique<Input>();
  previousInput = Input::current;
  Input::current = input.get();
  Level::ResetSeries();
  LevelRegistry::ResetSeries();
  // Set after the resets so that they cannot overwrite it.
  Level::checkPoint = checkPoint;
  starsTotal = StarsIn(number);
  enterFrame = stage->OnEnterFrame([this] { Update(); });

  // Frame 0 begins as in the game: its clock and timers first, and the level is built
  // where the play screen builds it, among them.
  clock.Tick();
  scheduler.RunDue();
  NewAttempt();
}

// The level goes first, while its stage, input and scheduler still exist.
LevelRunner::~LevelRunner()
{
  stage->OffEnterFrame(enterFrame);
  current.reset();
  stage.reset();
  engine::Tween::Main().Clear();
  // Puts the earlier table back only if nobody has installed another since.
  if (Input::current == input.get())
    Input::current = previousInput;
  scheduler.Clear();
  platform::Scheduler::SetMain(nullptr);
}

std::shared_ptr<SoundChannel> LevelRunner::PlaySound(std::string_view id)
{
  return SoundManager::current ? SoundManager::current->Play(std::string(id)) : nullptr;
}

void LevelRunner::ChangeScore(int points) { Level::score += points; }

void LevelRunner::NewAttempt()
{
  if (current && current->graphic && current->graphic->Parent() == stage.get())
    stage->RemoveChild(current->graphic.get());
  // The old level is destroyed before the next is created, so the two never exist side by side.
  current.reset();
  lossCounted = false;
  current = LevelRegistry::Create(number);
  if (!current)
    throw std::runtime_error("no level class is registered for level " + std::to_string(number));
  // Needed before the artwork joins the stage, since building may already call the host.
  current->host = this;
  // Joining the stage builds the level, as it does on the play screen.
  stage->AddChild(current->graphic);
  current->Build();
  if (onAttempt)
    onAttempt(*current);
}

void LevelRunner::Press(int code) { input->keyCodePress(code); }
void LevelRunner::Release(int code) { input->keyCodeRelease(code); }

void LevelRunner::Hooks::FeedReplay()
{
  LevelRunner& r = *runner;
  if (!r.replay)
    return;
  // Relies on events in frame order. At frame 12, events of frames 10 and 12 are fed and one of
  // frame 13 waits. The size is read anew each time, so appended events are seen.
  while (r.next < r.replay->events.size() && r.replay->events[r.next].frame <= r.frame) {
    const Replay::Event& e = r.replay->events[r.next++];
    if (e.down)
      r.Press(e.code);
    else
      r.Release(e.code);
  }
}

void LevelRunner::Hooks::AfterTimers()
{
  LevelRunner& r = *runner;
  // The outcome is told as the timer decided it, before the frame runs on.
  if (r.current->status == LevelStatus::WIN || (r.current->status == LevelStatus::LOSE && !r.playOn)) {
    Result result = r.Now();
    // `frame` counts finished frames and this one is still running: a win at frame 41 reports 42.
    result.frames = r.frame + 1;
    r.decision = result;
  }
}

// The per-frame event: what the play screen does with its level each frame.
void LevelRunner::Update()
{
  current->Update();
  // The level is replaced only after its own Update() has returned, because NewAttempt() destroys
  // it.
  if (current->status == LevelStatus::LOSE && playOn && !lossCounted) {
    lossCounted = true;
    ++attempts;
    NewAttempt();
  }
}

void LevelRunner::Step()
{
  if (decision)
    return;
  // The constructor has already ticked the clock and run the timers of frame 0, so the first step
  // only ends that frame.
  if (begun)
    frameStep.Begin(hooks);
  begun = true;
  frameStep.End(hooks);
  ++frame;
}

void LevelRunner::Follow(const Replay* r)
{
  replay = r;
  next = 0;
}

LevelRunner::Result LevelRunner::Play(const Replay& r, std::int64_t maxFrames, const std::function<void()>& afterFrame)
{
  Follow(&r);
  const std::int64_t lastInput = r.events.empty() ? 0 : r.events.back().frame;
  // Playing on with the last key change at frame 100, the last step runs at frame 400.
  while (!decision && frame < maxFrames && (!playOn || frame <= lastInput + TAIL_FRAMES)) {
    Step();
    if (afterFrame)
      afterFrame();
  }
  // Without playing on, a pending win or loss is decided by its timer; let it run out.
  for (int wait = 0; wait < 60 && !decision && !playOn &&
                     (current->winTimer.Running() || current->loseTimer.Running());
       ++wait) {
    Step();
    if (afterFrame)
      afterFrame();
  }
  // The caller's replay need not outlive this call.
  replay = nullptr;
  return Current();
}

LevelRunner::Result LevelRunner::Now() const
{
  Result r;
  r.level = number;
  r.status = current->status == LevelStatus::WIN ? "win" : current->status == LevelStatus::LOSE ? "lose" : "play";
  r.frames = frame;
  r.score = Level::score;
  r.stars = static_cast<int>(Level::takenStars.size());
  r.starsTotal = starsTotal;
  r.checkPoint = Level::checkPoint;
  r.attempts = attempts;
  return r;
}

// A recorded decision wins over the live figures, which the rest of its frame may still have
// changed.
LevelRunner::Result LevelRunner::Current() const { return decision ? *decision : Now(); }

bool LevelRunner::HasNaN() const
{
  if (!current->world)
    return false;
  // Stops at the first bad body; a level without a world has none.
  for (const b2Body* b = current->world->GetBodyList(); b; b = b->GetNext())
    if (!Finite(b->GetPosition()) || !std::isfinite(b->GetAngle()) || !Finite(b->GetLinearVelocity()) ||
        !std::isfinite(b->GetAngularVelocity()))
      return true;
  return false;
}
