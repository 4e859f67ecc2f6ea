#pragma once
#include "display/BitmapData.h"
#include "display/DisplayObject.h"

namespace display {

/// A leaf showing a BitmapData at its design size (width / pixelScale by height / pixelScale),
/// its top-left corner at the object's origin.
class Bitmap : public DisplayObject {
public:
  explicit Bitmap(BitmapDataPtr data = nullptr, bool smoothing = true);

  BitmapDataPtr data;
  bool smoothing = true;

  Rect ContentBounds(bool withStrokes) const override;
  /// Shape test: the pixel under `p` is not fully transparent.
  bool ContainsLocal(Point p) const override;
  std::uint64_t ContentVersion() const override { return data ? data->version : 0; }
};

using BitmapPtr = std::shared_ptr<Bitmap>;

} // namespace display
