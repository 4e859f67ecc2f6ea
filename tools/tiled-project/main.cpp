// tiled-project [--check] DIR
// Writes the map editor's project for the game's level maps into DIR (quillet.tiled-project,
// for Tiled 1.9 and later, and objecttypes.json, for Tiled 1.8), from the kinds the game
// declares. With --check writes nothing and fails when the files in DIR differ.
#include "GameObjects/LevelObjects.h"
#include "engine/KindRegistry.h"

#include <cstdio>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

namespace {

std::string Read(const std::string& path)
{
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

} // namespace

int main(int argc, char** argv)
{
  bool check = false;
  std::string dir;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--check")
      check = true;
    else
      dir = a;
  }
  if (dir.empty()) {
    std::fprintf(stderr, "usage: tiled-project [--check] DIR\n");
    return 2;
  }
  objects::RegisterLevelObjects();
  const std::pair<std::string, std::string> files[] = {
      {dir + "/quillet.tiled-project", engine::KindRegistry::TiledProject()},
      {dir + "/objecttypes.json", engine::KindRegistry::TiledObjectTypes()},
  };
  int stale = 0;
  for (const auto& [path, text] : files) {
    if (check) {
      if (Read(path) != text) {
        std::fprintf(stderr, "%s is not what the game's kinds make: run tiled-project %s\n", path.c_str(), dir.c_str());
        ++stale;
      }
      continue;
    }
    std::ofstream out(path, std::ios::binary);
    out << text;
    if (!out) {
      std::fprintf(stderr, "cannot write %s\n", path.c_str());
      return 1;
    }
  }
  return stale ? 1 : 0;
}
