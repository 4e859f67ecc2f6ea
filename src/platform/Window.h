#pragma once
#include <string>

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Surface;

namespace platform {

/// A size in pixels (or SDL window units, where said).
struct PixelSize {
  int width = 0;
  int height = 0;
  bool operator==(const PixelSize&) const = default;
};

/// The game's one window and its SDL renderer, which it owns. Window sizes are in SDL window
/// units; DrawableSize is in real pixels, larger on HiDPI screens. Needs SDL's video subsystem.
class Window {
public:
  static constexpr int DESIGN_WIDTH = 630;
  static constexpr int DESIGN_HEIGHT = 420;
  static constexpr int MAX_MULTIPLE = 3;

  struct Options {
    std::string title = "Quillet";
    bool fullscreen = false;
    PixelSize size;        ///< `--size WxH`; zero means pick from the desktop
    bool software = false; ///< skip the accelerated renderer
  };

  /// The largest whole multiple of 630x420 (1x to 3x) that fits the usable desktop area;
  /// 1x when even that does not fit.
  static PixelSize DefaultSize(PixelSize usable);
  /// Parses "WxH" (both 1 to 16384); false for anything else.
  static bool ParseSize(const std::string& text, PixelSize& size);

  Window() = default;
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  /// Opens the window (resizable) and its renderer; where drawing would be on the CPU anyway
  /// (`software`, or a GL served only by a software rasteriser) it makes no renderer and leaves
  /// the window's surface to draw into. False, logged, when SDL cannot.
  bool Open(const Options& options);
  void Close();
  bool IsOpen() const { return window != nullptr; }

  SDL_Window* Handle() const { return window; }
  SDL_Renderer* Renderer() const { return renderer; }
  /// Whether the renderer draws on the CPU: SDL's software renderer, or OpenGL served by a
  /// software rasteriser (llvmpipe and the like, as under Xvfb or without a GPU driver).
  bool RendersOnCpu() const;
  /// Drops the renderer and draws into the window's own surface instead (the fastest way on
  /// the CPU). False, logged, when the window has no surface.
  bool UseSurface();
  /// The window's surface, after UseSurface (it changes when the window is resized).
  SDL_Surface* Surface() const;
  /// Shows what was drawn this frame, through the renderer or the surface.
  void Present();

  bool Fullscreen() const;
  /// Desktop fullscreen (the desktop's own mode, no mode switch).
  void SetFullscreen(bool on);
  void ToggleFullscreen() { SetFullscreen(!Fullscreen()); }
  /// Gives a full-screen window the screen's size where no window manager does it (X11 alone).
  void FitFullscreen();

  /// In window units.
  PixelSize Size() const;
  /// In pixels: what the renderer draws into.
  PixelSize DrawableSize() const;
  /// The size of the whole screen the window is on (its desktop display mode).
  PixelSize FullScreenSize() const;

private:
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  int windowedW = 1260, windowedH = 840; // the size to come back to from full screen
};

} // namespace platform
