#pragma once
#include "display/DisplayObject.h"
#include "display/Graphics.h"

#include <memory>
#include <string_view>
#include <vector>

namespace display {

/// A display object with ordered children (index 0 drawn first) and its own vector drawing
/// layer `graphics`, drawn beneath the children.
class Container : public DisplayObject {
public:
  Container() = default;
  /// Children that outlive their container are left parentless and off the stage (no events).
  ~Container() override;

  Graphics graphics;
  /// When false, pointer events never target the children: the container itself is the target.
  bool mouseChildren = true;

  /// Appends `child` (moving it from any previous parent; an existing child moves to the top).
  /// Adding this container itself or one of its ancestors is refused. Returns `child`.
  DisplayPtr AddChild(DisplayPtr child);
  /// Inserts at `index` (clamped to 0..NumChildren()).
  DisplayPtr AddChildAt(DisplayPtr child, int index);
  /// Removes `child` if it is a child of this container; returns it (or null).
  DisplayPtr RemoveChild(DisplayObject* child);
  DisplayPtr RemoveChildAt(int index);
  void RemoveChildren();
  int NumChildren() const { return static_cast<int>(children.size()); }
  DisplayObject* ChildAt(int index) const;
  /// Direct child by name (the first one), or null.
  DisplayObject* ChildByName(std::string_view childName) const;
  DisplayPtr SharedChildByName(std::string_view childName) const;
  /// Direct child by name cast to T, or null if missing or of another type.
  template <class T> T* Child(std::string_view childName) const { return dynamic_cast<T*>(ChildByName(childName)); }
  int ChildIndex(const DisplayObject* child) const; ///< -1 when not a child
  void SetChildIndex(DisplayObject* child, int index);
  bool Contains(const DisplayObject* descendant) const;
  const std::vector<DisplayPtr>& Children() const { return children; }

  Rect ContentBounds(bool withStrokes) const override;
  Rect BoundsThrough(const Matrix& toSpace, bool withStrokes) const override;
  /// The graphics or any child (visible or not) holds `p`.
  bool ContainsLocal(Point p) const override;
  Container* AsContainer() override { return this; }
  const Container* AsContainer() const override { return this; }
  std::uint64_t ContentVersion() const override { return graphics.Version(); }

private:
  std::vector<DisplayPtr> children;
};

using ContainerPtr = std::shared_ptr<Container>;

} // namespace display
