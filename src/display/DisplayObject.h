#pragma once
#include "display/Events.h"
#include "display/Geometry.h"
#include "display/GlowFilter.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace display {

class Clip;
class Container;
class Stage;

/// Base of everything in the scene tree. Position in the parent's pixels (y down), rotation in
/// degrees clockwise, scale as factors; transform order: scale, then rotate, then translate.
/// Objects are shared (std::shared_ptr); the parent holds its children, `parent` is a plain link.
/// "The root's space" is the top-most ancestor's own coordinates (its own transform excluded),
/// which for a displayed object is the stage's pixels.
class DisplayObject : public std::enable_shared_from_this<DisplayObject> {
public:
  DisplayObject();
  virtual ~DisplayObject();
  DisplayObject(const DisplayObject&) = delete;
  DisplayObject& operator=(const DisplayObject&) = delete;

  std::string name;
  double x = 0;
  double y = 0;
  double rotation = 0; ///< degrees, clockwise
  double scaleX = 1;
  double scaleY = 1;
  double alpha = 1;
  bool visible = true;
  /// Whether this object itself can be the target of pointer events.
  bool mouseEnabled = true;
  std::vector<GlowFilter> filters;

  Container* Parent() const { return parent; }
  /// The stage this object is displayed on, or none.
  Stage* GetStage() const;
  /// The top-most ancestor (itself when it has no parent).
  const DisplayObject* Root() const;
  bool OnStage() const { return GetStage() != nullptr; }
  /// Removes this object from its parent, if any.
  void RemoveFromParent();

  /// Own transform (into the parent's space).
  Matrix LocalMatrix() const;
  /// Transform from this object's space into the root's space.
  Matrix ConcatenatedMatrix() const;
  /// Transform from this object's space into `space`'s (nullptr: the root's).
  Matrix TransformTo(const DisplayObject* space) const;
  Point LocalToGlobal(Point p) const;
  Point GlobalToLocal(Point p) const;

  /// Drawn content of this object and its descendants in its own space, with or without
  /// stroke widths. Invisible descendants count: bounds describe the tree, not what is shown.
  virtual Rect ContentBounds(bool withStrokes) const;
  /// Axis-aligned box of the content after `toSpace` (this object's space into the target's).
  /// Containers transform each child's own box, so rotated nested children stay tight.
  virtual Rect BoundsThrough(const Matrix& toSpace, bool withStrokes) const;
  /// Bounds in `space` (nullptr: the root's), stroke widths included.
  Rect GetBounds(const DisplayObject* space) const;
  /// Bounds in `space`, geometry only (stroke widths left out).
  Rect GetRect(const DisplayObject* space) const;
  /// Whether the bounding boxes of the two objects overlap, compared in the root's space.
  bool HitTestObject(const DisplayObject& other) const;
  /// Whether point `p`, given in `space` (nullptr: the root's), lies inside this object:
  /// inside its drawn shape with `shapeFlag`, else inside its bounding box. Invisible
  /// descendants are hit too, so a hidden hit area still answers.
  bool HitTestPoint(Point p, const DisplayObject* space, bool shapeFlag = true) const;
  /// Shape test in this object's own space; leaves override it.
  virtual bool ContainsLocal(Point p) const;

  ListenerId On(EventType type, Listener fn);
  void Off(ListenerId id);
  void OffAll(EventType type);
  bool HasListener(EventType type) const;
  /// Runs this object's listeners for `e` (no bubbling).
  void Dispatch(Event e);

  /// Called when this object (or an ancestor) joins or leaves a stage.
  virtual void OnAddedToStage() {}
  virtual void OnRemovedFromStage() {}

  /// For renderers and caches: changes whenever the object's own drawn content changes.
  virtual std::uint64_t ContentVersion() const { return 0; }
  /// Unique id for caches; never reused in a run.
  std::uint64_t Id() const { return id; }

  /// Cheap down-casts for tree walks on the per-frame path.
  virtual Container* AsContainer() { return nullptr; }
  virtual const Container* AsContainer() const { return nullptr; }
  virtual Clip* AsClip() { return nullptr; }

protected:
  friend class Container;
  friend class Stage;
  /// Sets the stage link of this subtree and tells each object (virtuals, then events).
  void NotifyStage(Stage* stage, bool added);
  /// Forgets the stage link of this subtree without telling anyone (the stage is going away).
  void DetachQuietly();

private:
  Container* parent = nullptr;
  Stage* stage = nullptr; // kept in step with the parent chain by Container
  // Matrices are built many times a frame; the trig only changes with the rotation.
  mutable double trigRotation = 0, trigCos = 1, trigSin = 0;
  std::uint64_t id;
  std::multimap<EventType, std::pair<ListenerId, Listener>> listeners;
  ListenerId nextListener = 1;
};

using DisplayPtr = std::shared_ptr<DisplayObject>;

} // namespace display
