#pragma once
#include "display/Container.h"

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace display {

/// The animatable properties of a timeline child at a keyframe.
struct Pose {
  double x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1, alpha = 1;
};

/// A container with a timeline: frames numbered from 1, labels, frame
/// scripts, and children placed on frame ranges with keyframed, linearly tweened poses.
///
/// What happens in one frame (Stage::RunFrame): (1) every playing clip on the stage advances
/// its playhead by one (wrapping from the last frame to 1); a clip that has just joined the
/// stage shows frame 1 instead of advancing; (2) the scripts of the frames entered in (1) run,
/// in tree order; (3) the stage's per-frame listeners run. GotoAndStop/GotoAndPlay change the
/// frame at once, update the timeline children and run the target frame's script at once.
/// Edge cases: a goto to the frame already shown changes only playing/stopped and
/// does not rerun its script; a clip that joins the stage first holds the frame it is on
/// (frame 1 unless a goto moved it) and runs that frame's script unless a goto already did;
/// wrapping from the last frame to 1 enters frame 1 again and runs its script, except in a
/// one-frame clip, which never re-enters. A label unknown to a goto leaves the clip as it is.
class Clip : public Container {
public:
  explicit Clip(int totalFrames = 1);

  int TotalFrames() const { return totalFrames; }
  void SetTotalFrames(int n);
  int CurrentFrame() const { return currentFrame; }
  /// Label of the current frame, or of the nearest labelled frame before it; "" if none.
  std::string CurrentLabel() const;
  /// Label of exactly the current frame, or "".
  std::string CurrentFrameLabel() const;
  void AddLabel(int frame, std::string label);
  int FrameOfLabel(std::string_view label) const; ///< 0 when unknown
  const std::map<int, std::string>& Labels() const { return labels; }

  bool IsPlaying() const { return playing; }
  void Play() { playing = true; }
  void Stop() { playing = false; }
  void GotoAndStop(int frame);
  void GotoAndStop(std::string_view label);
  void GotoAndPlay(int frame);
  void GotoAndPlay(std::string_view label);
  /// Told of a goto to a label the clip does not have (which leaves the clip as it is); the
  /// first such goto per clip name and label is also logged.
  static std::function<void(const Clip&, std::string_view label)> onMissingLabel;
  void NextFrame();
  void PrevFrame();

  /// Sets the script of `frame` (one per frame; a new one replaces it; an empty fn removes it).
  void AddFrameScript(int frame, std::function<void()> fn);

  /// Places `child` on frames from..to (inclusive) at the top of the timeline's depth order;
  /// it is attached while the playhead is inside the range. Returns the child.
  DisplayPtr Place(DisplayPtr child, int from, int to);
  /// Keyframe for a placed child: its pose at `frame`, tweened linearly to the next keyframe
  /// (or held when `tween` is false). Frames before the first keyframe take the first pose.
  void Key(const DisplayObject* child, int frame, const Pose& pose, bool tween = true);
  /// Forgets the frame ranges and keys of every placed child (the children stay as they are),
  /// so the timeline never attaches, removes or moves them again (flattened artwork).
  void ClearTimeline() { tracks.clear(); }

  /// Called by the stage, step (1) above; returns whether a frame script is now pending.
  bool AdvancePlayhead();
  /// Called by the stage, step (2): runs the script of the frame entered, if any is pending.
  void RunPendingScript();

  void OnAddedToStage() override;
  Clip* AsClip() override { return this; }

private:
  friend class Stage;
  struct Track {
    DisplayPtr child;
    int from, to;
    std::vector<std::pair<int, std::pair<Pose, bool>>> keys; // sorted by frame
    bool inRange = false; // the playhead was inside from..to when last applied
  };
  void EnterFrame(int frame, bool runScriptNow);
  void ApplyTimeline();
  void ApplyTrack(std::size_t index);
  void ApplyPose(const Track& track);
  std::uint64_t advancedOnFrame = 0; // the stage frame that last advanced this clip
  int scriptDepth = 0;               // nested gotos from scripts
  int totalFrames;
  int currentFrame = 1;
  bool playing = true;
  bool entered = false;       // has shown a frame on the stage yet
  bool scriptPending = true;  // the current frame's script has not run yet
  std::map<int, std::string> labels;
  std::map<int, std::function<void()>> scripts;
  std::vector<Track> tracks;
};

using ClipPtr = std::shared_ptr<Clip>;

} // namespace display
