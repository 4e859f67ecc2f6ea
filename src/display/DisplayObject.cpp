/*
 * Works out transforms, bounds and hits by walking the parent links, and runs listeners and stage
 * changes for an object and its subtree. Hit tests compare in the root's space, which leaves out
 * the root's own transform. Listeners may change the tree or the listener list while they run, so
 * the event code works from copies and checks again before going on.
 */
#include "display/DisplayObject.h"

#include "Types/Angle.h"
#include "display/Container.h"
#include "display/Retired.h"
#include "display/Stage.h"

#include <atomic>

namespace display {

namespace {
std::atomic<std::uint64_t> nextId{1};
}

DisplayObject::DisplayObject() : id(nextId++) {}

DisplayObject::~DisplayObject() { Retired::Record(id); }

Stage* DisplayObject::GetStage() const { return stage; }

const DisplayObject* DisplayObject::Root() const
{
  const DisplayObject* o = this;
  while (o->parent)
    o = o->parent;
  return o;
}

void DisplayObject::RemoveFromParent()
{
  if (parent)
    parent->RemoveChild(this);
}

Matrix DisplayObject::LocalMatrix() const
{
  if (rotation == 0)
    return {scaleX, 0, 0, scaleY, x, y};
  // The cached pair starts as the cosine and sine of 0 and is refreshed only when the angle
  // differs. At 90 degrees with scaleX 2, the x axis maps to (0, 2), down the screen.
  if (rotation != trigRotation) {
    const double r = DegToRad(rotation);
    trigCos = std::cos(r);
    trigSin = std::sin(r);
    trigRotation = rotation;
  }
  const double cs = trigCos, sn = trigSin;
  return {cs * scaleX, sn * scaleX, -sn * scaleY, cs * scaleY, x, y};
}

Matrix DisplayObject::ConcatenatedMatrix() const { return TransformTo(nullptr); }

Matrix DisplayObject::TransformTo(const DisplayObject* space) const
{
  Matrix m;
  for (const DisplayObject* o = this; o != space; o = o->parent) {
    if (!o->parent) {
      // Reached the root without meeting `space`: go through the root's space.
      if (!space)
        return m;
      // Both matrices lead to a root's space, so the result has meaning only when the two objects
      // share that root.
      return space->ConcatenatedMatrix().Inverse() * m;
    }
    // Parents multiply on the left, so the object's own transform applies first. At x 5 inside a
    // parent at x 10 under the root, the offset is 15.
    m = o->LocalMatrix() * m;
  }
  return m;
}

Point DisplayObject::LocalToGlobal(Point p) const { return ConcatenatedMatrix().Apply(p); }

Point DisplayObject::GlobalToLocal(Point p) const { return ConcatenatedMatrix().Inverse().Apply(p); }

Rect DisplayObject::ContentBounds(bool) const { return {}; }

Rect DisplayObject::BoundsThrough(const Matrix& toSpace, bool withStrokes) const
{
  return toSpace.Apply(ContentBounds(withStrokes));
}

Rect DisplayObject::GetBounds(const DisplayObject* space) const { return BoundsThrough(TransformTo(space), true); }

Rect DisplayObject::GetRect(const DisplayObject* space) const { return BoundsThrough(TransformTo(space), false); }

bool DisplayObject::HitTestObject(const DisplayObject& other) const
{
  return GetBounds(nullptr).Intersects(other.GetBounds(nullptr));
}

bool DisplayObject::HitTestPoint(Point p, const DisplayObject* space, bool shapeFlag) const
{
  const Point global = space ? space->LocalToGlobal(p) : p;
  if (!shapeFlag)
    return GetBounds(nullptr).Contains(global);
  const Matrix m = ConcatenatedMatrix();
  // An object flattened to a line or point has no inverse and is never hit by shape.
  if (m.a * m.d - m.b * m.c == 0)
    return false;
  return ContainsLocal(m.Inverse().Apply(global));
}

bool DisplayObject::ContainsLocal(Point p) const
{
  const Rect r = ContentBounds(true);
  return !r.IsEmpty() && r.Contains(p);
}

ListenerId DisplayObject::On(EventType type, Listener fn)
{
  const ListenerId lid = nextListener++;
  // A multimap keeps equal keys in insertion order, so listeners of one type run in the order they
  // were added.
  listeners.emplace(type, std::make_pair(lid, std::move(fn)));
  return lid;
}

void DisplayObject::Off(ListenerId lid)
{
  for (auto it = listeners.begin(); it != listeners.end(); ++it)
    if (it->second.first == lid) {
      listeners.erase(it);
      return;
    }
}

void DisplayObject::OffAll(EventType type) { listeners.erase(type); }

bool DisplayObject::HasListener(EventType type) const { return listeners.find(type) != listeners.end(); }

void DisplayObject::Dispatch(Event e)
{
  auto range = listeners.equal_range(e.type);
  if (range.first == range.second)
    return;
  e.currentTarget = this;
  if (!e.target)
    e.target = this;
  // A listener may remove itself, other listeners, or drop the last reference to this object.
  const auto keep = weak_from_this().lock();
  // Ids are noted first, so a listener added during the run waits for the next event. Eight fit
  // without the heap; with ten, the last two go to more[0] and more[1].
  ListenerId ids[8];
  std::vector<ListenerId> more;
  std::size_t n = 0;
  for (auto it = range.first; it != range.second; ++it) {
    if (n < 8)
      ids[n] = it->second.first;
    else
      more.push_back(it->second.first);
    ++n;
  }
  for (std::size_t i = 0; i < n; ++i) {
    const ListenerId want = i < 8 ? ids[i] : more[i - 8];
    // Looked up afresh, so a listener removed meanwhile is skipped, and copied, so it can remove
    // itself while running.
    Listener fn;
    for (auto [it, end] = listeners.equal_range(e.type); it != end; ++it)
      if (it->second.first == want) {
        fn = it->second.second;
        break;
      }
    if (fn)
      fn(e);
  }
}

void DisplayObject::NotifyStage(Stage* newStage, bool added)
{
  Stage* const want = added ? newStage : nullptr;
  // Set before any callback, so code run from here already sees the new state.
  stage = want;
  const auto keep = weak_from_this().lock();
  if (added)
    OnAddedToStage();
  else
    OnRemovedFromStage();
  const EventType type = added ? EventType::AddedToStage : EventType::RemovedFromStage;
  if (HasListener(type))
    Dispatch(Event{type, this, this, {}});
  Container* self = AsContainer();
  // A listener may have moved this object again; that move has told the subtree already.
  if (!self || stage != want)
    return;
  // A copy, since callbacks may add or remove children; the test below skips those that have left
  // or were already told.
  const std::vector<DisplayPtr> kids = self->Children();
  for (const DisplayPtr& child : kids)
    if (child->parent == self && child->stage != want)
      child->NotifyStage(newStage, added);
}

void DisplayObject::DetachQuietly()
{
  stage = nullptr;
  // No callbacks run here, so the live list can be walked without a copy.
  if (Container* self = AsContainer())
    for (const DisplayPtr& child : self->Children())
      child->DetachQuietly();
}

} // namespace display
