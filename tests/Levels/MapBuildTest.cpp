// A level built from its map alone: one small map per family of kinds, the lint's verdict on
// bad properties, build order, and a map played from its file taking its saved changes.
#include "GameObjects/LevelObjects.h"
#include "GameObjects/Lever.h"
#include "GameObjects/Platform.h"
#include "GameObjects/Presser.h"
#include "GameObjects/Water.h"
#include "Levels/LevelRegistry.h"
#include "Levels/LevelRunner.h"
#include "engine/KindRegistry.h"
#include "engine/Level.h"
#include "engine/LevelError.h"
#include "engine/LevelFile.h"
#include "platform/Clock.h"
#include "platform/Scheduler.h"
#include "platform/SharedState.h"
#include "render/BitmapClip.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

namespace {

using nlohmann::json;

// A map of one layer; objects get ids from 1 in the order they are added.
class MapMaker {
public:
  // Puts a frame, a player, a star and ground into the map before a test adds anything. They take
  // ids 1 to 4, so a test's first own object gets id 5.
  MapMaker()
  {
    Rect("levelFrame", "Region", 0, 0, 2000, 420);
    Point("playerMC", "Player", 100, 300);
    Point("silverStar1", "SilverStar", 200, 300);
    // The `look` also gives land1 a `properties` list, to which the lint's cases append their bad
    // entries.
    Rect("land1", "Piece", 0, 360, 2000, 60, {{"look", "string", "grass"}});
  }
  struct Prop {
    std::string name, type;
    json value;
  };
  // Adds the fields all shapes share and stores the object. The reference returned points into the
  // array and holds only until the next Add, which may move the elements; the shape methods read
  // the id from it at once.
  json& Add(json o, const std::vector<Prop>& props)
  {
    o["id"] = nextId++;
    o["rotation"] = 0;
    o["visible"] = true;
    json list = json::array();
    for (const Prop& p : props)
      list.push_back({{"name", p.name}, {"type", p.type}, {"value", p.value}});
    if (!list.empty())
      o["properties"] = list;
    objects.push_back(o);
    return objects.back();
  }
  int Rect(const std::string& name, const std::string& kind, double x, double y, double w, double h,
           const std::vector<Prop>& props = {})
  {
    return Add({{"name", name}, {"type", kind}, {"x", x}, {"y", y}, {"width", w}, {"height", h}}, props)["id"];
  }
  // Takes the centre and the diameter, while the map stores the top left corner of the bounding
  // box. A ball of 70 at (500, 300) is written as x 465, y 265, 70 wide and high.
  int Circle(const std::string& name, const std::string& kind, double x, double y, double d, const std::vector<Prop>& props = {})
  {
    return Add({{"name", name}, {"type", kind}, {"x", x - d / 2}, {"y", y - d / 2}, {"width", d}, {"height", d}, {"ellipse", true}},
               props)["id"];
  }
  int Point(const std::string& name, const std::string& kind, double x, double y, const std::vector<Prop>& props = {})
  {
    return Add({{"name", name}, {"type", kind}, {"x", x}, {"y", y}, {"width", 0}, {"height", 0}, {"point", true}}, props)["id"];
  }
  // The polyline's points are relative to the object, so the first is 0, 0: a rope at (600, 100)
  // with dy 100 ends at (600, 200).
  int Line(const std::string& name, const std::string& kind, double x, double y, double dx, double dy,
           const std::vector<Prop>& props = {})
  {
    json o{{"name", name}, {"type", kind}, {"x", x}, {"y", y}, {"width", 0}, {"height", 0}};
    o["polyline"] = json::array({{{"x", 0}, {"y", 0}}, {{"x", dx}, {"y", dy}}});
    return Add(o, props)["id"];
  }
  // Hands out the stored object itself, so a test can change a map and write it again. The first
  // object of that name wins, and an unknown name throws. The reference is good until the next
  // Add.
  json& Find(const std::string& name)
  {
    for (json& o : objects)
      if (o["name"] == name)
        return o;
    throw std::runtime_error("no object " + name);
  }
  // The grid of 67 by 14 tiles of 30 px spans 2010 by 420, enough for the 2000 by 420 level frame.
  std::string Text() const
  {
    json layer{{"type", "objectgroup"}, {"name", "level"}, {"objects", objects}};
    json map{{"type", "map"}, {"width", 67}, {"height", 14}, {"tilewidth", 30}, {"tileheight", 30}, {"layers", {layer}}};
    return map.dump(1);
  }
  json objects = json::array();
  int nextId = 1;
};

// Offers two ways to use a map: Play writes it to disk and runs it through the registry, while
// Faults parses it from memory and asks the lint alone. The registry's map, the caches and
// SharedState are reached through static calls and outlive a test, so TearDown has to reset them.
class MapBuild : public ::testing::Test {
protected:
  void SetUp() override
  {
    platform::SharedState::Reset();
    // mkdtemp fills in the six X's in place, so it needs a writable string, from which the
    // folder's name is then taken.
    std::string pattern = (std::filesystem::temp_directory_path() / "quillet-mapbuild-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    folder = pattern;
    path = folder + "/mine.tmj";
  }
  // The runner goes first, so that its level is gone before the caches and shared state are
  // cleared.
  void TearDown() override
  {
    runner.reset();
    LevelRegistry::PlayMap("");
    engine::LevelFile::ClearCache();
    render::BitmapClip::Cache().Clear();
    platform::SharedState::Reset();
    std::filesystem::remove_all(folder);
  }
  // The stream is a temporary, so the file is closed and complete once the statement ends. Opening
  // it drops the text of an earlier save.
  void Write(const MapMaker& map) { std::ofstream(path) << map.Text(); }
  // The order is fixed: PlayMap checks the file at once, so it must be on disk, and the runner is
  // made after the registry has the map. The level belongs to `runner`, so the reference dies with
  // the next Play or with TearDown.
  Level& Play(const MapMaker& map)
  {
    Write(map);
    LevelRegistry::PlayMap(path);
    runner = std::make_unique<LevelRunner>(1);
    return runner->level();
  }
  // The lint's faults for this map, one text.
  std::string Faults(const MapMaker& map)
  {
    // The lint judges a map by the registered kinds, so they must be there before Check. Faults
    // runs once per case, so registering again must do no harm.
    objects::RegisterLevelObjects();
    const auto file = engine::LevelFile::Parse(map.Text(), "mine.tmj");
    std::string all;
    for (const std::string& f : engine::KindRegistry::Check(*file))
      all += f + "\n";
    return all;
  }
  // Bodies in the order they were made (the world lists the newest first).
  static std::vector<std::string> BodyOrder(const Level& level)
  {
    std::vector<std::string> names;
    // Inserting at the front turns the newest-first list round. Bodies without a clip have no name
    // to list and are skipped.
    for (const b2Body* b = level.world->GetBodyList(); b; b = b->GetNext())
      if (const BodyData* data = Level::DataOf(b); data && data->clip)
        names.insert(names.begin(), data->clip->name);
    return names;
  }

  std::string folder, path;
  std::unique_ptr<LevelRunner> runner;
};

TEST_F(MapBuild, PiecesTakeTheirBodyMaterialAndFlagsFromTheMap)
{
  MapMaker map;
  // `custom` lets the piece's own density, friction and restitution stand; the ball below gives no
  // density and gets that of STEEL.
  map.Rect("box1", "Piece", 300, 300, 40, 40,
           {{"body", "string", "dynamic"}, {"material", "string", "custom"}, {"density", "float", 0.25},
            {"friction", "float", 0.7}, {"restitution", "float", 0.2}, {"object", "bool", true},
            {"angularDamping", "float", 2}, {"look", "string", "wood"}});
  map.Circle("ball1", "Piece", 500, 300, 70, {{"body", "string", "dynamic"}, {"material", "string", "STEEL"}});
  map.Point("nail1", "Piece", 700, 100, {{"body", "string", "kinematic"}, {"diameter", "float", 10}});
  map.Rect("tunnel1", "Piece", 900, 250, 100, 100, {{"material", "string", "SENSOR"}, {"sensor", "bool", true}});
  Level& level = Play(map);

  b2Body* box = level.BodyNamed("box1");
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->GetType(), b2_dynamicBody);
  EXPECT_FLOAT_EQ(box->GetFixtureList()->GetDensity(), 0.25f);
  EXPECT_FLOAT_EQ(box->GetFixtureList()->GetFriction(), 0.7f);
  EXPECT_FLOAT_EQ(box->GetFixtureList()->GetRestitution(), 0.2f);
  EXPECT_FLOAT_EQ(box->GetAngularDamping(), 2.0f);
  // The body's origin is the rectangle's x at 30 px to the metre: 300 / 30 = 10. The middle of the
  // 40 px box would give 320 / 30, about 10.67.
  EXPECT_FLOAT_EQ(box->GetPosition().x, 10.0f);

