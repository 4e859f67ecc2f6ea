/*
 * Follows a Tiled JSON map on its way to a playable level: LevelFile parses the text into named
 * objects in pixels, LevelSymbol makes display children and outlines of them, and a level builds
 * Box2D bodies from those. Several tests share one fixture map; the others fill a small text
 * template or write broken files to check the error messages. Loaded files are kept and shared
 * between calls, so the error cases clear that cache before each load.
 */
#include "EngineTestSupport.h"

#include "Types/GeomType.h"
#include "Types/Materials.h"
#include "artwork/SymbolLibrary.h"
#include "engine/ConvexDecomposition.h"
#include "engine/LevelError.h"
#include "engine/LevelFile.h"
#include "engine/LevelSymbol.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <numbers>

using namespace enginetest;
using engine::LevelFile;
using engine::LevelObject;

namespace {

const std::string FIXTURE = std::string(QUILLET_SOURCE_DIR) + "/tests/engine/fixtures/tiny.tmj";

// The sum checks a split from both sides: overlapping pieces push it above the area of the
// outline, gaps pull it below.
double Area(const engine::PolygonList& pieces)
{
  double a = 0;
  for (const auto& p : pieces)
    a += engine::PolygonArea(p);
  return a;
}

// Only a LevelError becomes text; another exception type passes through and fails the test. The
// fallback text holds no file name, so a load that succeeds where it should throw fails the search
// for its mentions.
std::string Message(const std::function<void()>& fn)
{
  try {
    fn();
  } catch (const engine::LevelError& e) {
    return e.what();
  }
  return "(no error)";
}

// The %s is a plain marker that Map replaces, not a printf format. It stands right after the last
// object, still inside the array.
const char* MINIMAL_LAYERS = R"([{"type": "objectgroup", "name": "a", "objects": [
  {"id": 1, "name": "levelFrame", "x": 0, "y": 0, "width": 630, "height": 420},
  {"id": 2, "name": "playerMC", "x": 10, "y": 10, "point": true}%s]}])";

// extraObjects goes in unchanged, so it must be empty or begin with a comma to keep the JSON
// valid. 21 by 14 tiles of 30 px give 630 by 420, the size of levelFrame.
std::string Map(const std::string& extraObjects)
{
  std::string layers = MINIMAL_LAYERS;
  layers.replace(layers.find("%s"), 2, extraObjects);
  return R"({"type": "map", "width": 21, "height": 14, "tilewidth": 30, "tileheight": 30, "layers": )" + layers + "}";
}

} // namespace

TEST(LevelFile, ReadsObjectsInDrawingOrder)
{
  const auto file = LevelFile::Load(FIXTURE);
  ASSERT_EQ(file->objects.size(), 9u);
  std::vector<std::string> names;
  for (const LevelObject& o : file->objects)
    names.push_back(o.name);
  EXPECT_EQ(names, (std::vector<std::string>{"levelFrame", "screenHint1", "screen1", "land1", "box1", "wheel1",
                                             "playerMC", "silverStar1", "exit"}));
  EXPECT_EQ(file->Find("playerMC")->className, "playerMC");       // Tiled 1.8 `type`
  EXPECT_EQ(file->Find("silverStar1")->className, "aSilverStar"); // Tiled 1.9 `class`
  EXPECT_DOUBLE_EQ(file->Find("playerMC")->origin.x, 100);        // layer offset applied
  EXPECT_DOUBLE_EQ(file->Find("box1")->origin.x, 500.25);         // fractions kept
  EXPECT_DOUBLE_EQ(file->Find("box1")->rotation, 30);
  EXPECT_EQ(file->Find("box1")->Property("fill")->text, "#80ff0000");
  EXPECT_EQ(file->Find("box1")->Property("material")->text, "0.2,0.7,0.2");
  // An ellipse turns about its top-left corner; its origin is its centre.
  const LevelObject* wheel = file->Find("wheel1");
  // The corner is (370, 170) and the centre lies (30, 30) from it before turning; a quarter turn
  // clockwise makes that (-30, 30), hence (340, 200).
  EXPECT_NEAR(wheel->origin.x, 370 - 30, 1e-9);
  EXPECT_NEAR(wheel->origin.y, 170 + 30, 1e-9);
  EXPECT_EQ(LevelFile::Load(FIXTURE), file); // read once
}

