/*
 * Checks how a Program loads, repairs and saves the player's progress, what it tells the player
 * when something can't be kept, and how it pauses play, then how Quillet shows notices and scales
 * itself. Much of the state is static, on Program, Game and Scheduler, so the fixture resets
 * SharedState before and after each test. The order matters: the record is written and
 * Program::storage set before the Program is made, because making it loads the progress. What was
 * saved is checked by reading the file again, not by asking the record that wrote it.
 */
#include "shell/Program.h"

#include "display/Container.h"
#include "display/Stage.h"
#include "display/TextField.h"
#include "platform/Clock.h"
#include "platform/Paths.h"
#include "platform/Scheduler.h"
#include "platform/SharedState.h"
#include "platform/Storage.h"
#include "play/Game.h"
#include "play/Rocker.h"
#include "shell/Quillet.h"
#include "sound/SoundManager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

namespace fs = std::filesystem;

struct ProgramTest : ::testing::Test {
  // The running test's name is known by the time the fixture is made, so each test gets a folder
  // of its own.
  fs::path dir = fs::temp_directory_path() / ("quillet-program-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                                              "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
  void SetUp() override
  {
    // Clears what an interrupted run may have left under the same name.
    fs::remove_all(dir);
    fs::create_directories(dir);
    platform::SharedState::Reset();
  }
  void TearDown() override
  {
    platform::SharedState::Reset();
    fs::remove_all(dir);
  }
  // The stream is a temporary that closes at the end of the statement, so the text is in the file
  // before anything opens it.
  void WriteRecord(const std::string& json) { std::ofstream(dir / "Quillet.json") << json; }
};

// What a Program is made on: the main scheduler on a fixed clock, a 630 × 420 root and a
// surface, with sound silent. The scheduler stops being the main one before the root goes.
struct ProgramStage {
  ProgramStage()
  {
    platform::Scheduler::SetMain(&scheduler);
    Program::silentSound = true;
  }
  ~ProgramStage() { platform::Scheduler::SetMain(nullptr); }
  // The scheduler is made from the clock, so the clock must be declared first; members go in the
  // reverse order, which lets the clock outlive it.
  platform::FixedClock clock;
  platform::Scheduler scheduler{clock};
  Quillet root{630, 420};
  display::Container surface;
};

TEST_F(ProgramTest, LoadingRepairsTheSavedProgress)
{
  struct Case {
    const char* record;
    int level;
    std::array<int, 20> scores;
  };
  // Levels are brought into 1 to 21, where 21 means all twenty are done: 0 becomes 1 and 25
  // becomes 21. A score counts from 0 to 5000, so 5001, -3 and null each read as 0 while 5000
  // stays, and places the record lacks are 0.
  const Case cases[] = {
    {"{}", 1, {}},
    {R"({"currentLevel": 0})", 1, {}},
    {R"({"currentLevel": 25})", 21, {}},
    {R"({"currentLevel": 7, "score": [5001, -3, null, 5000, 40]})", 7, {0, 0, 0, 5000, 40}},
    {R"({"currentLevel": "x", "score": "y"})", 1, {}},
    {"not json at all", 1, {}},
  };
  for (const Case& c : cases) {
    WriteRecord(c.record);
    platform::StorageRecord record("Quillet", dir.string());
    // Neither -1 nor 99 is an expected result, so a value that LoadProgress failed to set would
    // show.
    int level = -1;
    std::array<int, 20> scores;
    scores.fill(99);
    Program::LoadProgress(record, level, scores);
    EXPECT_EQ(level, c.level) << c.record;
    EXPECT_EQ(scores, c.scores) << c.record;
  }
}

TEST_F(ProgramTest, SaveLevelOnlyMovesForwardAndIsWrittenAtOnce)
{
  platform::StorageRecord record("Quillet", dir.string());
  // No Program is made here: SaveLevel needs only the record and the current level, both set by
  // hand.
  Program::levelSave = &record;
  Program::currentLevel = 7;

  Program::SaveLevel(5);
  EXPECT_EQ(Program::currentLevel, 7);
  EXPECT_FALSE(fs::exists(dir / "Quillet.json")) << "a smaller level must write nothing";

  // Equal is not smaller: saving level 7 again does write. The new StorageRecord reads the file,
  // which shows that it was written without a Flush from here.
  Program::SaveLevel(7);
  EXPECT_EQ(platform::StorageRecord("Quillet", dir.string()).Get("currentLevel"), 7);

  // A level past the end is held to 21, both in memory and in the file.
  Program::SaveLevel(30);
  EXPECT_EQ(Program::currentLevel, 21);
  EXPECT_EQ(platform::StorageRecord("Quillet", dir.string()).Get("currentLevel"), 21);
}

TEST_F(ProgramTest, MakingTheProgramLoadsTheSavedRecordAndHidesTheTouchArrows)
{
  ProgramStage on;
  WriteRecord(R"({"currentLevel": 9, "score": [120, 7000]})");
  platform::Storage storage(dir.string());
  Program::storage = &storage;
  {
    // The inner block ends the Program before the storage and the stage it was made on.
    Program program(&on.root, &on.surface);
    EXPECT_EQ(Program::ROOT, &on.root);
    EXPECT_NE(Program::INPUT, nullptr);
    ASSERT_NE(Program::SOUND, nullptr);
    EXPECT_TRUE(Program::SOUND->ON());
    ASSERT_NE(Program::rocker, nullptr);
    EXPECT_FALSE(Program::rocker->Visible());
    EXPECT_EQ(Program::currentLevel, 9);
    EXPECT_EQ(Game::score[0], 120);
    // The saved 7000 is above the highest score allowed, so it was read as 0.
    EXPECT_EQ(Game::score[1], 0);
    // Opening the same name and path again gives the same record object, so the addresses can be
    // compared.
    EXPECT_EQ(Program::levelSave, &storage.Open("Quillet", "/"));
  }
}

TEST_F(ProgramTest, TheSaveWrittenBackHoldsOnlyTheProgressAsRead)
{
  ProgramStage on;
  // Holds three things that must not survive the save: a score that is no number, a score list
  // shorter than twenty, and a key the game doesn't know.
  WriteRecord(R"({"currentLevel": 4, "score": [120, "x", 9], "stranger": {"a": [[[1]]]}})");
  platform::Storage storage(dir.string());
  Program::storage = &storage;
  {
    Program program(&on.root, &on.surface);
    Program::SaveLevel(5);
  }
  std::ifstream in(dir / "Quillet.json");
  nlohmann::json want = {{"currentLevel", 5}, {"score", {120, 0, 9, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}}};
  EXPECT_EQ(nlohmann::json::parse(in), want);
}

// A game started earlier wrote back the record it loaded at its start: the other game's level 7
// and its level-6 score were gone.
TEST_F(ProgramTest, TwoGamesOnOneFolderKeepEachOthersProgress)
{
  ProgramStage on;
  WriteRecord(R"({"currentLevel": 3, "score": [100]})");
  platform::Storage storage(dir.string());
  Program::storage = &storage;
  {
    Program program(&on.root, &on.surface);
    // The other game, on the same folder, gets further meanwhile; junk no game writes counts
    // for nothing.
    platform::StorageRecord other("Quillet", dir.string());
    other.Set("currentLevel", 7);
    other.Set("score", {100, 0, 0, 0, 0, 900, 9999, "x"});
    // The other game's progress must be in the file before SaveLevel below, since this Program
    // loaded level 3 and can learn of level 7 only from there.
    ASSERT_TRUE(other.Flush());

    Program::SaveLevel(4);
    EXPECT_EQ(Program::currentLevel, 7); // and this game goes on from there
  }
  std::ifstream in(dir / "Quillet.json");
  // The further level wins, 7 over 4, and the 900 at index 5, the score of level 6, is kept. The
  // 9999 is out of range and "x" is no number, so both are written as 0.
  nlohmann::json want = {{"currentLevel", 7}, {"score", {100, 0, 0, 0, 0, 900, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}}};
  EXPECT_EQ(nlohmann::json::parse(in), want);
}

TEST_F(ProgramTest, WithoutAStorageProgressStaysInMemoryAndTheUsersSaveIsLeftAlone)
{
  ProgramStage on;
  // Where the player's own save would be.
  platform::Paths::SetDataDirOverride(dir.string());
  WriteRecord(R"({"currentLevel": 12})");
  // Scores left over from earlier play: making the Program must clear them even though there is no
  // record to load.
  Game::score.fill(33);
  {
    Program program(&on.root, &on.surface);
    EXPECT_EQ(Program::currentLevel, 1);
    EXPECT_EQ(Game::score, (std::array<int, 20>{}));
    Program::SaveLevel(14);
    EXPECT_EQ(Program::currentLevel, 14);
  }
  // Still 12: the file was neither read at the start, where the level was 1, nor overwritten by
  // the save of 14.
  EXPECT_EQ(platform::StorageRecord("Quillet", dir.string()).Get("currentLevel"), 12);
  platform::Paths::SetDataDirOverride({});
}

TEST_F(ProgramTest, DeactivationPausesARunningGameAndNeverTogglesItBack)
{
  ProgramStage on;
  {
    Program program(&on.root, &on.surface);
    Program::Deactivated(); // no play screen: nothing to pause
    // Set before the Game is made, which then enters itself as Program::GAME, where Deactivated
    // finds it.
    Game::startLevel = 1;
    auto game = std::make_shared<Game>();
    ASSERT_EQ(Program::GAME, game.get());
    ASSERT_FALSE(game->pause);
    Program::Deactivated();
    EXPECT_TRUE(game->pause);
    Program::Deactivated();
    EXPECT_TRUE(game->pause) << "a second deactivation must not resume play";
    // The game goes while the Program it was played in still exists.
    game.reset();
    Game::ResetLevelInfo();
  }
  // Drops whatever is still scheduled before the stage is taken down.
  on.scheduler.Clear();
}

TEST_F(ProgramTest, ThePlayerIsToldWhatIsNotKept)
{
  struct Case {
    const char* what;
    std::string record; // empty: none
    bool writable;      // the record's folder can be written
    int requestedLevel;
    bool keepsProgress;
    std::string told; // a part of the one notice, or empty for none
  };
  // A requested level of 0 asks for none. With level 4 saved, 9 is refused with a notice and 3
  // passes in silence.
  const std::vector<Case> cases = {
    {"a sound save", R"({"currentLevel": 4})", true, 0, true, ""},
    {"a first start", "", true, 0, true, ""},
    {"a damaged save", R"({"currentLevel": 4,)", true, 0, true, "kept aside as Quillet.bad"},
    {"a level beyond the progress", R"({"currentLevel": 4})", true, 9, true, "Level 9 is beyond your progress"},
    {"a level within it", R"({"currentLevel": 4})", true, 3, true, ""},
    {"a replay", R"({"currentLevel": 4})", true, 0, false, "not saved"},
    {"a folder that cannot be written", "", false, 0, true, "can't be saved"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Every case makes a Program of its own, so the statics and the folder must be as new each
    // time round.
    platform::SharedState::Reset();
    fs::remove_all(dir);
    fs::create_directories(dir);
    if (!c.record.empty())
      WriteRecord(c.record);
    // A folder inside a plain file can never be made.
    std::ofstream(dir / "plain") << "a file";
    const fs::path data = c.writable ? dir : dir / "plain" / "data";
    ProgramStage on;
    platform::Storage storage(data.string());
    Program::storage = &storage;
    Program::requestedLevel = c.requestedLevel;
    Program::progressWritable = c.keepsProgress;
    Program program(&on.root, &on.surface);
    if (c.told.empty()) {
      // The message after << is evaluated only when the check fails, so front() is not called on
      // an empty list.
      EXPECT_TRUE(program.Notices().empty()) << program.Notices().front();
    } else {
      ASSERT_EQ(program.Notices().size(), 1u);
      EXPECT_NE(program.Notices().front().find(c.told), std::string::npos) << program.Notices().front();
    }
  }
}

TEST_F(ProgramTest, AWriteThatFailsInPlayIsToldOnceAndPlayGoesOn)
{
  ProgramStage on;
  platform::Storage storage(dir.string());
  Program::storage = &storage;
  Program program(&on.root, &on.surface);
  // The folder could be written at the start, so the notice below can come only from a failed
  // save.
  ASSERT_TRUE(program.Notices().empty());
  // The folder goes away and a file takes its name: no write can work now.
  fs::remove_all(dir);
  std::ofstream(dir.string()) << "not a folder";
  Program::SaveLevel(2);
  Program::SaveLevel(3);
  EXPECT_EQ(Program::currentLevel, 3) << "the progress in memory goes on";
  ASSERT_NE(on.root.Notice(), nullptr);
  const auto* text = static_cast<display::Container*>(on.root.Notice())->Child<display::TextField>("text");
  ASSERT_NE(text, nullptr);
  EXPECT_NE(text->Text().find("can't be saved"), std::string::npos);
  // Turns milliseconds into clock ticks at 30 a second, with two more to be surely past the end.
  // Had the second failed save queued a notice as well, it would now be showing.
  on.clock.Advance(static_cast<std::int64_t>(Quillet::NOTICE_MS * 30 / 1000) + 2);
  on.scheduler.RunDue();
  EXPECT_EQ(on.root.Notice(), nullptr) << "said once, not once per write";
  fs::remove(dir);
}

TEST(QuilletTest, NoticesTakeTheirTurnsAboveTheScreenAndGoWhenClickedOrInTime)
{
  // These tests don't use the fixture, so the shared state is reset by hand at both ends.
  platform::SharedState::Reset();
  platform::FixedClock clock;
  platform::Scheduler scheduler{clock};
  platform::Scheduler::SetMain(&scheduler);
  display::Stage stage(630, 420);
  auto root = std::make_shared<Quillet>(630, 420);
  stage.AddChild(root);
  // Gives the text of the notice on show, or an empty string when there is none.
  auto said = [&root] {
    auto* notice = static_cast<display::Container*>(root->Notice());
    return notice ? notice->Child<display::TextField>("text")->Text() : std::string();
  };
  root->ShowNotice("first");
  root->ShowNotice("first");
  root->ShowNotice("second");
  EXPECT_EQ(said(), "first");
  // A screen shown meanwhile goes below it.
  root->showScreen([] { return std::make_shared<display::Container>(); });
  // A higher child index is drawn later, so the notice stays on top of a screen added after it.
  EXPECT_LT(root->ChildIndex(root->screen()), root->ChildIndex(root->Notice()));
  const display::Rect r = root->Notice()->GetBounds(nullptr);
  // Down and up on the same spot, the middle of the notice, make a click.
  stage.PointerMove({r.x + r.width / 2, r.y + r.height / 2});
  stage.PointerDown({r.x + r.width / 2, r.y + r.height / 2});
  stage.PointerUp({r.x + r.width / 2, r.y + r.height / 2});
  EXPECT_EQ(said(), "second") << "a click dismisses it; the one said twice is said once";
  // The clock has stood still until now, so the first notice went by the click alone and the
  // second goes by time alone.
  clock.Advance(static_cast<std::int64_t>(Quillet::NOTICE_MS * 30 / 1000) + 2);
  scheduler.RunDue();
  EXPECT_EQ(said(), "");
  stage.RemoveChildren();
  platform::SharedState::Reset();
}

TEST(QuilletTest, StretchesTheDesignAreaWithTwoIndependentFactors)
{
  // The design area is 630 by 420, so the factors are 1260 / 630 = 2 across and 630 / 420 = 1.5
  // down; the shape is not kept.
  Quillet root(1260, 630);
  EXPECT_DOUBLE_EQ(root.scaleX, 2);
  EXPECT_DOUBLE_EQ(root.scaleY, 1.5);
}

} // namespace