  b2Body* ball = level.BodyNamed("ball1");
  ASSERT_NE(ball, nullptr);
  ASSERT_EQ(ball->GetFixtureList()->GetType(), b2Shape::e_circle);
  EXPECT_FLOAT_EQ(ball->GetFixtureList()->GetShape()->m_radius, 35.0f / 30);
  EXPECT_FLOAT_EQ(ball->GetFixtureList()->GetDensity(), 3.0f);

  b2Body* nail = level.BodyNamed("nail1");
  ASSERT_NE(nail, nullptr);
  EXPECT_EQ(nail->GetType(), b2_kinematicBody);
  EXPECT_FLOAT_EQ(nail->GetFixtureList()->GetShape()->m_radius, 5.0f / 30);

  EXPECT_TRUE(level.BodyNamed("tunnel1")->GetFixtureList()->IsSensor());
  EXPECT_EQ(level.BodyNamed("land1")->GetType(), b2_staticBody);
}

TEST_F(MapBuild, JointsJoinWhatTheirReferencesName)
{
  MapMaker map;
  // The ids returned serve as the joints' references: 5 for the arm and 6 for the box.
  const int arm = map.Rect("arm1", "Piece", 400, 200, 80, 10, {{"body", "string", "dynamic"}, {"object", "bool", true}});
  const int box = map.Rect("box1", "Piece", 600, 200, 20, 20,
                           {{"body", "string", "dynamic"}, {"material", "string", "WOOD"}, {"object", "bool", true}});
  // With bodyB left out, the joint's other end is the ground body.
  map.Point("arm1Pin", "RevoluteJoint", 400, 200,
            {{"bodyA", "object", arm}, {"motor", "bool", true}, {"motorSpeed", "float", 2}, {"maxMotorTorque", "float", 50}});
  // The point lies at 0, 0, but `at` moves the anchor to the box's origin, 20 by 6.67 m, so using
  // the point's own place would fail the check.
  map.Point("box1Slide", "PrismaticJoint", 0, 0, {{"bodyA", "object", box}, {"at", "string", "bodyA"}});
  map.Line("box1Rope", "DistanceJoint", 600, 100, 0, 100,
           {{"bodyB", "object", box}, {"frequency", "float", 2}, {"dampingRatio", "float", 0.5}});
  // Box2D keeps joined bodies from colliding by default, so `collide` is set to true, which a
  // property left unread could not give.
  map.Point("armWeld", "WeldJoint", 440, 200, {{"bodyA", "object", arm}, {"bodyB", "object", box}, {"collide", "bool", true}});
  Level& level = Play(map);

  auto* pin = static_cast<b2RevoluteJoint*>(level.JointNamed("arm1Pin"));
  ASSERT_NE(pin, nullptr);
  EXPECT_EQ(pin->GetType(), e_revoluteJoint);
  EXPECT_EQ(pin->GetBodyA(), level.BodyNamed("arm1"));
  EXPECT_EQ(pin->GetBodyB(), level.ground);
  EXPECT_TRUE(pin->IsMotorEnabled());
  EXPECT_FLOAT_EQ(pin->GetMotorSpeed(), 2.0f);
  EXPECT_FLOAT_EQ(pin->GetMaxMotorTorque(), 50.0f);

  b2Joint* slide = level.JointNamed("box1Slide");
  ASSERT_NE(slide, nullptr);
  EXPECT_EQ(slide->GetType(), e_prismaticJoint);
  EXPECT_EQ(slide->GetAnchorA(), level.BodyNamed("box1")->GetPosition()) << "at bodyA: the body's own origin";

  auto* rope = static_cast<b2DistanceJoint*>(level.JointNamed("box1Rope"));
  ASSERT_NE(rope, nullptr);
  EXPECT_NEAR(rope->GetLength(), 100.0f / 30, 1e-5);
  EXPECT_GT(rope->GetStiffness(), 0.0f) << "a spring";
  // Box2D treats the joint as soft only while its minimum length is below its maximum; with the
  // two equal, the rope would be rigid whatever its stiffness.
  EXPECT_LT(rope->GetMinLength(), rope->GetMaxLength());

  b2Joint* weld = level.JointNamed("armWeld");
  ASSERT_NE(weld, nullptr);
  EXPECT_TRUE(weld->GetCollideConnected());
}

TEST_F(MapBuild, ObjectsDriveTheirPiecesAndFollowTheirSwitches)
{
  MapMaker map;
  map.Point("presser1", "Presser", 300, 360);
  map.Point("lever1", "Lever", 500, 360, {{"state", "bool", true}});
  const int hatch = map.Rect("plat1", "Piece", 800, 250, 90, 12, {{"body", "string", "kinematic"}, {"material", "string", "WOOD"}});
  // `piece` names the body the platform moves and `button` the switch it heeds. The piece starts
  // at x 800, its high limit.
  map.Point("plat1Platform", "Platform", 800, 250,
            {{"piece", "object", hatch}, {"movetype", "string", "STATE"}, {"low", "float", 700}, {"high", "float", 800},
             {"speed", "float", 75}, {"way", "int", -1}, {"button", "object", map.Find("presser1")["id"]}});
  map.Rect("water1", "Water", 1200, 300, 300, 60, {{"look", "string", "water"}});
  Level& level = Play(map);

  auto* presser = level.ObjectNamed<Presser>("presser1");
  auto* lever = level.ObjectNamed<Lever>("lever1");
  // Looked up by the name of its piece: the map object is called plat1Platform, but the built
  // platform goes by plat1.
  auto* platform = level.ObjectNamed<Platform>("plat1");
  ASSERT_NE(presser, nullptr);
  ASSERT_NE(lever, nullptr);
  ASSERT_NE(platform, nullptr);
  EXPECT_TRUE(lever->state);
  EXPECT_EQ(platform->button, presser);
  EXPECT_EQ(platform->body, level.BodyNamed("plat1"));
  EXPECT_EQ(platform->clip->name, "plat1");
  EXPECT_EQ(platform->movetype, 1);
  EXPECT_DOUBLE_EQ(platform->speed, 75);
  EXPECT_EQ(platform->way, -1);
  EXPECT_NE(level.ObjectNamed<Water>("water1"), nullptr);
  // Off, a STATE platform of way -1 goes to its high limit.
  for (int i = 0; i < 60; ++i)
    runner->Step();
  // The piece began at 800, so this holds because it stays there; heading for the low limit would
  // have taken it towards 700.
  EXPECT_NEAR(platform->clip->x, 800, 0.5);
}

TEST_F(MapBuild, BuildNumbersOrderTheWorldAndLeaveTheDrawingAlone)
{
  MapMaker map;
  map.Rect("a", "Piece", 300, 300, 20, 20, {{"body", "string", "dynamic"}, {"build", "int", 3}});
  map.Rect("b", "Piece", 400, 300, 20, 20, {{"body", "string", "dynamic"}, {"build", "int", 1}});
  map.Rect("c", "Piece", 500, 300, 20, 20, {{"body", "string", "dynamic"}, {"build", "int", 2}});
  map.Rect("d", "Piece", 600, 300, 20, 20, {{"body", "string", "dynamic"}});
  Level& level = Play(map);
  const std::vector<std::string> order = BodyOrder(level);
  // playerMC, land1 and d carry no number and keep their map order; b (1), c (2) and a (3) follow.
  const std::vector<std::string> expected{"playerMC", "land1", "d", "b", "c", "a"};
  EXPECT_EQ(order, expected) << "unnumbered first, in map order; then by number";
  std::vector<std::string> drawn;
  // One-letter names pick out the four pieces added above, which are drawn in map order whatever
  // their build numbers.
  for (const auto& child : level.graphic->Children())
    if (child->name.size() == 1)
      drawn.push_back(child->name);
  EXPECT_EQ(drawn, (std::vector<std::string>{"a", "b", "c", "d"}));
}

TEST_F(MapBuild, TheLintNamesEveryBadPropertyAtOnce)
{
  // `change` spoils a fresh map and `fault` is a part of the text the lint must then give; an
  // empty one means the map must pass.
  struct Case {
    const char* what;
    std::function<void(MapMaker&)> change;
    const char* fault;
  };
  const Case cases[] = {
      {"unknown class", [](MapMaker& m) { m.Find("land1")["type"] = "Peice"; }, "class 'Peice' is none of the game's kinds"},
      {"no class", [](MapMaker& m) { m.Find("land1")["type"] = ""; }, "'land1': has no class"},
      {"unknown property", [](MapMaker& m) { m.Find("land1")["properties"].push_back({{"name", "frictoin"}, {"type", "float"}, {"value", 1}}); },
       "Piece has no property 'frictoin'"},
      {"wrong type", [](MapMaker& m) { m.Find("land1")["properties"].push_back({{"name", "object"}, {"type", "string"}, {"value", "yes"}}); },
       "'object' is a string, not a bool"},
      {"out of range", [](MapMaker& m) { m.Find("land1")["properties"].push_back({{"name", "density"}, {"type", "float"}, {"value", -1}}); },
       "'density' is -1, outside 0 to 1000"},
      {"not a choice", [](MapMaker& m) { m.Find("land1")["properties"].push_back({{"name", "material"}, {"type", "string"}, {"value", "CHEESE"}}); },
       "'material' is 'CHEESE', none of the Material choices"},
      {"whole number", [](MapMaker& m) { m.Point("pin", "RevoluteJoint", 0, 0, {{"build", "int", 1.5}}); }, "'build' is 1.5, not a whole number"},
      {"reference to nothing", [](MapMaker& m) { m.Point("pin", "RevoluteJoint", 0, 0, {{"bodyA", "object", 99}}); },
       "'bodyA' points at object 99, which the map lacks"},
      {"reference to the wrong kind",
       [](MapMaker& m) { m.Point("pin", "RevoluteJoint", 0, 0, {{"bodyA", "object", m.Find("silverStar1")["id"]}}); },
       "'bodyA' points at 'silverStar1', a SilverStar, not one of Piece"},
      {"switch built after its platform",
       [](MapMaker& m) {
         // In map order the presser comes before the platform; the numbers 2 and 1 turn that
         // round, so the fault can only come from the build order.
         const int plate = m.Point("presser1", "Presser", 300, 360, {{"build", "int", 2}});
         m.Point("gate", "Platform", 300, 300, {{"button", "object", plate}, {"build", "int", 1}});
       },
       "'button' points at 'presser1', which is built after it"},
      {"a required reference unset", [](MapMaker& m) { m.Point("gear", "GearJoint", 0, 0); }, "'joint1' must point at an object"},
      {"a sound map", [](MapMaker&) {}, ""},
  };
  for (const Case& c : cases) {
    MapMaker map;
    c.change(map);
    const std::string faults = Faults(map);
    // Has to be handled apart: an empty string is found in any text, so the search below would
    // pass whatever the lint said.
    if (!*c.fault) {
      EXPECT_EQ(faults, "") << c.what;
      continue;
    }
    EXPECT_NE(faults.find(c.fault), std::string::npos) << c.what << ": " << faults;
    EXPECT_NE(faults.find("mine.tmj: object '"), std::string::npos) << c.what << ": names the file and object";
  }
  // Two slips in two objects: a lint that stopped at the first would leave one of these texts out.
  MapMaker both;
  both.Find("land1")["type"] = "Peice";
  both.Point("pin", "RevoluteJoint", 0, 0, {{"bodyA", "object", 99}});
  const std::string faults = Faults(both);
  EXPECT_NE(faults.find("Peice"), std::string::npos);
  EXPECT_NE(faults.find("99"), std::string::npos) << "all faults at once: " << faults;
}

// Follows one file through five saves, creating a level after each. A good save is taken up and
// clears the error; a bad one leaves the last good map in play and puts the reason in MapError.
TEST_F(MapBuild, APlayedMapTakesItsSavedChangesAndKeepsTheLastGoodOne)
{
  // Levels made here, outside a runner, keep their timers on a main scheduler of the test's.
  platform::FixedClock clock;
  platform::Scheduler scheduler(clock);
  platform::Scheduler::SetMain(&scheduler);
  // Locals are destroyed in reverse order, so the levels held below go first, then the main
  // pointer is cleared, and the scheduler goes last. A destructor also does this when a check
  // throws or returns early.
  struct Uninstall {
    ~Uninstall() { platform::Scheduler::SetMain(nullptr); }
  } uninstall;
  MapMaker map;
  // The material must stay the second property, as the later saves change it through
  // properties[1].
  map.Rect("box1", "Piece", 300, 300, 40, 40, {{"body", "string", "dynamic"}, {"material", "string", "WOOD"}});
  Write(map);
  LevelRegistry::PlayMap(path);
  auto first = LevelRegistry::Create(1);
  first->Build();
  // WOOD has density 1 and STEEL 3, so the density tells which save a level was built from.
  EXPECT_FLOAT_EQ(first->BodyNamed("box1")->GetFixtureList()->GetDensity(), 1.0f);

  // Saved again with a heavier box: the next attempt has it.
  map.Find("box1")["properties"][1]["value"] = "STEEL";
  // The pause gives this save a later write time than the one before, even on a coarse file clock.
  std::this_thread::sleep_for(std::chrono::milliseconds(20));
  Write(map);
  auto second = LevelRegistry::Create(1);
  second->Build();
  EXPECT_FLOAT_EQ(second->BodyNamed("box1")->GetFixtureList()->GetDensity(), 3.0f);
  EXPECT_EQ(LevelRegistry::MapError(), "");

  // Saved broken: play goes on with the last good map, and says why.
  map.Find("box1")["properties"][1]["value"] = "CHEESE";
  std::this_thread::sleep_for(std::chrono::milliseconds(20));
  Write(map);
  // A bad save does not make Create throw, unlike PlayMap on a first load; the density of 3 shows
  // the STEEL map still in use.
  auto third = LevelRegistry::Create(1);
  third->Build();
  EXPECT_FLOAT_EQ(third->BodyNamed("box1")->GetFixtureList()->GetDensity(), 3.0f);
  EXPECT_NE(LevelRegistry::MapError().find("CHEESE"), std::string::npos) << LevelRegistry::MapError();

  // Mended, then broken by a change that keeps the file's size: still seen.
  map.Find("box1")["properties"][1]["value"] = "WOOD";
  std::this_thread::sleep_for(std::chrono::milliseconds(20));
  Write(map);
  LevelRegistry::Create(1)->Build();
  EXPECT_EQ(LevelRegistry::MapError(), "");
  // Piece and Peice both have five letters, so the file's length can't give this change away.
  map.Find("box1")["type"] = "Peice";
  std::this_thread::sleep_for(std::chrono::milliseconds(20));
  Write(map);
  LevelRegistry::Create(1)->Build();
  EXPECT_NE(LevelRegistry::MapError().find("Peice"), std::string::npos) << LevelRegistry::MapError();
}

TEST_F(MapBuild, AMapThatFailsTheLintIsNotPlayed)
{
  MapMaker map;
  map.Find("land1")["type"] = "Peice";
  Write(map);
  // There is no earlier good map to go on with here, so the failure reaches the caller and the
  // path stays empty.
  EXPECT_THROW(LevelRegistry::PlayMap(path), engine::LevelError);
  EXPECT_EQ(LevelRegistry::MapPath(), "");
}

} // namespace
