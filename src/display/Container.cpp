/*
 * Keeps a container's ordered child list in step with the children's parent and stage links.
 * Adding and removing change the list and the parent link first and tell the child about the stage
 * last, so its listeners find a consistent tree. Bounds and hit tests walk down the same list,
 * carrying a matrix through each level.
 */
#include "display/Container.h"

#include <algorithm>
#include <cassert>

namespace display {

Container::~Container()
{
  for (const DisplayPtr& child : children) {
    child->parent = nullptr;
    if (child->stage)
      child->DetachQuietly();
  }
}

DisplayPtr Container::AddChild(DisplayPtr child) { return AddChildAt(std::move(child), NumChildren()); }

DisplayPtr Container::AddChildAt(DisplayPtr child, int index)
{
  if (!child)
    return child;
  // Contains counts the object itself, so this one test refuses both cases; a cycle would make
  // walks up the parent links endless.
  if (const Container* c = child->AsContainer(); c && c->Contains(this)) {
    assert(!"a container cannot hold itself or an ancestor");
    return child;
  }
  if (child->parent == this) {
    SetChildIndex(child.get(), index);
    return child;
  }
  if (child->parent)
    child->parent->RemoveChild(child.get());
  // The old parent's listeners may have put it somewhere else already.
  if (child->parent)
    child->parent->RemoveChild(child.get());
  // Clamped only now, because listeners run by the removal may have changed this container's child
  // count.
  index = std::clamp(index, 0, NumChildren());
  children.insert(children.begin() + index, child);
  child->parent = this;
  if (Stage* s = GetStage())
    child->NotifyStage(s, true);
  return child;
}

DisplayPtr Container::RemoveChild(DisplayObject* child)
{
  if (!child || child->parent != this)
    return nullptr;
  return RemoveChildAt(ChildIndex(child));
}

DisplayPtr Container::RemoveChildAt(int index)
{
  if (index < 0 || index >= NumChildren())
    return nullptr;
  DisplayPtr child = children[static_cast<std::size_t>(index)];
  children.erase(children.begin() + index);
  child->parent = nullptr;
  // The child's own stage link is still set although its parent is gone, and tells whether it was
  // displayed.
  if (child->GetStage())
    child->NotifyStage(nullptr, false);
  return child;
}

void Container::RemoveChildren()
{
  while (!children.empty())
    RemoveChildAt(NumChildren() - 1);
}

DisplayObject* Container::ChildAt(int index) const
{
  if (index < 0 || index >= NumChildren())
    return nullptr;
  return children[static_cast<std::size_t>(index)].get();
}

DisplayObject* Container::ChildByName(std::string_view childName) const
{
  for (const DisplayPtr& c : children)
    if (c->name == childName)
      return c.get();
  return nullptr;
}

DisplayPtr Container::SharedChildByName(std::string_view childName) const
{
  for (const DisplayPtr& c : children)
    if (c->name == childName)
      return c;
  return nullptr;
}

int Container::ChildIndex(const DisplayObject* child) const
{
  for (std::size_t i = 0; i < children.size(); ++i)
    if (children[i].get() == child)
      return static_cast<int>(i);
  return -1;
}

void Container::SetChildIndex(DisplayObject* child, int index)
{
  const int from = ChildIndex(child);
  if (from < 0)
    return;
  // The index is the place after the move, and the other children keep their order: in A, B, C,
  // moving A to 3 clamps to 2 and gives B, C, A.
  const int to = std::clamp(index, 0, NumChildren() - 1);
  auto b = children.begin();
  if (from < to)
    std::rotate(b + from, b + from + 1, b + to + 1);
  else if (to < from)
    std::rotate(b + to, b + from, b + from + 1);
}

bool Container::Contains(const DisplayObject* descendant) const
{
  for (const DisplayObject* o = descendant; o; o = o->Parent())
    if (o == this)
      return true;
  return false;
}

Rect Container::ContentBounds(bool withStrokes) const { return BoundsThrough(Matrix{}, withStrokes); }

Rect Container::BoundsThrough(const Matrix& toSpace, bool withStrokes) const
{
  Rect r;
  if (!graphics.Empty())
    r = toSpace.Apply(graphics.Bounds(withStrokes));
  for (const DisplayPtr& c : children)
    r = r.Union(c->BoundsThrough(toSpace * c->LocalMatrix(), withStrokes));
  // With no area to show, the result still has a place: a zero-size rect where `toSpace` puts the
  // origin.
  if (r.IsEmpty())
    return toSpace.Apply(Rect{});
  return r;
}

bool Container::ContainsLocal(Point p) const
{
  if (graphics.Contains(p))
    return true;
  for (auto it = children.rbegin(); it != children.rend(); ++it) {
    const Matrix m = (*it)->LocalMatrix();
    // A child scaled to zero has no inverse; Inverse would send every point to one fixed spot,
    // which could count as a hit.
    if (m.a * m.d - m.b * m.c != 0 && (*it)->ContainsLocal(m.Inverse().Apply(p)))
      return true;
  }
  return false;
}

} // namespace display
