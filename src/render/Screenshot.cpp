#include "render/Screenshot.h"

#include "platform/Log.h"

#include <SDL.h>
#include <cairo.h>

namespace render {

bool SaveScreenshot(SDL_Renderer* renderer, const std::string& path)
{
  int w = 0, h = 0;
  if (!renderer || SDL_GetRendererOutputSize(renderer, &w, &h) != 0 || w <= 0 || h <= 0) {
    platform::Log::Write("render", "screenshot: no renderer output to read");
    return false;
  }
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, w, h);
  cairo_surface_flush(surface);
  const bool read = SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, cairo_image_surface_get_data(surface),
                                         cairo_image_surface_get_stride(surface)) == 0;
  cairo_surface_mark_dirty(surface);
  const bool written = read && cairo_surface_write_to_png(surface, path.c_str()) == CAIRO_STATUS_SUCCESS;
  cairo_surface_destroy(surface);
  if (!written)
    platform::Log::Format("render", "screenshot: could not %s %s", read ? "write" : "read the pixels for", path.c_str());
  return written;
}

} // namespace render
