/*
 * Plays a timeline: tracks say on which frames a child is attached, and keys say where it stands.
 * A goto runs through EnterFrame, which moves the playhead, applies the tracks and then runs the
 * frame's script at once. Normal play is split in two: AdvancePlayhead moves and reports whether a
 * script is waiting, and RunPendingScript must be called to run it. Attaching children and running
 * scripts can call back into the clip, so state is updated before either happens.
 */
#include "display/Clip.h"

#include "platform/SharedState.h"
#include "platform/Log.h"

#include <set>

#include <algorithm>

namespace display {

namespace {
// Scripts that keep sending each other's clip to another frame would recurse without end.
constexpr int MAX_SCRIPT_DEPTH = 16;
}

Clip::Clip(int frames) : totalFrames(std::max(1, frames)) {}

void Clip::SetTotalFrames(int n)
{
  totalFrames = std::max(1, n);
  if (currentFrame > totalFrames)
    EnterFrame(totalFrames, false);
}

// The label in force is the last one at or before the current frame: with labels on 1 and 5, frame
// 4 gives the first. Before the first label the result is empty.
std::string Clip::CurrentLabel() const
{
  auto it = labels.upper_bound(currentFrame);
  if (it == labels.begin())
    return {};
  return std::prev(it)->second;
}

std::string Clip::CurrentFrameLabel() const
{
  auto it = labels.find(currentFrame);
  return it == labels.end() ? std::string{} : it->second;
}

void Clip::AddLabel(int frame, std::string label) { labels[frame] = std::move(label); }

// Returns 0 when nothing matches, which the label gotos take as missing. If two frames share a
// label, the lower one wins.
int Clip::FrameOfLabel(std::string_view label) const
{
  for (const auto& [frame, name] : labels)
    if (name == label)
      return frame;
  return 0;
}

void Clip::GotoAndStop(int frame)
{
  // Set before entering the frame, so that a script run there can still change it and have the
  // last word.
  playing = false;
  EnterFrame(frame, true);
}

std::function<void(const Clip&, std::string_view)> Clip::onMissingLabel;

namespace {

void MissingLabel(const Clip& clip, std::string_view label)
{
  // Logs each pair of clip name and label once, while the handler below is called every time.
  static std::set<std::string> told;
  if (told.insert(clip.name + "\n" + std::string(label)).second)
    platform::Log::Format("clip", "'%s' has no frame label '%.*s'", clip.name.c_str(), static_cast<int>(label.size()),
                          label.data());
  if (Clip::onMissingLabel)
    Clip::onMissingLabel(clip, label);
}

} // namespace

void Clip::GotoAndStop(std::string_view label)
{
  if (const int f = FrameOfLabel(label))
    GotoAndStop(f);
  else
    MissingLabel(*this, label);
}

void Clip::GotoAndPlay(int frame)
{
  playing = true;
  EnterFrame(frame, true);
}

void Clip::GotoAndPlay(std::string_view label)
{
  if (const int f = FrameOfLabel(label))
    GotoAndPlay(f);
  else
    MissingLabel(*this, label);
}

// Stops on the last frame instead of wrapping; even when the frame stays the same, playback is
// halted.
void Clip::NextFrame() { GotoAndStop(std::min(currentFrame + 1, totalFrames)); }

void Clip::PrevFrame() { GotoAndStop(std::max(currentFrame - 1, 1)); }

void Clip::AddFrameScript(int frame, std::function<void()> fn)
{
  if (fn)
    scripts[frame] = std::move(fn);
  else
    scripts.erase(frame);
}

DisplayPtr Clip::Place(DisplayPtr child, int from, int to)
{
  if (!child)
    return child;
  from = std::max(1, from);
  to = std::max(from, to);
  // Starting with inRange false makes ApplyTrack attach the child at once if the current frame is
  // in its range. The track keeps its own reference, so the child survives the frames on which it
  // is detached.
  tracks.push_back(Track{child, from, to, {}, false});
  ApplyTrack(tracks.size() - 1);
  return child;
}

// Only the first track holding this child gets the key, and an unplaced child is ignored. Keys
// stay sorted by frame, as ApplyPose's binary search needs, and a second key on a frame replaces
// the first.
void Clip::Key(const DisplayObject* child, int frame, const Pose& pose, bool tween)
{
  for (std::size_t i = 0; i < tracks.size(); ++i) {
    Track& t = tracks[i];
    if (t.child.get() != child)
      continue;
    auto it = std::lower_bound(t.keys.begin(), t.keys.end(), frame,
                               [](const auto& k, int f) { return k.first < f; });
    if (it != t.keys.end() && it->first == frame)
      it->second = {pose, tween};
    else
      t.keys.insert(it, {frame, {pose, tween}});
    if (t.inRange && t.child->Parent() == this)
      ApplyPose(t);
    return;
  }
}

bool Clip::AdvancePlayhead()
{
  if (!entered) {
    // First frame on the stage: show the frame the clip is on instead of moving on.
    entered = true;
    return scriptPending && scripts.count(currentFrame) != 0;
  }
  if (!playing || totalFrames == 1)
    return false;
  currentFrame = currentFrame >= totalFrames ? 1 : currentFrame + 1;
  scriptPending = true;
  ApplyTimeline();
  return scripts.count(currentFrame) != 0;
}

void Clip::RunPendingScript()
{
  if (!scriptPending)
    return;
  // Cleared before the script is looked up, so one entry to a frame runs it at most once; at the
  // depth limit the script is dropped, not postponed.
  scriptPending = false;
  auto it = scripts.find(currentFrame);
  if (it == scripts.end() || scriptDepth >= MAX_SCRIPT_DEPTH)
    return;
  // The script may replace itself or drop the last reference to this clip.
  const std::function<void()> fn = it->second;
  // Locking the weak pointer gives null, not an exception, when no shared_ptr owns the clip.
  const auto keep = weak_from_this().lock();
  ++scriptDepth;
  fn();
  --scriptDepth;
}

void Clip::OnAddedToStage()
{
  // A clip coming back to the stage carries on from its frame; only a new one holds frame 1.
  Container::OnAddedToStage();
}

void Clip::EnterFrame(int frame, bool runScriptNow)
{
  frame = std::clamp(frame, 1, totalFrames);
  // Going to the frame already shown neither repeats its script nor reapplies poses.
  if (frame == currentFrame)
    return;
  currentFrame = frame;
  scriptPending = true;
  ApplyTimeline();
  if (runScriptNow)
    RunPendingScript();
}

void Clip::ApplyTimeline()
{
  // Attaching a child can run its listeners, which may place more children: index, not iterate.
  for (std::size_t i = 0; i < tracks.size(); ++i)
    ApplyTrack(i);
}

void Clip::ApplyTrack(std::size_t index)
{
  // A copy, because listeners run by AddChildAt may place more children and so reallocate tracks;
  // for the same reason tracks[index] is looked up afresh each time.
  const DisplayPtr child = tracks[index].child;
  const bool in = currentFrame >= tracks[index].from && currentFrame <= tracks[index].to;
  // Children are attached or detached only when the range is entered or left, so one removed by
  // other code stays away until its range is next entered.
  if (in != tracks[index].inRange) {
    // Recorded before attaching, so a nested pass over the timeline does not attach the child
    // again.
    tracks[index].inRange = in;
    if (in && child->Parent() != this) {
      // Just above the nearest earlier timeline child that is attached: keeps the timeline's
      // depth order, below anything added at run time.
      int at = 0;
      for (std::size_t j = index; j-- > 0;)
        if (tracks[j].child->Parent() == this) {
          at = ChildIndex(tracks[j].child.get()) + 1;
          break;
        }
      AddChildAt(child, at);
    } else if (!in && child->Parent() == this) {
      RemoveChild(child.get());
    }
  }
  // The parent is checked again because a listener may have moved the child elsewhere.
  if (in && index < tracks.size() && child->Parent() == this && !tracks[index].keys.empty())
    ApplyPose(tracks[index]);
}

void Clip::ApplyPose(const Track& track)
{
  const auto& keys = track.keys;
  auto next = std::upper_bound(keys.begin(), keys.end(), currentFrame,
                               [](int f, const auto& k) { return f < k.first; });
  Pose pose;
  // Before the first key the child already holds that key's pose; after the last key it keeps the
  // last one.
  if (next == keys.begin()) {
    pose = keys.front().second.first;
  } else {
    const auto& prev = *std::prev(next);
    pose = prev.second.first;
    if (next != keys.end() && prev.second.second) {
      const Pose& to = next->second.first;
      // With tweened keys on frames 2 and 6, frame 3 gives t = 0.25, so x going from 0 to 20 is 5.
      // Rotation is mixed as a plain number: 350 to 10 turns back through 180.
      const double t = double(currentFrame - prev.first) / double(next->first - prev.first);
      auto mix = [t](double a, double b) { return a + (b - a) * t; };
      pose = {mix(pose.x, to.x),           mix(pose.y, to.y),           mix(pose.rotation, to.rotation),
              mix(pose.scaleX, to.scaleX), mix(pose.scaleY, to.scaleY), mix(pose.alpha, to.alpha)};
    }
  }
  // All six values are overwritten, so changes made to a keyed child by other code last only until
  // its pose is next applied.
  DisplayObject& c = *track.child;
  c.x = pose.x;
  c.y = pose.y;
  c.rotation = pose.rotation;
  c.scaleX = pose.scaleX;
  c.scaleY = pose.scaleY;
  c.alpha = pose.alpha;
}

} // namespace display

namespace {
// The handler is shared by all clips, so one left set would go on being called, along with
// whatever it captured.
void ForgetMissingLabelHandler() { display::Clip::onMissingLabel = nullptr; }
const platform::SharedState::Entry resetClip{platform::SharedState::Layer::Display, &ForgetMissingLabelHandler};
} // namespace
