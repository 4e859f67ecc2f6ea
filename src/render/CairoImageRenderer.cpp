/*
 * Keeps one ARGB32 image for the renderer's whole life and redraws the full tree into it through
 * Rasterizer. PixelAt, Snapshot and WritePng only read that image back, so they show whatever the
 * last Render left.
 */
#include "render/CairoImageRenderer.h"

#include "render/Rasterizer.h"

#include <algorithm>
#include <cstring>

namespace render {

CairoImageRenderer::CairoImageRenderer(int w, int h)
  : width(std::max(w, 1)), height(std::max(h, 1)),
    surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height))
{
}

CairoImageRenderer::~CairoImageRenderer() { cairo_surface_destroy(surface); }

void CairoImageRenderer::Render(const display::DisplayObject& root, const display::Matrix& view,
                                std::uint32_t background, double backgroundAlpha)
{
  cairo_t* cr = cairo_create(surface);
  // SOURCE replaces the old pixels, alpha included, so even a fully transparent background wipes
  // the last picture; OVER would leave it showing through.
  cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
  Rasterizer::SetSource(cr, background, backgroundAlpha);
  cairo_paint(cr);
  cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
  const cairo_matrix_t m = Rasterizer::ToCairo(view);
  cairo_set_matrix(cr, &m);
  Rasterizer::DrawObject(cr, root);
  cairo_destroy(cr);
  // Pending drawing must reach the image memory before PixelAt and Snapshot read it directly.
  cairo_surface_flush(surface);
}

std::uint32_t CairoImageRenderer::PixelAt(int px, int py) const
{
  if (px < 0 || py < 0 || px >= width || py >= height)
    return 0;
  const unsigned char* data = cairo_image_surface_get_data(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  std::uint32_t v;
  // The stride counts bytes, as does the 4 * px step along the row.
  std::memcpy(&v, data + static_cast<std::size_t>(py) * stride + 4 * px, 4);
  return v;
}

display::BitmapDataPtr CairoImageRenderer::Snapshot() const
{
  auto data = std::make_shared<display::BitmapData>(width, height, 1.0);
  data->pixels.resize(static_cast<std::size_t>(width) * height);
  const unsigned char* src = cairo_image_surface_get_data(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  // Rows are copied one by one because the bitmap is tightly packed, while Cairo chooses its own
  // stride.
  for (int y = 0; y < height; ++y)
    std::memcpy(&data->pixels[static_cast<std::size_t>(y) * width], src + static_cast<std::size_t>(y) * stride,
                static_cast<std::size_t>(width) * 4);
  data->Touch();
  return data;
}

bool CairoImageRenderer::WritePng(const std::string& path) const { return Rasterizer::WritePng(surface, path); }

} // namespace render
