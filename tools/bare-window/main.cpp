// bare-window: the least an SDL program does to show a window, the yardstick of `make perf`.
// Opens a 1260x840 window, fills its surface (no renderer, so no GL driver is loaded) and
// presents it 30 times a second until closed or --frames N have been shown. --frame-times FILE writes what the game's
// own option writes: when the first frame was shown (wall clock, ns), then each frame's work
// (events to present) in ms.
//
//   bare-window [--frames N] [--frame-times FILE]

#include <SDL.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <thread>

int main(int argc, char** argv)
{
  long long frames = -1;
  std::string timesPath;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--frames" && i + 1 < argc)
      frames = std::atoll(argv[++i]);
    else if (a == "--frame-times" && i + 1 < argc)
      timesPath = argv[++i];
    else {
      std::fprintf(stderr, "usage: bare-window [--frames N] [--frame-times FILE]\n");
      return 2;
    }
  }
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    std::fprintf(stderr, "bare-window: %s\n", SDL_GetError());
    return 1;
  }
  // X11's shared-memory images, not a GL texture, behind the surface.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  SDL_Window* window = SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 1260, 840, 0);
  if (!window || !SDL_GetWindowSurface(window)) {
    std::fprintf(stderr, "bare-window: %s\n", SDL_GetError());
    return 1;
  }
  std::ofstream times;
  if (!timesPath.empty())
    times.open(timesPath);

  using namespace std::chrono;
  const auto period = microseconds(1000000 / 30);
  auto due = steady_clock::now();
  bool running = true;
  for (long long frame = 0; running && (frames < 0 || frame < frames); ++frame) {
    const auto start = steady_clock::now();
    SDL_Event e;
    while (SDL_PollEvent(&e))
      if (e.type == SDL_QUIT)
        running = false;
    SDL_Surface* surface = SDL_GetWindowSurface(window); // a resize makes a new one
    if (surface) {
      SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 0, 0, 0));
      SDL_UpdateWindowSurface(window);
    }
    if (times) {
      if (frame == 0)
        times << "# first-present-unix-ns " << duration_cast<nanoseconds>(system_clock::now().time_since_epoch()).count()
              << std::endl;
      times << duration<double, std::milli>(steady_clock::now() - start).count() << '\n';
    }
    due += period;
    std::this_thread::sleep_until(due);
  }
  SDL_DestroyWindow(window);
  SDL_Quit();
  return 0;
}
