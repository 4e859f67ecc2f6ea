#pragma once
#include <stdexcept>
#include <string>

namespace render {

/// A raster that would pass Rasterizer::MAX_PIXELS; the message gives the size asked for.
class RasterTooLarge : public std::length_error {
public:
  explicit RasterTooLarge(const std::string& what) : std::length_error(what) {}
};

} // namespace render
