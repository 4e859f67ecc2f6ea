#include "platform/Window.h"

#include "platform/Log.h"

#include <SDL_hints.h>
#include <SDL_render.h>
#include <SDL_syswm.h>
#include <SDL_video.h>

#include <algorithm>
#include <charconv>
#include <string>

#if defined(QUILLET_X11)
#include <X11/Xlib.h>
#endif

namespace platform {

namespace {

// Full screen is the window manager's job on X11; with none, the window keeps its size while
// SDL reports the screen's, so it is given its size here, as the manager would.
void FitX11Window(SDL_Window* window, bool fullscreen, int windowedW, int windowedH)
{
#if defined(QUILLET_X11)
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11)
    return;
  SDL_Rect r{0, 0, windowedW, windowedH};
  if (fullscreen)
    SDL_GetDisplayBounds(SDL_GetWindowDisplayIndex(window), &r);
  else
    SDL_GetWindowPosition(window, &r.x, &r.y);
  XMoveResizeWindow(info.info.x11.display, info.info.x11.window, r.x, r.y, static_cast<unsigned>(r.w),
                    static_cast<unsigned>(r.h));
  XFlush(info.info.x11.display);
#else
  (void)window, (void)fullscreen, (void)windowedW, (void)windowedH;
#endif
}

// Whether OpenGL could only run on the CPU here, told without loading a GL driver: SDL's
// windowless drivers, LIBGL_ALWAYS_SOFTWARE, or an X server that offers no direct rendering
// (neither DRI2, DRI3 nor NVIDIA's own GLX), as Xvfb and remote displays.
bool GlOnlyOnCpu(SDL_Window* window)
{
  const char* driver = SDL_GetCurrentVideoDriver();
  const std::string name = driver ? driver : "";
  if (name == "dummy" || name == "offscreen")
    return true;
  if (const char* always = SDL_getenv("LIBGL_ALWAYS_SOFTWARE"); always && *always && std::string(always) != "0")
    return true;
#if defined(QUILLET_X11)
  if (name != "x11")
    return false;
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11)
    return false;
  Display* display = info.info.x11.display;
  int opcode = 0, event = 0, error = 0;
  for (const char* extension : {"DRI3", "DRI2", "NV-GLX"})
    if (XQueryExtension(display, extension, &opcode, &event, &error))
      return false;
  return true;
#else
  (void)window;
  return false;
#endif
}

} // namespace

namespace {

constexpr const char* TAG = "window";
constexpr int MAX_SIDE = 16384;
// Room for the title bar and frame, which the usable area does not leave out.
constexpr int DECORATION_HEIGHT = 40;

} // namespace

PixelSize Window::DefaultSize(PixelSize usable)
{
  int k = std::min(usable.width / DESIGN_WIDTH, usable.height / DESIGN_HEIGHT);
  k = std::clamp(k, 1, MAX_MULTIPLE);
  return {DESIGN_WIDTH * k, DESIGN_HEIGHT * k};
}

bool Window::ParseSize(const std::string& text, PixelSize& size)
{
  const auto x = text.find_first_of("xX");
  if (x == std::string::npos || x == 0 || x + 1 >= text.size())
    return false;
  auto number = [](const char* begin, const char* end, int& out) {
    const auto [ptr, ec] = std::from_chars(begin, end, out);
    return ec == std::errc() && ptr == end && out >= 1 && out <= MAX_SIDE;
  };
  PixelSize parsed;
  if (!number(text.data(), text.data() + x, parsed.width) ||
      !number(text.data() + x + 1, text.data() + text.size(), parsed.height))
    return false;
  size = parsed;
  return true;
}

Window::~Window() { Close(); }

