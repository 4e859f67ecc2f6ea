#pragma once
#include "platform/InputEvent.h"
#include "platform/KeyScript.h"
#include "platform/Replay.h"

#include <cstdint>
#include <fstream>
#include <optional>
#include <string>

struct CommandLine;
class Level;

/// What one run does beyond plain play: feeding a replay, recording, tracing, and for a
/// headless level run, the summary line. A headless level run plays a series of attempts as
/// the game does (a loss restarts the level) and ends at the first win, at --frames,
/// TAIL_FRAMES after a replay's last key change, or after TIME_LIMIT_FRAMES of game time
/// (ten minutes) when no --frames was given; the summary's "end" says which. A run typed by a
/// key script (--keys) is no level run: it goes on through every screen until the script
/// quits, and its replay waits for the play screen of the replay's level.
class RunControl {
public:
  static constexpr std::int64_t TAIL_FRAMES = 300;
  static constexpr std::int64_t TIME_LIMIT_FRAMES = 10 * 60 * 30;

  explicit RunControl(const CommandLine& cl);

  /// `waitForLevel`: the feed starts once a play screen at the replay's level shows, its
  /// frame 0 being that screen's first frame; otherwise with the run.
  void UseReplay(Replay r, bool waitForLevel = false);
  void UseKeys(platform::KeyScript script);
  /// The replay starts again from its first key change, fed from the next play screen of its
  /// level on (the caller makes that screen).
  void RestartReplay();
  /// The script's key changes for this frame, with `screen` showing, into SDL's queue.
  void TypeKeys(std::string_view screen);
  /// False when the run ended before its key script did (with a log line saying where).
  bool KeysFinished() const;
  /// Key changes due in this frame of play, pressed into the input table.
  void FeedReplay();
  void RecordKey(const platform::InputEvent& e);
  /// After the timers of this frame: a win or a loss decided by its timer.
  void AfterTimers();
  /// After the frame ran. Returns false when the run is over.
  bool AfterFrame();
  /// Saves the recording and prints the summary of a headless level run.
  void Finish();

private:
  bool headlessLevelRun() const;
  static const Level* CurrentLevel();

  const CommandLine& cl;
  std::optional<Replay> replay;
  std::size_t next = 0;
  std::optional<long long> feedFrom; // the play frame that is the replay's frame 0
  const void* replacedGame = nullptr; // a restart waits for a play screen other than this one
  std::optional<platform::KeyScript> keys;
  std::int64_t lastInput = 0;
  Replay recorded;
  bool recording = false;
  long long playFrame = 0;
  int lastLevel = 0;
  int losses = 0;
  bool lossCounted = false;
  bool decided = false;
  long long runFrames = 0;
  std::string ending;
  std::string summary;
  std::ofstream trace;
};
