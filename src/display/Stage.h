#pragma once
#include "display/Clip.h"
#include "display/Container.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace display {

/// The root of the displayed tree, in window pixels. Runs the frame (timelines, frame scripts,
/// per-frame listeners; see Clip) and routes pointer input to buttons: over/out as the object
/// under the pointer changes, down, up, and click when down and up hit the same object.
/// The target is the deepest visible object under the pointer whose ancestors all allow
/// mouseChildren and which itself is mouseEnabled; a container with mouseChildren false is
/// the target in place of its children. An object that is not mouseEnabled lets the pointer
/// through to what lies below it (its children are still candidates). Down, up and click bubble
/// from the target up to the stage (the stage itself takes them when nothing is hit); over and
/// out go to each object that the pointer enters or leaves, target first, and are also sent
/// when the tree moves under a still pointer (checked at the end of every frame).
class Stage : public Container {
public:
  Stage(double width, double height);

  double StageWidth() const { return stageWidth; }
  double StageHeight() const { return stageHeight; }
  void Resize(double width, double height);

  /// One frame: advance playing clips, run entered frames' scripts, then per-frame listeners,
  /// then the over/out check for a pointer that did not move.
  void RunFrame();
  ListenerId OnEnterFrame(std::function<void()> fn);
  void OffEnterFrame(ListenerId id);
  std::uint64_t FrameCount() const { return frameCount; }

  void PointerMove(Point stagePoint);
  void PointerDown(Point stagePoint);
  void PointerUp(Point stagePoint);
  /// The object that would receive a pointer event at this point, or null.
  DisplayObject* PointerTarget(Point stagePoint) const;

private:
  struct FrameHandler {
    ListenerId id;
    std::function<void()> fn;
    bool removed = false;
  };
  void Advance(Container& container);
  DisplayObject* Find(DisplayObject& object, Point parentPoint) const;
  static bool HitVisible(const DisplayObject& object, Point localPoint);
  DisplayObject* UpdateOver(Point stagePoint);
  void Bubble(EventType type, DisplayObject* target, Point stagePoint);

  double stageWidth, stageHeight;
  std::uint64_t frameCount = 0;
  std::vector<std::shared_ptr<FrameHandler>> enterFrame;
  std::vector<std::shared_ptr<FrameHandler>> enterFrameScratch;
  std::vector<std::shared_ptr<Clip>> pendingScripts;
  ListenerId nextEnterFrame = 1;
  std::vector<std::weak_ptr<DisplayObject>> over; // the over target, then its ancestors
  std::weak_ptr<DisplayObject> pressed;
  Point pointer;
  bool hasPointer = false;
};

} // namespace display
