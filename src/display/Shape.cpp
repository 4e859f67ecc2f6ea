#include "display/Shape.h"

namespace display {

Rect Shape::ContentBounds(bool withStrokes) const
{
  Rect r = graphics.Empty() ? Rect{} : graphics.Bounds(withStrokes);
  if (painter)
    r = r.Union(painter->Bounds());
  return r;
}

bool Shape::ContainsLocal(Point p) const { return graphics.Contains(p) || (painter && painter->Contains(p)); }

std::uint64_t Shape::ContentVersion() const
{
  std::uint64_t v = graphics.Version();
  if (painter) // a different painter, or a new version of it, is new content
    v = v * 1000003u + painter->Version() * 7919u + reinterpret_cast<std::uintptr_t>(painter.get());
  return v;
}

} // namespace display
