/*
 * Steers a run frame by frame: replay keys go into the input table, a win or loss is noted after
 * the timers, and AfterFrame advances the counters and decides whether to go on. playFrame moves
 * only while a play screen exists and dates replay, recording and trace alike, so FeedReplay,
 * RecordKey and AfterTimers belong before AfterFrame in the same frame.
 */
#include "shell/RunControl.h"
#include "engine/ReplayStamp.h"

#include "engine/Level.h"
#include "platform/Log.h"
#include "play/Game.h"
#include "platform/Input.h"
#include "shell/CommandLine.h"
#include "shell/Program.h"
#include "shell/RunReport.h"

#include <cstdio>

// Keeps a reference to `cl`, which must outlive this object.
RunControl::RunControl(const CommandLine& cl) : cl(cl)
{
  if (!cl.trace.empty()) {
    trace.open(cl.trace, std::ios::trunc);
    if (!trace)
      platform::Log::Format("run", "cannot write the trace %s", cl.trace.c_str());
  }
}

void RunControl::UseReplay(Replay r, bool waitForLevel)
{
  replay = std::move(r);
  // Takes the last event as the latest, so events must be in frame order; FeedReplay relies on
  // that too.
  lastInput = replay->events.empty() ? 0 : replay->events.back().frame;
  if (!waitForLevel)
    feedFrom = 0;
}

void RunControl::UseKeys(platform::KeyScript script) { keys = std::move(script); }

void RunControl::RestartReplay()
{
  if (!replay)
    return;
  next = 0;
  feedFrom.reset();
  // The old play screen may still be up; remembering its address keeps AfterFrame from starting
  // the feed on it. The pointer is only compared, never followed.
  replacedGame = Program::GAME;
  decided = false;
  losses = 0;
  lossCounted = false;
}

void RunControl::TypeKeys(std::string_view screen)
{
  if (!keys)
    return;
  for (const platform::KeyScript::Press& p : keys->Step(screen))
    platform::KeyScript::Post(p);
}

bool RunControl::KeysFinished() const
{
  if (!keys || keys->Done())
    return true;
  platform::Log::Format("keys", "the run ended before the script did, at %s", keys->Where().c_str());
  return false;
}

void RunControl::FeedReplay()
{
  if (!replay || !feedFrom || !Program::INPUT || !Program::GAME)
    return;
  // With feedFrom 40 and playFrame 52, each event up to replay frame 12 goes in, including ones
  // left over from earlier frames.
  while (next < replay->events.size() && replay->events[next].frame <= playFrame - *feedFrom) {
    const Replay::Event& e = replay->events[next++];
    if (e.down)
      Program::INPUT->keyCodePress(e.code);
    else
      Program::INPUT->keyCodeRelease(e.code);
  }
}

void RunControl::RecordKey(const platform::InputEvent& e)
{
  if (cl.record.empty() || e.repeat || !Program::GAME || e.keyCode < 0 || e.keyCode >= Input::KEY_COUNT)
    return;
  if (!recording) {
    recording = true;
    recorded.level = Program::GAME->levelId;
  }
  recorded.Record(playFrame, e.type == platform::InputEventType::KeyDown, e.keyCode);
}

void RunControl::AfterTimers()
{
  const Level* level = CurrentLevel();
  if (!level)
    return;
  // LOSE seen in several frames running counts as one loss; PLAY arms the count again.
  if (level->status == LevelStatus::PLAY)
    lossCounted = false;
  else if (level->status == LevelStatus::LOSE && !lossCounted) {
    // The play screen starts the next attempt of the series in this frame.
    lossCounted = true;
    ++losses;
  } else if (level->status == LevelStatus::WIN && !decided) {
    decided = true;
    // Built at once, while the winning level is still there. playFrame has not moved on yet: a win
    // in frame 899 after two losses reports 900 frames and 3 attempts.
    summary = RunReport::Summary(level, level->number, level->status, playFrame + 1, losses + 1, "win");
  }
}

bool RunControl::AfterFrame()
{
  if (Program::GAME) {
    // The play screen came during this frame's timers and ran its first update: the
    // replay's frame 1 is the next.
    if (replay && !feedFrom && Program::GAME->levelId == replay->level && Program::GAME != replacedGame) {
      feedFrom = playFrame;
      replacedGame = nullptr;
    }
    if (const Level* level = CurrentLevel()) {
      if (trace)
        trace << RunReport::Trace(*level, playFrame) << '\n';
      lastLevel = Program::GAME->levelId;
    }
    ++playFrame;
  }
  ++runFrames;
  if (keys && keys->QuitAsked())
    return false;
  if (!cl.headless)
    return true;
  if (decided && headlessLevelRun()) {
    ending = "win";
    return false;
  }
  // A last key change at frame 1200 ends the run once playFrame reaches 1501.
  if (headlessLevelRun() && replay && playFrame > lastInput + TAIL_FRAMES) {
    ending = "replay ended";
    return false;
  }
  // Nobody watches a headless run: it never runs for good.
  if (cl.frames <= 0 && runFrames >= TIME_LIMIT_FRAMES) {
    ending = "time limit";
    return false;
  }
  return true;
}

void RunControl::Finish()
{
  if (recording)
    engine::StampReplay(recorded);
  if (!cl.record.empty() && recording && !recorded.Save(cl.record))
    platform::Log::Format("run", "cannot write the replay %s", cl.record.c_str());
  if (!headlessLevelRun())
    return;
  // Without a win the unfinished attempt counts too, and if no level was ever played the one asked
  // for is named.
  if (!decided)
    summary = RunReport::Summary(CurrentLevel(), lastLevel ? lastLevel : cl.level, LevelStatus::PLAY, playFrame,
                                 losses + 1, ending.empty() ? (cl.frames > 0 ? "frames" : "quit") : ending);
  std::printf("%s\n", summary.c_str());
  std::fflush(stdout);
}

bool RunControl::headlessLevelRun() const { return cl.headless && (cl.level || replay) && !keys; }

const Level* RunControl::CurrentLevel() { return Program::GAME ? Program::GAME->level.get() : nullptr; }
