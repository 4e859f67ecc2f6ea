#pragma once
#include "platform/Replay.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace display { class Container; class Shape; class TextField; }
class Level;

/// The clock, the recording and the ghost of one series of attempts at a level, for the play
/// screen. Time counts the frames of play of the series (pauses and breaks are no frames of
/// play) up to the frame the ball reaches the exit. The recording is the series' input by frame
/// of play, so a game fed it without pauses plays the same series; a new best time keeps it as
/// `runs/level_NN.replay` in the data folder.
/// The ghost is the ball of the best run (or of the replay given with --ghost): its positions
/// are worked out once when the series begins, by playing that run on a level runner of its
/// own, so it has no body and nothing of it reaches the game being played.
class BestRun {
public:
  /// One frame of the ghost: the ball's place in level pixels and its rotation in degrees, and
  /// the checkpoint its series had reached.
  struct GhostFrame {
    double x = 0, y = 0, rotation = 0;
    int checkPoint = 0;
  };

  /// A replay to race instead of the best runs (quillet --ghost FILE); empty: the best runs.
  static std::string ghostFile;
  /// Whether the ghost is shown (G toggles it in play, for the session).
  static bool ghostShown;
  /// The saved ghost option: when it differs from the last one followed (or is the first),
  /// the ghost is shown or hidden by it; otherwise a G press stands.
  static void FollowGhostOption(bool on);

  /// The series of level `level` begins (before its first attempt is built): finds and plays
  /// its ghost run. `runsDir` empty: no best runs are kept or read.
  void BeginSeries(int level, const std::string& runsDir);
  bool Begun(int level) const { return begun && seriesLevel == level; }
  /// The series is over (won, or the player left).
  void EndSeries();

  /// Each frame of play, before the level's update: its keys and its time.
  void BeforeUpdate();
  /// Each frame of play, after the level's update: whether the exit was reached, the ghost's
  /// place, the split at a flag just raised.
  void AfterUpdate(Level& level);
  /// The player restarted by a button (between frames of play): kept as R pressed in the last
  /// frame of play, where the R key restarts, so that the recording plays the same series.
  void RestartedByButton();
  /// A new attempt's artwork is built: the ghost joins it, above the ball.
  void Attach(Level& level);

  /// Frames of play counted so far (all of them once the exit is reached).
  std::int64_t Frames() const { return frames; }
  bool ExitReached() const { return exitReached; }
  /// Keeps a won series: the record, and the run when its time is a new best (or the kept run
  /// was recorded on another map). Returns whether it is a new best.
  bool Won(int level, int stars, int starsTotal);

  /// The ghost's frames of `replay`, played on a level runner of its own. Leaves the series
  /// statics as at a series' start. Throws what building the level throws.
  static std::vector<GhostFrame> Trace(const Replay& replay);
  /// The split in frames at checkpoint `checkPoint` reached at frame `frame`: ours minus the
  /// ghost's first frame at it; none when the ghost never reached it.
  static bool Split(const std::vector<GhostFrame>& ghost, int checkPoint, std::int64_t frame, std::int64_t& delta);
  /// Where level `level`'s best run is kept in `runsDir`.
  static std::string RunPath(const std::string& runsDir, int level);

  const std::vector<GhostFrame>& Ghost() const { return ghost; }
  const Replay& Recording() const { return recording; }
  /// The text shown under the score: a split, or why the ghost is not shown; empty for none.
  display::TextField* Notice() const { return notice.get(); }
  display::Shape* GhostShape() const { return ghostShape.get(); }

private:
  /// Puts the ghost where its run was after frame `frame` of play.
  void Place(std::int64_t frame);
  void Say(const std::string& text, std::uint32_t color, int forFrames);

  bool begun = false;
  int seriesLevel = 0;
  std::string runsDir;
  std::int64_t frames = 0;     // time of the series
  std::int64_t playFrame = 0;  // frames of play of the series, the win delay included
  bool exitReached = false;
  int checkPoint = 0;
  bool keptStale = false; // the kept run was recorded on another map
  Replay recording;
  std::array<bool, 16> held{};
  std::vector<GhostFrame> ghost;
  std::shared_ptr<display::Shape> ghostShape;
  std::shared_ptr<display::TextField> notice;
  int noticeFrames = 0;
};
