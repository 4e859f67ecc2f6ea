// level-gallery --out DIR [--index] [N...]
// Draws each level whole (DIR/level_NN.png) and a 630 x 420 view of its set piece
// (DIR/level_NN_piece.png); with --index also writes DIR/README.md, the page that shows them.
// The view is centred on the map's rectangle named `gallery`; a map without one is shown at
// the middle of the bottom of its frame. All levels when no number is given.
#include "play/RenderLevel.h"
#include "Types/LevelCount.h"
#include "engine/LevelError.h"
#include "engine/LevelFile.h"
#include "shell/Program.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <fstream>
#include <string>
#include <vector>

namespace {

constexpr int LEVELS = LEVEL_COUNT;
constexpr double WHOLE_SCALE = 0.5;     // the whole level at half size ...
constexpr double WHOLE_MAX_WIDTH = 2000; // ... and never wider than this

std::string Name(int level, const char* suffix)
{
  char name[40];
  std::snprintf(name, sizeof name, "level_%02d%s.png", level, suffix);
  return name;
}

struct Shot {
  display::Rect frame;
  display::Point view;  ///< top-left corner of the 630 x 420 view
  bool fromMap = false; ///< placed by the map's `gallery` rectangle
};

Shot Plan(int level)
{
  const auto file = engine::LevelFile::Load(engine::LevelFile::PathOf(level));
  const engine::LevelObject* frame = file->Find("levelFrame");
  if (!frame || frame->width <= 0 || frame->height <= 0)
    throw engine::LevelError("level " + std::to_string(level) + ": no levelFrame with a size");
  Shot shot;
  shot.frame = {frame->origin.x, frame->origin.y, frame->width, frame->height};
  display::Point centre{shot.frame.x + shot.frame.width / 2, shot.frame.y + shot.frame.height - Program::HEIGHT / 2.0};
  if (const engine::LevelObject* g = file->Find("gallery")) {
    centre = {g->origin.x + g->width / 2, g->origin.y + g->height / 2};
    shot.fromMap = true;
  }
  // Kept inside the frame, as the camera is in play.
  auto clamp = [](double v, double lo, double hi) { return hi < lo ? (lo + hi) / 2 : std::clamp(v, lo, hi); };
  shot.view = {clamp(centre.x - Program::WIDTH / 2.0, shot.frame.x, shot.frame.x + shot.frame.width - Program::WIDTH),
               clamp(centre.y - Program::HEIGHT / 2.0, shot.frame.y, shot.frame.y + shot.frame.height - Program::HEIGHT)};
  return shot;
}

bool Draw(int level, const std::string& dir)
{
  try {
    const Shot shot = Plan(level);
    const double scale = std::min(WHOLE_SCALE, WHOLE_MAX_WIDTH / shot.frame.width);
    RenderLevelToPng(level, dir + "/" + Name(level, ""), static_cast<int>(std::lround(shot.frame.width * scale)),
                     static_cast<int>(std::lround(shot.frame.height * scale)));
    RenderLevelToPng(level, dir + "/" + Name(level, "_piece"), Program::WIDTH, Program::HEIGHT, shot.view);
    std::printf("level %d: view at %g,%g%s\n", level, shot.view.x, shot.view.y,
                shot.fromMap ? "" : " (no `gallery` rectangle in the map: the middle of the frame)");
    return true;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "level-gallery: level %d: %s\n", level, e.what());
    return false;
  }
}

bool WriteIndex(const std::string& dir)
{
  std::ofstream out(dir + "/README.md");
  out << "# Level gallery\n\n"
         "Made by `make gallery` (`tools/level-gallery`); do not edit. Each level whole, then the\n"
         "630 × 420 view of its set piece, centred on the map's rectangle named `gallery`.\n";
  for (int level = 1; level <= LEVELS; ++level) {
    out << "\n## Level " << level << "\n\n![Level " << level << "](" << Name(level, "") << ")\n\n![Level " << level
        << ", its set piece](" << Name(level, "_piece") << ")\n";
  }
  return static_cast<bool>(out.flush());
}

int Usage()
{
  std::fprintf(stderr, "usage: level-gallery --out DIR [--index] [N...]\n");
  return 2;
}

} // namespace

int main(int argc, char** argv)
{
  std::string dir;
  bool index = false;
  std::vector<int> levels;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--out" && i + 1 < argc)
      dir = argv[++i];
    else if (arg == "--index")
      index = true;
    else if (const int n = std::atoi(arg.c_str()); n >= 1 && n <= LEVELS)
      levels.push_back(n);
    else
      return Usage();
  }
  if (dir.empty())
    return Usage();
  if (levels.empty() && !index)
    for (int n = 1; n <= LEVELS; ++n)
      levels.push_back(n);
  bool ok = true;
  for (int level : levels)
    ok = Draw(level, dir) && ok;
  if (index && !WriteIndex(dir)) {
    std::fprintf(stderr, "level-gallery: could not write %s/README.md\n", dir.c_str());
    ok = false;
  }
  return ok ? 0 : 1;
}
