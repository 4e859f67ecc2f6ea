#include "shell/Options.h"

#include "platform/Storage.h"
#include "platform/StorageRecord.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

namespace fs = std::filesystem;

class OptionsTest : public ::testing::Test {
protected:
  fs::path dir = fs::temp_directory_path() / ("quillet-options-" + std::to_string(::getpid()) + "-" +
                                              ::testing::UnitTest::GetInstance()->current_test_info()->name());
  void SetUp() override
  {
    fs::remove_all(dir);
    fs::create_directories(dir);
  }
  void TearDown() override { fs::remove_all(dir); }
  void Write(const std::string& text) { std::ofstream(dir / "Options.json") << text; }
  Options Read()
  {
    platform::Storage storage(dir.string());
    return Options::Load(storage.Open("Options", "/"));
  }
};

TEST_F(OptionsTest, ValuesOutOfRangeOrOfTheWrongKindReadAsDefaults)
{
  struct Case {
    const char* file;
    int music, effects;
    bool fullscreen, keepShape;
    int leftKey;
  };
  const std::vector<Case> cases = {
    {"{}", 100, 100, false, true, 37},
    {R"({"musicVolume":40,"effectsVolume":0,"fullscreen":true,"keepShape":false})", 40, 0, true, false, 37},
    {R"({"musicVolume":101,"effectsVolume":-5})", 100, 100, false, true, 37},
    {R"({"musicVolume":"loud","fullscreen":1})", 100, 100, false, true, 37},
    {R"({"keys":{"Left":74}})", 100, 100, false, true, 74},
    {R"({"keys":{"Left":27}})", 100, 100, false, true, 37},  // Escape keeps its job
    {R"({"keys":{"Left":"J"}})", 100, 100, false, true, 37},
    {R"({"keys":[74]})", 100, 100, false, true, 37},
    {"not json at all", 100, 100, false, true, 37},
    {R"({"keys":{"Left":0}})", 100, 100, false, true, 0},   // no key, kept as left
  };
  for (const Case& c : cases) {
    Write(c.file);
    const Options o = Read();
    EXPECT_EQ(o.musicVolume, c.music) << c.file;
    EXPECT_EQ(o.effectsVolume, c.effects) << c.file;
    EXPECT_EQ(o.fullscreen, c.fullscreen) << c.file;
    EXPECT_EQ(o.keepShape, c.keepShape) << c.file;
    EXPECT_EQ(o.keys[Options::LEFT], c.leftKey) << c.file;
  }
}

TEST_F(OptionsTest, ADamagedRecordIsKeptAsideAndReplacedByTheNextSave)
{
  Write("{\"musicVolume\": 4");
  {
    platform::Storage storage(dir.string());
    platform::StorageRecord& r = storage.Open("Options", "/");
    Options o = Options::Load(r);
    EXPECT_EQ(o, Options());
    o.musicVolume = 30;
    o.Save(r);
  }
  EXPECT_TRUE(fs::exists(dir / "Options.bad"));
  EXPECT_EQ(Read().musicVolume, 30);
}

TEST_F(OptionsTest, AKeyDoesOneActionAndTheMapHoldsOnlyMovedKeys)
{
  Options o;
  EXPECT_TRUE(o.KeyMap().empty());
  o.Bind(Options::LEFT, 74);                  // J steers left
  o.Bind(Options::RESTART, 74);               // J now restarts; left gets its arrow back
  EXPECT_EQ(o.keys[Options::LEFT], 37);
  EXPECT_EQ(o.keys[Options::RESTART], 74);
  o.Bind(Options::UP, 80);                    // P jumps: pause loses its only key
  EXPECT_EQ(o.keys[Options::PAUSE], 0);
  EXPECT_EQ(o.KeyMap(), (std::map<int, int>{{74, 82}, {80, 38}}));
  o.Bind(Options::UP, 38);                    // up back on its arrow: P is free for pause again
  EXPECT_EQ(o.keys[Options::PAUSE], 80);
  o.Bind(Options::UP, 80);
  EXPECT_EQ(Options::KeyName(74), "J");

  // An action bumped off a key whose own key another action holds is left with none, not a
  // second holder of that key (found by the fuzzer).
  Options chain;
  chain.Bind(Options::UP, 82);                // R jumps: restart has no key
  chain.Bind(Options::RESTART, 38);           // the up arrow restarts
  chain.Bind(Options::PAUSE, 82);             // R pauses: jump's own arrow is taken
  EXPECT_EQ(chain.keys[Options::UP], 0);
  EXPECT_EQ(chain.keys[Options::RESTART], 38);
  EXPECT_EQ(chain.keys[Options::PAUSE], 82);
  EXPECT_EQ(Options::KeyName(0), "-");

  platform::Storage storage(dir.string());
  o.Save(storage.Open("Options", "/"));
  EXPECT_EQ(Read(), o);
}

} // namespace

TEST_F(OptionsTest, ComfortOptionsRoundTripAndOnlyWholeStepsOfSpeedRead)
{
  struct Case {
    const char* file;
    int speed;
    bool captions;
  };
  const std::vector<Case> cases = {
    {"{}", 100, false},
    {R"({"gameSpeed":60,"captions":true})", 60, true},
    {R"({"gameSpeed":50})", 50, false},
    {R"({"gameSpeed":40})", 100, false},  // slower than the slowest step
    {R"({"gameSpeed":65})", 100, false},  // between steps
    {R"({"gameSpeed":110})", 100, false},
    {R"({"gameSpeed":"slow","captions":"yes"})", 100, false},
    {R"({"stickPress":90,"gameSpeed":70})", 70, false}, // a stick past 80 % reads as the default
  };
  for (const Case& c : cases) {
    Write(c.file);
    const Options o = Read();
    EXPECT_EQ(o.gameSpeed, c.speed) << c.file;
    EXPECT_EQ(o.captions, c.captions) << c.file;
  }

  Options chosen;
  chosen.gameSpeed = 70;
  chosen.captions = true;
  chosen.shapes = true;
  chosen.calmPicture = true;
  chosen.stickPress = 30;
  {
    platform::Storage storage(dir.string());
    chosen.Save(storage.Open("Options", "/"));
  }
  EXPECT_EQ(Read(), chosen);
}

TEST_F(OptionsTest, TheGhostIsOnAndTheHudTimeOffUnlessSavedOtherwise)
{
  struct Case {
    const char* file;
    bool ghost, hudTime;
  };
  const std::vector<Case> cases = {
    // A file from before these options: the ghost on, the HUD as it was.
    {R"({"musicVolume":40,"captions":true,"keys":{"Left":74}})", true, false},
    {R"({"ghost":false,"hudTime":true})", false, true},
    {R"({"ghost":0,"hudTime":"yes"})", true, false},
  };
  for (const Case& c : cases) {
    Write(c.file);
    const Options o = Read();
    EXPECT_EQ(o.ghost, c.ghost) << c.file;
    EXPECT_EQ(o.hudTime, c.hudTime) << c.file;
  }
  // An old file keeps what it held, and gains both keys at the next save.
  Write(R"({"musicVolume":40,"captions":true,"keys":{"Left":74}})");
  Options old = Read();
  EXPECT_EQ(old.musicVolume, 40);
  EXPECT_TRUE(old.captions);
  EXPECT_EQ(old.keys[Options::LEFT], 74);
  old.ghost = false;
  old.hudTime = true;
  {
    platform::Storage storage(dir.string());
    old.Save(storage.Open("Options", "/"));
  }
  EXPECT_EQ(Read(), old);
}