bool Window::Open(const Options& options)
{
  Close();
  PixelSize size = options.size;
  if (size.width <= 0 || size.height <= 0) {
    SDL_Rect usable{0, 0, DESIGN_WIDTH, DESIGN_HEIGHT + DECORATION_HEIGHT};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0)
      Log::Format(TAG, "no usable display bounds (%s); opening at 630x420", SDL_GetError());
    size = DefaultSize({usable.w, usable.h - DECORATION_HEIGHT});
  }

  Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (options.fullscreen)
    flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                            size.width, size.height, flags);
  if (!window) {
    Log::Format(TAG, "cannot open a window: %s", SDL_GetError());
    return false;
  }
  SDL_SetWindowMinimumSize(window, DESIGN_WIDTH / 2, DESIGN_HEIGHT / 2);
  windowedW = size.width;
  windowedH = size.height;
  if (options.fullscreen)
    FitX11Window(window, true, windowedW, windowedH);

  // Drawing on the CPU anyway: straight into the window's surface, with no renderer made only to
  // be dropped (a GL context loads the whole driver, which stays in memory).
  if (options.software || GlOnlyOnCpu(window)) {
    const char* driver = SDL_GetCurrentVideoDriver();
    if (driver && std::string(driver) == "x11")
      SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (SDL_GetWindowSurface(window))
      return true;
    Log::Format(TAG, "no window surface (%s); trying a renderer", SDL_GetError());
  }
  // No vsync: the frame loop paces itself at 30 per second.
  if (!options.software)
    renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
  if (!renderer) {
    if (!options.software)
      Log::Format(TAG, "no accelerated renderer (%s); drawing in software", SDL_GetError());
    // SDL's software renderer takes the window's surface, and that surface keeps the way it is
    // shown: through X11's shared memory, not through a (CPU) OpenGL texture.
    const char* driver = SDL_GetCurrentVideoDriver();
    if (driver && std::string(driver) == "x11")
      SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  }
  if (!renderer) {
    Log::Format(TAG, "cannot create a renderer: %s", SDL_GetError());
    Close();
    return false;
  }
  return true;
}

void Window::Close()
{
  if (renderer)
    SDL_DestroyRenderer(renderer);
  if (window)
    SDL_DestroyWindow(window);
  renderer = nullptr;
  window = nullptr;
}

bool Window::Fullscreen() const
{
  return window && (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN) != 0;
}


void Window::SetFullscreen(bool on)
{
  if (!window || on == Fullscreen())
    return;
  if (on)
    SDL_GetWindowSize(window, &windowedW, &windowedH);
  if (SDL_SetWindowFullscreen(window, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
    Log::Format(TAG, "cannot switch fullscreen %s: %s", on ? "on" : "off", SDL_GetError());
    return;
  }
  FitX11Window(window, on, windowedW, windowedH);
}

void Window::FitFullscreen()
{
  if (window && Fullscreen())
    FitX11Window(window, true, windowedW, windowedH);
}

PixelSize Window::Size() const
{
  PixelSize s;
  if (window)
    SDL_GetWindowSize(window, &s.width, &s.height);
  return s;
}

PixelSize Window::DrawableSize() const
{
  PixelSize s;
  if (renderer && SDL_GetRendererOutputSize(renderer, &s.width, &s.height) == 0)
    return s;
  if (SDL_Surface* surface = Surface())
    return {surface->w, surface->h};
  return Size();
}

bool Window::RendersOnCpu() const
{
  if (!renderer)
    return true;
  SDL_RendererInfo info{};
  if (SDL_GetRendererInfo(renderer, &info) != 0 || (info.flags & SDL_RENDERER_SOFTWARE))
    return true;
  const std::string name = info.name ? info.name : "";
  if (name.rfind("opengl", 0) != 0)
    return false;
  // The renderer's GL context is current: ask which rasteriser serves it.
  using GetString = const unsigned char* (*)(unsigned int);
  auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  const unsigned char* text = getString ? getString(0x1F01 /* GL_RENDERER */) : nullptr;
  const std::string gl = text ? reinterpret_cast<const char*>(text) : "";
  return gl.find("llvmpipe") != std::string::npos || gl.find("softpipe") != std::string::npos ||
         gl.find("SwiftShader") != std::string::npos || gl.find("Software") != std::string::npos;
}

bool Window::UseSurface()
{
  if (renderer) {
    SDL_DestroyRenderer(renderer);
    renderer = nullptr;
  }
  // Otherwise SDL may back the surface with a GL texture, which on a software GL costs
  // several cores to show each frame; X11's shared-memory images are far cheaper. Other
  // drivers may have no surface of their own, so they keep SDL's choice.
  const char* driver = SDL_GetCurrentVideoDriver();
  if (driver && std::string(driver) == "x11")
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  if (!Surface()) {
    Log::Format(TAG, "cannot draw into the window: %s", SDL_GetError());
    return false;
  }
  return true;
}

SDL_Surface* Window::Surface() const { return window && !renderer ? SDL_GetWindowSurface(window) : nullptr; }

void Window::Present()
{
  if (renderer)
    SDL_RenderPresent(renderer);
  else if (window)
    SDL_UpdateWindowSurface(window);
}

PixelSize Window::FullScreenSize() const
{
  const int display = window ? std::max(0, SDL_GetWindowDisplayIndex(window)) : 0;
  SDL_DisplayMode mode{};
  if (SDL_GetDesktopDisplayMode(display, &mode) != 0)
    return DrawableSize();
  return {mode.w, mode.h};
}

} // namespace platform
