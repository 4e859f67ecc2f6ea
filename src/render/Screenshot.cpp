/*
 * Saves one frame as a PNG by way of a temporary Cairo image: pixels come either from reading back
 * an SDL renderer or from converting an SDL surface. Both paths release their temporary surfaces
 * before returning, and give true only once the PNG is written.
 */
#include "render/Screenshot.h"

#include "platform/Log.h"

#include <SDL.h>
#include <cairo.h>

#include <cstring>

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
  // ARGB8888 and Cairo's RGB24 keep the colours in the same bits of a 32-bit word, and RGB24
  // ignores the top byte, so the frame's alpha never reaches the PNG.
  const bool read = SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, cairo_image_surface_get_data(surface),
                                         cairo_image_surface_get_stride(surface)) == 0;
  cairo_surface_mark_dirty(surface);
  const bool written = read && cairo_surface_write_to_png(surface, path.c_str()) == CAIRO_STATUS_SUCCESS;
  cairo_surface_destroy(surface);
  if (!written)
    platform::Log::Format("render", "screenshot: could not %s %s", read ? "write" : "read the pixels for", path.c_str());
  return written;
}

bool SaveScreenshot(SDL_Surface* surface, const std::string& path)
{
  SDL_Surface* argb = surface ? SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0) : nullptr;
  if (!argb) {
    platform::Log::Write("render", "screenshot: no surface to read");
    return false;
  }
  cairo_surface_t* image = cairo_image_surface_create(CAIRO_FORMAT_RGB24, argb->w, argb->h);
  cairo_surface_flush(image);
  unsigned char* dst = cairo_image_surface_get_data(image);
  const int stride = cairo_image_surface_get_stride(image);
  SDL_LockSurface(argb);
  // Copied row by row, since the two images may pad their rows differently; only w * 4 bytes of
  // each row are pixels.
  for (int row = 0; row < argb->h; ++row)
    std::memcpy(dst + row * stride, static_cast<unsigned char*>(argb->pixels) + row * argb->pitch,
                static_cast<std::size_t>(argb->w) * 4);
  SDL_UnlockSurface(argb);
  SDL_FreeSurface(argb);
  cairo_surface_mark_dirty(image);
  const bool written = cairo_surface_write_to_png(image, path.c_str()) == CAIRO_STATUS_SUCCESS;
  cairo_surface_destroy(image);
  if (!written)
    platform::Log::Format("render", "screenshot: could not write %s", path.c_str());
  return written;
}

} // namespace render