TEST(LevelFile, ConcaveOutlinesBecomeConvexPieces)
{
  const auto file = LevelFile::Load(FIXTURE);
  const LevelObject* land = file->Find("land1");
  ASSERT_EQ(land->shape, LevelObject::Shape::Polygon);
  // The outline is concave, so a single piece could not pass the convexity check below.
  EXPECT_GT(land->pieces.size(), 1u);
  for (const auto& p : land->pieces) {
    // Box2D takes at most 8 vertices in a polygon by default.
    EXPECT_LE(p.size(), 8u);
    EXPECT_TRUE(engine::IsConvex(p));
    // With y pointing down, a positive sum means clockwise on screen, the same winding for each
    // piece.
    EXPECT_GT(engine::ShoelaceSum(p), 0);
  }
  // Two rectangles, 62650 + 7200 = 69850 square px.
  EXPECT_NEAR(Area(land->pieces), 700 * 89.5 + 120 * 60, 1e-6);
  EXPECT_EQ(land->outline.size(), 8u); // the outline itself is kept for drawing
}

TEST(LevelFile, BrokenFilesNameTheFileAndWhatIsWrong)
{
  const std::string dir = std::string(QUILLET_BINARY_DIR) + "/engine-test-files";
  std::filesystem::create_directories(dir);
  // An empty text means that no file is written; the message must contain each of the mentions.
  struct Case {
    std::string file, text;
    std::vector<std::string> mentions;
  };
  // The rows go from file to content: no file, no JSON, JSON that is no map, a map without a
  // required object, and last an object with a bad field, which the message must name too.
  const std::vector<Case> cases = {
      {"missing.tmj", "", {"missing.tmj", "missing"}},
      {"garbage.tmj", "{ not json", {"garbage.tmj", "JSON"}},
      {"array.tmj", "[1, 2]", {"array.tmj", "Tiled"}},
      {"noframe.tmj", R"({"layers": [{"type": "objectgroup", "objects": [{"name": "playerMC", "point": true}]}]})",
       {"noframe.tmj", "levelFrame"}},
      {"noball.tmj", R"({"layers": [{"type": "objectgroup", "objects": [{"name": "levelFrame", "width": 9, "height": 9}]}]})",
       {"noball.tmj", "playerMC"}},
      {"badnumber.tmj", Map(R"(, {"name": "box7", "x": "left", "y": 0, "width": 5, "height": 5})"), {"badnumber.tmj", "box7", "'x'"}},
      {"badpoints.tmj", Map(R"(, {"name": "land2", "polygon": 5})"), {"badpoints.tmj", "land2"}},
  };
  for (const Case& c : cases) {
    const std::string path = dir + "/" + c.file;
    // A file left by an earlier run would otherwise stay, and missing.tmj has to be absent.
    std::filesystem::remove(path);
    // The stream is a temporary, closed at the end of the statement, so the text is on disk before
    // Load reads it.
    if (!c.text.empty())
      std::ofstream(path) << c.text;
    LevelFile::ClearCache();
    const std::string message = Message([&] { LevelFile::Load(path); });
    for (const std::string& m : c.mentions)
      EXPECT_NE(message.find(m), std::string::npos) << c.file << ": " << message;
  }
}

using LevelSymbolTest = EngineTest;

TEST_F(LevelSymbolTest, ChildrenComeFromTheLibraryOrTheirOutline)
{
  artwork::SymbolLibrary library;
  library.Register("playerMC", [] {
    auto c = std::make_shared<display::Clip>();
    c->graphics.BeginFill(0xFF0000);
    c->graphics.DrawCircle(0, 0, 13.65);
    return c;
  });
  // The symbol gets a plain pointer to the library, which is declared first and therefore outlives
  // it.
  engine::LevelSymbol symbol(LevelFile::Load(FIXTURE), &library);
  ASSERT_EQ(symbol.NumChildren(), 9);
  EXPECT_EQ(symbol.ChildAt(3)->name, "land1");
  const auto* ball = symbol.Child<display::Clip>("playerMC");
  ASSERT_NE(ball, nullptr);
  // A radius of 13.65 gives a width of 27.3; the slack is for the bounds of a drawn curve.
  EXPECT_NEAR(ball->GetBounds(&symbol).width, 27.3, 0.5);

  const display::DisplayObject* hint = symbol.ChildByName("screenHint1");
  EXPECT_FALSE(hint->visible);
  const display::Rect r = hint->GetBounds(&symbol);
  EXPECT_DOUBLE_EQ(r.x, 800);
  EXPECT_DOUBLE_EQ(r.width, 200);
  EXPECT_DOUBLE_EQ(r.height, 420);

  const display::DisplayObject* box = symbol.ChildByName("box1");
  EXPECT_DOUBLE_EQ(box->x, 500.25);
  EXPECT_DOUBLE_EQ(box->rotation, 30);
  EXPECT_FALSE(symbol.Child<display::Clip>("land1")->graphics.Empty());
  EXPECT_TRUE(symbol.Child<display::Clip>("silverStar1")->graphics.Empty()); // no symbol registered: a bare point

  // Outlines are in the object's own coordinates: the first corner is (0, 0) although box1 stands
  // at x 500.25, turned by 30 degrees.
  const engine::PolygonList box1 = symbol.Outline("box1");
  ASSERT_EQ(box1.size(), 1u);
  const engine::Polygon corners{{0, 0}, {40, 0}, {40, 30}, {0, 30}};
  ASSERT_EQ(box1[0].size(), corners.size());
  // Corners are compared one by one, so the starting corner and the winding count as well.
  for (std::size_t i = 0; i < corners.size(); ++i) {
    EXPECT_DOUBLE_EQ(box1[0][i].x, corners[i].x);
    EXPECT_DOUBLE_EQ(box1[0][i].y, corners[i].y);
  }
  EXPECT_DOUBLE_EQ(symbol.CircleOf("wheel1").diameter, 60);
  // An unknown name throws, and so does asking for the circle of an object that is a rectangle.
  EXPECT_THROW(symbol.Outline("nothing"), engine::LevelError);
  EXPECT_THROW(symbol.CircleOf("box1"), engine::LevelError);
}

