#pragma once
#include "display/Geometry.h"

#include <cstdint>

struct _cairo; // cairo_t, only ever touched by render/ and artwork/

namespace display {

/// Custom art drawn straight onto the rasteriser's context, in the owner's coordinates.
/// Used for what paths alone draw badly (textures, soft shading). Must be pure: the same
/// Version() always paints the same pixels, since rasters are cached.
class Painter {
public:
  virtual ~Painter() = default;
  virtual void Paint(_cairo* cr) const = 0;
  /// Drawn area in the owner's space (strokes included).
  virtual Rect Bounds() const = 0;
  /// Shape test in the owner's space; the bounding box unless overridden.
  virtual bool Contains(Point p) const { return Bounds().Contains(p); }
  virtual std::uint64_t Version() const { return 0; }
};

} // namespace display
