#include "Levels/LevelRunner.h"

#include "GameObjects/LevelObjects.h"
#include "Levels/LevelRegistry.h"
#include "engine/Level.h"
#include "engine/LevelFile.h"
#include "engine/Tween.h"
#include "display/Stage.h"
#include "play/Input.h"
#include "shell/Program.h"
#include "shell/Replay.h"

#include <cmath>
#include <sstream>
#include <stdexcept>

namespace {

bool Finite(b2Vec2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }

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
  out << "{\"level\":" << level << ",\"status\":\"" << status << "\",\"frames\":" << frames << ",\"score\":" << score
      << ",\"stars\":" << stars << ",\"starsTotal\":" << starsTotal << ",\"checkPoint\":" << checkPoint << "}";
  return out.str();
}

int LevelRunner::StarsIn(int number)
{
  const auto file = engine::LevelFile::Load(engine::LevelFile::PathOf(number));
  return CountSeries(*file, "silverStar") + CountSeries(*file, "goldStar");
}

LevelRunner::LevelRunner(int number, int checkPoint) : number(number)
{
  platform::Scheduler::SetMain(&scheduler);
  engine::Tween::Main().Clear();
  objects::RegisterLevelObjects();
  Input::ResetForTests();
  input = std::make_unique<Input>();
  Level::ResetSeries();
  LevelRegistry::ResetSeries();
  Level::checkPoint = checkPoint;

  current = LevelRegistry::Create(number);
  if (!current)
    throw std::runtime_error("no level class is registered for level " + std::to_string(number));
  starsTotal = StarsIn(number);
  stage = std::make_unique<display::Stage>(Program::WIDTH, Program::HEIGHT);
  // Joining the stage builds the level, as it does on the play screen.
  stage->AddChild(current->graphic);
  current->Build();
}

LevelRunner::~LevelRunner()
{
  current.reset();
  stage.reset();
  engine::Tween::Main().Clear();
  Input::ResetForTests();
  scheduler.Clear();
  platform::Scheduler::SetMain(nullptr);
}

void LevelRunner::Press(int code) { input->keyCodePress(code); }
void LevelRunner::Release(int code) { input->keyCodeRelease(code); }

void LevelRunner::Step()
{
  if (current->status != LevelStatus::PLAY)
    return;
  clock.Tick();
  scheduler.RunDue();
  if (current->status != LevelStatus::PLAY)
    return;
  stage->RunFrame();
  engine::Tween::Main().Advance();
  current->Update();
  ++frame;
}

LevelRunner::Result LevelRunner::Play(const Replay& replay, std::int64_t maxFrames,
                                      const std::function<void()>& afterFrame)
{
  std::size_t next = 0;
  while (frame < maxFrames && current->status == LevelStatus::PLAY) {
    while (next < replay.events.size() && replay.events[next].frame <= frame) {
      const Replay::Event& e = replay.events[next++];
      if (e.down)
        Press(e.code);
      else
        Release(e.code);
    }
    Step();
    if (afterFrame)
      afterFrame();
  }
  // A pending win or loss is decided by its timer; let it run out.
  for (int wait = 0; wait < 60 && current->status == LevelStatus::PLAY &&
                     (current->winTimer.Running() || current->loseTimer.Running());
       ++wait) {
    Step();
    if (afterFrame)
      afterFrame();
  }
  return Current();
}

LevelRunner::Result LevelRunner::Current() const
{
  Result r;
  r.level = number;
  r.status = current->status == LevelStatus::WIN ? "win" : current->status == LevelStatus::LOSE ? "lose" : "play";
  r.frames = frame;
  r.score = Level::score;
  r.stars = static_cast<int>(Level::takenStars.size());
  r.starsTotal = starsTotal;
  r.checkPoint = Level::checkPoint;
  return r;
}

bool LevelRunner::HasNaN() const
{
  if (!current->world)
    return false;
  for (const b2Body* b = current->world->GetBodyList(); b; b = b->GetNext())
    if (!Finite(b->GetPosition()) || !std::isfinite(b->GetAngle()) || !Finite(b->GetLinearVelocity()) ||
        !std::isfinite(b->GetAngularVelocity()))
      return true;
  return false;
}