TEST_F(LevelSymbolTest, ALevelBuildsFromAMapFile)
{
  // Without a symbol library the level still builds, since the bodies take their shapes from the
  // map's outlines.
  auto symbol = std::make_shared<engine::LevelSymbol>(LevelFile::Load(FIXTURE), nullptr);
  TestLevel level(1, symbol);
  level.Build();
  EXPECT_DOUBLE_EQ(level.frame.width, 1200);
  ASSERT_EQ(level.screens.size(), 1u);
  EXPECT_DOUBLE_EQ(level.screens[0].second.x, 570);
  b2Body* land = level.CreateBody(level.Piece("land1"), b2_staticBody, false, Materials::GROUND, GeomType::POLYGON,
                                  level.Outline("land1"));
  b2Body* wheel = level.CreateBody(level.Piece("wheel1"), b2_dynamicBody, true, Materials::STEEL, GeomType::CIRCLE,
                                   level.CircleOf("wheel1"));
  double area = 0;
  // At density 1 the mass of a fixture is its area in square metres. One metre is 30 px, so the
  // sum times 900 is in square px.
  for (b2Fixture* f = land->GetFixtureList(); f; f = f->GetNext()) {
    b2MassData m;
    f->GetShape()->ComputeMass(&m, 1);
    area += m.mass;
  }
  EXPECT_NEAR(area * 900, 700 * 89.5 + 120 * 60, 1);
  EXPECT_NEAR(wheel->GetMass(), 3 * std::numbers::pi * 1 * 1, 1e-3); // radius 1 m, steel
  EXPECT_THROW(level.Piece("land9"), engine::LevelError);
}

TEST_F(LevelSymbolTest, SizedSymbolsTakeTheSizeOfTheirRectangle)
{
  // Both sizes come from the rectangles in the map, because no library is passed that could supply
  // artwork.
  const auto file = LevelFile::Parse(Map(R"(,
    {"id": 3, "name": "water1", "class": "aWater", "x": 100, "y": 250, "width": 300, "height": 120},
    {"id": 4, "name": "plat1", "class": "aPlatform", "x": 400, "y": 200, "width": 90, "height": 20})"),
                                     "sized.tmj");
  engine::LevelSymbol symbol(file, nullptr);
  const display::DisplayObject* water = symbol.ChildByName("water1");
  EXPECT_DOUBLE_EQ(water->y, 250); // the origin on the surface
  const display::Rect pool = water->GetRect(&symbol);
  EXPECT_NEAR(pool.x, 100, 1);
  EXPECT_NEAR(pool.width, 300, 1);
  EXPECT_NEAR(pool.height, 120, 1);

  const display::DisplayObject* plat = symbol.ChildByName("plat1");
  // The platform's origin moves from the corner to the middle: 400 + 90 / 2 = 445 and 200 + 20 / 2
  // = 210. Its outline therefore starts at (-45, -10), while the water above keeps its top edge as
  // origin.
  EXPECT_DOUBLE_EQ(plat->x, 445); // centred
  EXPECT_DOUBLE_EQ(plat->y, 210);
  const engine::PolygonList outline = symbol.Outline("plat1");
  ASSERT_EQ(outline.size(), 1u);
  EXPECT_DOUBLE_EQ(outline[0][0].x, -45);
  EXPECT_DOUBLE_EQ(outline[0][0].y, -10);
  EXPECT_NEAR(plat->GetRect(&symbol).width, 90, 1);
}
