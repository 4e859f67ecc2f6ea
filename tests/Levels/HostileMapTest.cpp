#include "Levels/LevelRunner.h"
#include "engine/Level.h"
#include "engine/LevelError.h"
#include "engine/LevelFile.h"
#include "platform/Paths.h"
#include "render/BitmapClip.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

namespace {

using nlohmann::json;

// Level 1's map with one change, served from an asset root of its own.
class HostileMap : public ::testing::Test {
protected:
  void SetUp() override
  {
    std::string pattern = (std::filesystem::temp_directory_path() / "quillet-map-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    root = pattern;
    std::filesystem::create_directories(root + "/levels");
    map = Shipped();
  }
  static json Shipped()
  {
    std::ifstream in(std::string(QUILLET_SOURCE_DIR) + "/assets/levels/level_01.tmj");
    return json::parse(in);
  }
  void TearDown() override
  {
    platform::Paths::SetAssetRoot({});
    engine::LevelFile::ClearCache();
    render::BitmapClip::Cache().Clear();
    std::filesystem::remove_all(root);
  }

  json& Object(const std::string& name)
  {
    for (json& layer : map["layers"])
      for (json& o : layer["objects"])
        if (o.value("name", "") == name)
          return o;
    throw std::runtime_error("no object " + name);
  }

  // Builds level 1 from the changed map; the LevelError's message, or "(built)".
  std::string Build()
  {
    std::ofstream(root + "/levels/level_01.tmj") << map.dump();
    platform::Paths::SetAssetRoot(root);
    engine::LevelFile::ClearCache();
    render::BitmapClip::Cache().Clear();
    try {
      LevelRunner runner(1);
      for (int i = 0; i < 40; ++i)
        runner.Step();
    } catch (const engine::LevelError& e) {
      return e.what();
    }
    return "(built)";
  }

  std::string root;
  json map;
};

// A comb of `teeth` teeth, 2 points each: about one convex piece a tooth.
json Zigzag(int teeth)
{
  json points = json::array();
  for (int i = 0; i < teeth; ++i) {
    points.push_back({{"x", i * 6}, {"y", 0}});
    points.push_back({{"x", i * 6 + 3}, {"y", 30}});
  }
  points.push_back({{"x", teeth * 6}, {"y", 80}});
  points.push_back({{"x", 0}, {"y", 80}});
  return points;
}

TEST_F(HostileMap, NumbersOutOfRangeAreLevelErrorsNamingTheFileAndTheObject)
{
  struct Case {
    const char* object;
    std::function<void(json&)> change;
    const char* message;
  };
  const Case cases[] = {
    // Past a float: Box2D's assertion aborted the game here.
    {"playerMC", [](json& o) { o["x"] = 1e300; }, "object 'playerMC': 'x' is"},
    {"playerMC", [](json& o) { o["y"] = -2e6; }, "object 'playerMC': 'y' is"},
    {"box1", [](json& o) { o["rotation"] = 1e20; }, "object 'box1': 'rotation' is"},
    {"levelFrame", [](json& o) { o["width"] = 5e6; }, "object 'levelFrame': 'width' is"},
    {"back1", [](json& o) { o["polygon"][0]["x"] = -1e7; }, "object 'back1': 'x' is"},
    // Each number within range, their sum not.
    {"back1", [](json& o) { o["x"] = 900000; o["polygon"][0]["x"] = 900000; }, "object 'back1': its polygon point x"},
    {"back1", [](json& o) { o["polygon"] = json::array(); for (int i = 0; i < 1001; ++i) o["polygon"].push_back({{"x", i % 7}, {"y", i}}); },
     "object 'back1': the polygon has 1001 points"},
    {"back1", [](json& o) { o["properties"][0]["value"] = 1e300; o["properties"][0]["type"] = "float"; }, "object 'back1': property 'look'"},
    // Points within their limit whose convex pieces drown the broad phase (50 ms to 0.75 s a
    // frame): a zigzag of 300 points.
    {"back1", [](json& o) { o["polygon"] = Zigzag(150); }, "object 'back1': its outline makes"},
    // Within every limit one by one, too much to draw together.
    {"back1", [](json& o) { o["polygon"] = {{{"x", 0}, {"y", 0}}, {{"x", 6000}, {"y", 0}}, {{"x", 6000}, {"y", 6000}}}; },
     "the map's pieces cover more than"},
  };
  for (const Case& c : cases) {
    map = Shipped();
    c.change(Object(c.object));
    const std::string message = Build();
    EXPECT_NE(message.find("level_01.tmj"), std::string::npos) << message;
    EXPECT_NE(message.find(c.message), std::string::npos) << message;
  }
}

// One decor vertex a million pixels away asked for a 4.2 GB bitmap; such a map is refused by
// name, and so is a piece that fits the map's limits but not a raster's.
TEST_F(HostileMap, PiecesTooLargeToDrawAreRefusedByName)
{
  json& back1 = Object("back1");
  back1["polygon"].push_back({{"x", 1000000 - back1["x"].get<double>()}, {"y", 1000000 - back1["y"].get<double>()}});
  std::string message = Build();
  EXPECT_NE(message.find("level_01.tmj: object 'back1': with it the map's pieces cover more than"), std::string::npos)
    << message;

  map = Shipped();
  Object("back1")["polygon"] = {{{"x", 0}, {"y", 0}}, {{"x", 5000}, {"y", 0}}, {{"x", 5000}, {"y", 5000}}, {{"x", 0}, {"y", 5000}}};
  message = Build();
  EXPECT_NE(message.find("level_01.tmj: object 'back1': piece 'back1' measures 5000 x 5000 px, more than the"),
            std::string::npos)
    << message;
}

// Each outline within its limit, all of them together past the map's.
TEST_F(HostileMap, TooManyConvexPiecesInOneMapAreRefused)
{
  json& layer = map["layers"][0];
  for (int n = 0; n < 30; ++n) {
    json o = Object("back1");
    o["name"] = "comb" + std::to_string(n);
    o["id"] = 10000 + n;
    o["polygon"] = Zigzag(100);
    layer["objects"].push_back(o);
  }
  const std::string message = Build();
  EXPECT_NE(message.find("with it the map's outlines make more than 2048 convex pieces"), std::string::npos) << message;
}

TEST_F(HostileMap, TheShippedMapStillBuilds) { EXPECT_EQ(Build(), "(built)"); }

} // namespace
