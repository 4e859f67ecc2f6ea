#include "play/Game.h"

#include "Levels/LevelRegistry.h"
#include "Types/GeomType.h"
#include "Types/LevelStatus.h"
#include "Types/Materials.h"
#include "artwork/PlayerArt.h"
#include "display/Shape.h"
#include "display/Stage.h"
#include "display/TextField.h"
#include "display/ViewArea.h"
#include "engine/Level.h"
#include "engine/LevelError.h"
#include "GameObjects/Player.h"
#include "platform/Clock.h"
#include "platform/KeyCodes.h"
#include "platform/Log.h"
#include "platform/Replay.h"
#include "platform/Scheduler.h"
#include "platform/SharedState.h"
#include "platform/StorageRecord.h"
#include "play/Background.h"
#include "play/BestRun.h"
#include "play/HudTime.h"
#include "platform/Input.h"
#include "play/Rocker.h"
#include "play/SoundCaptions.h"
#include "services/AppConfig.h"
#include "services/ServicesState.h"
#include "services/Tovik.h"
#include "play/Progress.h"
#include "Types/SoundID.h"
#include "sound/SoundManager.h"
#include "support/RecordingBackend.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace {

// The smallest playable level: a frame, a floor and the ball on it.
class TinyLevel final : public Level {
public:
  explicit TinyLevel(int number) : Level(number, Artwork()) {}

  // Static because it is called for the base constructor's argument, before the object exists. The
  // frame is 1260 wide, twice the 630 of the stage, so the view has room to scroll; the window
  // test further down computes its shifts from these bounds.
  static display::ClipPtr Artwork()
  {
    auto g = std::make_shared<display::Clip>();
    auto frame = std::make_shared<display::Shape>();
    frame->name = "levelFrame";
    frame->graphics.BeginFill(0);
    frame->graphics.DrawRect(0, 0, 1260, 420);
    frame->graphics.EndFill();
    g->AddChild(frame);
    auto ball = artwork::MakePlayerBall();
    ball->x = 700;
    ball->y = 300;
    g->AddChild(ball);
    return g;
  }

protected:
  void init() override
  {
    // The base set-up runs first and the floor is added to what it has built. The floor's top edge
    // lies at y 313.65, which is 13.65 below the ball's centre at y 300.
    Level::init();
    const engine::Polygon floor{{0, 0}, {1260, 0}, {1260, 40}, {0, 40}};
    CreateBody2({0, 313.65}, 0, b2_staticBody, Materials::GROUND, GeomType::POLYGON, engine::PolygonList{floor});
  }
};

// Owns what the static hooks point at, so these pointers are valid only while a test runs. A test
// reaches the current game through `game` or through the reference that Open returns.
class GameTest : public ::testing::Test {
protected:
  void SetUp() override
  {
    // The reset comes before the hooks are installed below. Scores, progress and the star list are
    // static, so without it a test would start with what the one before left.
    platform::SharedState::Reset();
    platform::Scheduler::SetMain(&scheduler);
    // The tiny levels keep the rules their numbers' level classes state (backdrop, music).
    std::array<Scenery, 21> scenery{};
    // Gathered while the real registrations still stand, since ResetForTests follows. The array
    // has 21 places so that levels 1 to 20 index it directly; place 0 is not used.
    for (int n = 1; n <= 20; ++n)
      scenery[n] = Background::SceneryOf(n);
    LevelRegistry::ResetForTests();
    for (int n = 1; n <= 20; ++n)
      LevelRegistry::Register(
        n, [this, n, s = scenery[n]] {
          // Counting here lets a test tell a newly made level from the old one put back: a restart
          // must raise the count by exactly one.
          ++levelsMade;
          auto level = std::make_unique<TinyLevel>(n);
          level->scenery = s;
          return level;
        }, [this] { ++seriesResets; });
    // The test's name is part of the path, so two tests do not share a save. Leftovers of an
    // earlier run are removed before the directory is made.
    dir = std::filesystem::temp_directory_path() /
          ("quillet-game-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    save = std::make_unique<platform::StorageRecord>("Quillet", dir.string());
    Progress::levelSave = save.get();
    Input::current = &input;
    SoundManager::current = &sound;
    rocker = std::make_unique<Rocker>(&stage, 630, 420);
    // Hidden at first, so that a visible rocker after opening proves that the play screen showed
    // it.
    rocker->SetVisible(false);
    Rocker::current = rocker.get();
    Game::levelSelectorScreen = [] { return Named("selector"); };
    Game::gameFinishScreen = [] { return Named("finish"); };
    // The break does not end by itself. Its continuation is kept here, and a test ends the break
    // by calling breaks[0]().
    Game::adBreak = [this](std::function<void()> done) { breaks.push_back(std::move(done)); };
    // The screen is made only to read its name. Nothing replaces the game on the stage, so a test
    // can still inspect the game after it has left.
    Game::showScreen = [this](const Game::ScreenFactory& make) { shown.push_back(make()->name); };
  }

  void TearDown() override
  {
    // The game leaves the stage and is released before the rocker is destroyed, because the play
    // screen shows and hides that rocker.
    if (game)
      game->RemoveFromParent();
    game.reset();
    rocker.reset();
    platform::SharedState::Reset();
    std::filesystem::remove_all(dir);
  }

  static display::DisplayPtr Named(const char* name)
  {
    auto c = std::make_shared<display::Container>();
    c->name = name;
    return c;
  }

  // Shows the play screen at `level`, as the level selector does.
  Game& Open(int level)
  {
    // Set before the constructor runs, as a new game takes its level from this static. The level
    // itself is built once the game is on the stage. Any game opened earlier is released first, so
    // references from a previous Open no longer hold.
    Game::startLevel = level;
    if (game)
      game->RemoveFromParent();
    game.reset();
    game = std::make_shared<Game>();
    stage.AddChild(game);
    // Drops the sounds made by opening, so that the counts in a test start from zero.
    sounds.clear();
    return *game;
  }

  // One step of a thirtieth of a second. Due delays run before the stage's frame, so a delay that
  // ends on this tick already affects the frame: a break that begins here stops the level from
  // stepping once more.
  void Frame()
  {
    clock.Tick();
    scheduler.RunDue();
    stage.RunFrame();
  }
  void Frames(int n)
  {
    for (int i = 0; i < n; ++i)
      Frame();
  }
  // Wins the current level and lets the 1500 ms pass.
  void WinLevel()
  {
    // At 30 frames a second 1500 ms is 45 frames; the 46th makes sure that the delay has run out.
    game->level->Win();
    Frames(46);
  }
  // Loses the level and runs past the shorter delay after a loss. The level still plays for 21 of
  // these frames, and the break begins on the 22nd, before the stage's frame.
  void LoseLevel()
  {
    game->level->Lose();
    Frames(22);
  }

  // Gives null both when the display has no child of that name and when the child is of another
  // type.
  template <class T> T* Hud(const char* name) const { return dynamic_cast<T*>(game->hud->ChildByName(name)); }
  display::DisplayObject* Hud(const char* name) const { return game->hud->ChildByName(name); }
  display::Container* Overlay() const { return Hud<display::Container>("pauseShow"); }
  std::string ScoreShown() const { return Hud<display::TextField>("scoreText")->Text(); }
  // Compares by content, since the list holds strings and the sound ids are character pointers.
  int Count(const char* id) const { return static_cast<int>(std::count(sounds.begin(), sounds.end(), id)); }
  // Sends the event straight to the element, past the stage's search for what lies under the
  // pointer. It therefore works without a pointer position; tests of hover and press use At with
  // the stage's pointer calls instead.
  void Click(const char* name) { Hud(name)->Dispatch(display::Event{display::EventType::Click, Hud(name), Hud(name), {}}); }
  // The stage point at the centre of a display element, for pointer input routed by the stage.
  display::Point At(const display::DisplayObject& e) const { return e.LocalToGlobal({0, 0}); }
  std::string Look(const char* name) const
  {
    const auto* button = Hud<display::Clip>(name);
    return button ? button->CurrentLabel() : "(not a clip)";
  }

  // The clock is declared before the scheduler, which is built from it.
  platform::FixedClock clock;
  platform::Scheduler scheduler{clock};
  display::Stage stage{630, 420};
  Input input;
  // Must be declared before `sound`, whose backend writes into this list: members are destroyed in
  // reverse order, so the list outlives its writer.
  std::vector<std::string> sounds;
  SoundManager sound{std::make_unique<testsupport::RecordingBackend>(&sounds)};
  std::filesystem::path dir;
  std::unique_ptr<platform::StorageRecord> save;
  std::unique_ptr<Rocker> rocker;
  std::shared_ptr<Game> game;
  std::vector<std::function<void()>> breaks;
  std::vector<std::string> shown;
  int seriesResets = 0;
  int levelsMade = 0;
};

TEST_F(GameTest, OpeningShowsTheLevelUnderTheDisplay)
{
  Progress::currentLevel = 1;
  Game& g = Open(4);
  EXPECT_EQ(Game::current, &g);
  ASSERT_TRUE(g.level);
  EXPECT_EQ(g.level->number, 4);
  EXPECT_TRUE(g.level->Built());
  // Index 0 is the rearmost child: backdrop, then the level's layer, then the heads-up display
  // above both.
  EXPECT_EQ(g.ChildIndex(g.background->graphic.get()), 0);
  // The level's layer lies between them, holding the level's artwork.
  EXPECT_EQ(g.ChildIndex(g.LevelView()), 1);
  EXPECT_EQ(g.level->graphic->Parent(), g.LevelView());
  EXPECT_GT(g.ChildIndex(g.hud.get()), 1);
  EXPECT_FALSE(Overlay()->visible);
  EXPECT_TRUE(rocker->Visible());
  EXPECT_EQ(ScoreShown(), "0000");
  EXPECT_EQ(Hud<display::Clip>("soundButton")->CurrentFrame(), 1);
}

TEST_F(GameTest, TheGameMusicPlaysExceptOnLevel20)
{
  Game::startLevel = 3;
  // The game is not put on a stage here; constructing it is enough to start the music.
  auto first = std::make_shared<Game>();
  EXPECT_EQ(sound.Loop(), SoundID::LOOP_GAME);
  first.reset();
  // The loop started for level 3 has to be stopped by hand. Otherwise it would still be reported
  // after level 20 is opened, and the check could not tell that no music was started.
  sound.StopLoop();
  Game::startLevel = 20;
  auto last = std::make_shared<Game>();
  EXPECT_TRUE(sound.Loop().empty());
}

TEST_F(GameTest, WinningWithMorePointsKeepsThemAndMovesOn)
{
  // Scores are stored from index 0, so index 4 is level 5. The stored best of 80 is below the 120
  // earned here, so it must be replaced.
  Game::score[4] = 80;
  Progress::currentLevel = 5;
  Game& g = Open(5);
  g.ChangeScore(120);
  Level* won = g.level.get();
  WinLevel();
  EXPECT_EQ(Game::score[4], 120);
  EXPECT_GE(Progress::currentLevel, 6);
  // Checked before the break is ended: the score is already saved by then, so closing the
  // application during the break loses nothing.
  EXPECT_EQ(save->Get("score")[4], 120);
  ASSERT_EQ(breaks.size(), 1u);
  // The old level stays, frozen, until the break ends.
  EXPECT_EQ(g.level.get(), won);
  EXPECT_TRUE(g.pause);
  EXPECT_FALSE(Overlay()->visible);
  breaks[0]();
  EXPECT_FALSE(g.pause);
  EXPECT_EQ(g.levelId, 6);
  EXPECT_EQ(g.level->number, 6);
  // A win ends the series: points, stars and checkpoint start afresh with the next level. After a
  // loss the same three are kept.
  EXPECT_EQ(Level::score, 0);
  EXPECT_TRUE(Level::takenStars.empty());
  EXPECT_EQ(Level::checkPoint, 0);
  EXPECT_GE(seriesResets, 1);
}

TEST_F(GameTest, AWinShowsItsBannerUntilTheNextLevelStarts)
{
  Progress::currentLevel = 5;
  Game& g = Open(5);
  g.ChangeScore(30);
  Frame();
  EXPECT_EQ(g.WinBanner(), nullptr);
  g.level->Win();
  Frame();
  ASSERT_NE(g.WinBanner(), nullptr) << "the win delay has a moment of its own";
  EXPECT_EQ(g.WinBanner()->Parent(), &g);
  EXPECT_LT(g.ChildIndex(g.WinBanner()), g.ChildIndex(g.hud.get())) << "under the buttons";
  // Together with the single frame above this makes 46 after the win, enough for the delay to end
  // and the break to be offered.
  Frames(45);
  ASSERT_EQ(breaks.size(), 1u);
  EXPECT_NE(g.WinBanner(), nullptr) << "it stays through the break";
  breaks[0]();
  EXPECT_EQ(g.WinBanner(), nullptr);
  EXPECT_EQ(g.levelId, 6);
}

TEST_F(GameTest, TheBannerCountsTheStarsAndPointsTakenDuringTheWinDelay)
{
  Progress::currentLevel = 5;
  Game& g = Open(5);
  g.ChangeScore(30);
  Level::takenStars.push_back("silverStar1");
  g.level->Win();
  Frame();
  ASSERT_NE(g.WinBanner(), nullptr);
  // Kept only to compare addresses later. An update must change the texts in place, since a new
  // banner would play its entrance again.
  const display::DisplayObject* banner = g.WinBanner();
  // Looks the banner up anew on each call, so it reads the texts as they are now. The name hides
  // the fixture's list of screens within this test.
  auto shown = [&](const char* name) {
    const auto* ribbon = dynamic_cast<const display::Container*>(g.WinBanner())->Child<display::Container>("ribbon");
    const auto* text = ribbon ? ribbon->Child<display::TextField>(name) : nullptr;
    return text ? text->Text() : std::string("(none)");
  };
  // The tiny level has no stars of its own, yet the total reads 1: the total shown rises with the
  // number taken, so it does not fall below it.
  EXPECT_EQ(shown("starCount"), "1 / 1");
  EXPECT_EQ(shown("scoreLine"), "score 0030");
  // The ball rolls on through the delay and takes another star.
  Level::takenStars.push_back("silverStar2");
  g.ChangeScore(10);
  Frames(3);
  EXPECT_EQ(g.WinBanner(), banner) << "the same banner, its grow-in not begun again";
  EXPECT_EQ(shown("starCount"), "2 / 2");
  EXPECT_EQ(shown("scoreLine"), "score 0040");
  EXPECT_EQ(ScoreShown(), "0040");
}

TEST_F(GameTest, TheHudShowsTheLevelsStarsTaken)
{
  Open(3);
  Frame();
  ASSERT_NE(Hud<display::TextField>("starsText"), nullptr);
  EXPECT_EQ(Hud<display::TextField>("starsText")->Text(), "0/0");
  Level::takenStars.push_back("silverStar1");
  // The star is pushed straight into the static list, so the text changes only when the next frame
  // compares it.
  Frame();
  EXPECT_EQ(Hud<display::TextField>("starsText")->Text(), "1/1");
}

TEST_F(GameTest, WinningWithFewerPointsKeepsTheBestAndStillSaves)
{
  // Index 1 is level 2. The 50 points earned below are fewer than this best, so 200 must stay.
  Game::score[1] = 200;
  Game& g = Open(2);
  g.ChangeScore(50);
  WinLevel();
  EXPECT_EQ(Game::score[1], 200);
  ASSERT_TRUE(save->Get("score").is_array());
  // The whole table of 20 levels is saved, not just the entry of the level that was won.
  EXPECT_EQ(save->Get("score").size(), 20u);
  EXPECT_EQ(save->Get("score")[1], 200);
}

TEST_F(GameTest, ALossStartsTheSameLevelAgainAndTheSeriesGoesOn)
{
  Game& g = Open(7);
  g.ChangeScore(30);
  Level::takenStars = {"silverStar1", "silverStar2", "goldStar1"};
  Level::checkPoint = 2;
  const int made = levelsMade;
  // Goes through the ball's death instead of calling Lose, so the path from the death to the loss
  // is covered as well.
  g.level->player->Kill();
  Frames(22);
  ASSERT_EQ(breaks.size(), 1u);
  breaks[0]();
  // The count shows that a new level object was made for the next attempt, while the static score,
  // stars and checkpoint carried over to it.
  EXPECT_EQ(levelsMade, made + 1);
  EXPECT_EQ(g.levelId, 7);
  EXPECT_EQ(Level::score, 30);
  EXPECT_EQ(Level::takenStars.size(), 3u);
  EXPECT_EQ(Level::checkPoint, 2);
  EXPECT_EQ(ScoreShown(), "0030");
  EXPECT_EQ(seriesResets, 0);
}

TEST_F(GameTest, OnlineTheFirstLevelsPlayOnWithoutABreak)
{
  // Being online is what allows the first levels to go without a break; the next test leaves this
  // answer out.
  services::AppConfig::SetAnswer(R"({"status":"online"})");
  struct Case { int level; bool win; bool offered; };
  // The cases lie on both sides of two limits: a win is followed by a break from level 3, a loss
  // from level 4. Level 3 therefore appears twice, with a different result for the win and for the
  // loss.
  const Case cases[] = {{1, true, false}, {2, true, false}, {3, true, true}, {1, false, false},
                        {3, false, false}, {4, false, true}, {12, true, true}};
  for (const Case& c : cases) {
    breaks.clear();
    Game& g = Open(c.level);
    if (c.win)
      WinLevel();
    else
      LoseLevel();
    EXPECT_EQ(breaks.size(), c.offered ? 1u : 0u) << c.level << (c.win ? " won" : " lost");
    // Holds with a break too: the number has already moved on when the break is offered, while the
    // new level waits for the break's end. Winning level 3 gives 4 here with the game still
    // paused.
    EXPECT_EQ(g.levelId, c.level + (c.win ? 1 : 0));
    EXPECT_EQ(g.pause, c.offered);
  }
}

TEST_F(GameTest, OfflineEveryLevelHasABreak)
{
  // No answer was set for the service, which counts as offline, so even level 1 has a break.
  Open(1);
  WinLevel();
  EXPECT_EQ(breaks.size(), 1u);
}

TEST_F(GameTest, WinningLevel20ShowsTheFinale)
{
  Game& g = Open(20);
  WinLevel();
  // One past the last level, which marks the whole game as finished.
  EXPECT_EQ(Progress::currentLevel, 21);
  EXPECT_TRUE(breaks.empty());
  EXPECT_TRUE(shown.empty());
  // Leaving takes 200 ms, which is 6 frames; the seventh makes sure it is over.
  Frames(7);
  EXPECT_EQ(shown, std::vector<std::string>{"finish"});
  EXPECT_EQ(Game::current, nullptr);
  EXPECT_FALSE(rocker->Visible());
  EXPECT_FALSE(g.level);
}

TEST_F(GameTest, TheMenuButtonLeavesAfter200msFrozen)
{
  Game& g = Open(6);
  g.ChangeScore(10);
  Click("menuButton");
  EXPECT_EQ(Count(SoundID::FX_CLICK), 1);
  // The points of the unfinished series are dropped at the click, not when the screen changes.
  EXPECT_EQ(Level::score, 0);
  EXPECT_GE(Progress::currentLevel, 6);
  // The position is taken before a key is held down. If the level still stepped, the ball would
  // have input to act on and its x would differ.
  const b2Vec2 at = g.level->player->body->GetPosition();
  input.keyCodePress(39);
  Frames(5);
  // No more frames run on the level while it waits to go.
  EXPECT_EQ(g.level->player->body->GetPosition().x, at.x);
  EXPECT_TRUE(shown.empty());
  // Five frames are still short of the 200 ms; these two bring the total to seven.
  Frames(2);
  EXPECT_EQ(shown, std::vector<std::string>{"selector"});
  EXPECT_EQ(Game::current, nullptr);
}

TEST_F(GameTest, LeavingDuringABreakDropsTheBreak)
{
  Game& g = Open(8);
  LoseLevel();
  ASSERT_EQ(breaks.size(), 1u);
  Click("menuButton");
  Frames(7);
  breaks[0](); // the advertisement closes after the screen has gone
  // The late callback must neither start a level in a game that has left nor ask for a second
  // screen.
  EXPECT_FALSE(g.level);
  EXPECT_EQ(shown.size(), 1u);
}

TEST_F(GameTest, PauseShowsTheOverlayAndItsText)
{
  Game& g = Open(7);
  input.keyCodePress(80);
  // The key press is noticed during a frame, so nothing has changed until this runs.
  Frame();
  EXPECT_TRUE(g.pause);
  EXPECT_TRUE(Overlay()->visible);
  EXPECT_EQ(Overlay()->Child<display::TextField>("pauseText")->Text(), "Paused 07/20");
  EXPECT_FALSE(Hud("pauseButton")->visible);
  EXPECT_TRUE(Hud("startButton")->visible);
  EXPECT_EQ(Count(SoundID::FX_PAUSE), 1);
  EXPECT_EQ(Game::PauseText(12), "Paused 12/20");
  // While paused the level stands still.
  const b2Vec2 at = g.level->player->body->GetPosition();
  const double sun = g.background->sun->rotation;
  input.keyCodeRelease(80);
  input.keyCodePress(39);
  Frames(5);
  EXPECT_EQ(g.level->player->body->GetPosition().x, at.x);
  EXPECT_EQ(g.background->sun->rotation, sun);
  Click("startButton");
  EXPECT_FALSE(g.pause);
  EXPECT_FALSE(Overlay()->visible);
  EXPECT_EQ(Count(SoundID::FX_UNPAUSE), 1);
  // The pause came from a key and makes no click; the single click belongs to the start button.
  EXPECT_EQ(Count(SoundID::FX_CLICK), 1);
}

TEST_F(GameTest, KeysActOncePerPress)
{
  Game& g = Open(5);
  // R: held down restarts once; pressed again restarts again.
  const int made = levelsMade;
  // Keys are compared from frame to frame, so only the change from up to down acts. The three
  // further frames with the key held must not make another level.
  input.keyCodePress(82);
  Frame();
  EXPECT_EQ(levelsMade, made + 1);
  Frames(3);
  EXPECT_EQ(levelsMade, made + 1);
  input.keyCodeRelease(82);
  // This frame lets the game see the key up. A release and a press between two frames would look
  // like a key held all along.
  Frame();
  input.keyCodePress(82);
  Frame();
  EXPECT_EQ(levelsMade, made + 2);
  input.keyCodeRelease(82);
  Frame();

  // P pauses once per press, and works while paused; R does nothing while paused.
  input.keyCodePress(80);
  Frames(3);
  EXPECT_TRUE(g.pause);
  input.keyCodePress(82);
  Frames(2);
  EXPECT_EQ(levelsMade, made + 2);
  input.keyCodeRelease(82);
  input.keyCodeRelease(80);
  Frame();
  input.keyCodePress(80);
  Frame();
  EXPECT_FALSE(g.pause);
  input.keyCodeRelease(80);

  // M switches the sound once per press, also while paused.
  auto* soundButton = Hud<display::Clip>("soundButton");
  input.keyCodePress(77);
  Frames(3);
  EXPECT_FALSE(sound.ON());
  EXPECT_EQ(soundButton->CurrentFrame(), 6);
  input.keyCodeRelease(77);
  // Pause is a switch: it pauses a running game and resumes a paused one. The game is running
  // here, so this call pauses it.
  g.Pause();
  Frame();
  input.keyCodePress(77);
  Frame();
  EXPECT_TRUE(sound.ON());
  // Frames 1 to 3 of the button stand for sound on and 4 to 6 for sound off, in the order up,
  // over, down. The key shows the down picture, hence 6 after switching off and 3 after switching
  // on.
  EXPECT_EQ(soundButton->CurrentFrame(), 3);
  EXPECT_EQ(sound.Loop(), SoundID::LOOP_GAME);
}

TEST_F(GameTest, ResetWhilePausedResumesWithThePauseButton)
{
  Game& g = Open(9);
  g.Pause();
  // Removes the sound of pausing. The last check then shows that a reset plays the click alone,
  // with no sound of resuming.
  sounds.clear();
  const int made = levelsMade;
  Click("resetButton");
  EXPECT_FALSE(g.pause);
  EXPECT_FALSE(Overlay()->visible);
  EXPECT_TRUE(Hud("pauseButton")->visible);
  EXPECT_FALSE(Hud("startButton")->visible);
  EXPECT_EQ(levelsMade, made + 1);
  EXPECT_EQ(sounds, std::vector<std::string>{SoundID::FX_CLICK});
}

TEST_F(GameTest, TheSoundButtonFollowsThePointerAndTheSwitch)
{
  Open(1);
  auto* b = Hud<display::Clip>("soundButton");
  // The events go straight to the button, so the pictures are tested apart from the pointer's
  // position.
  auto send = [&](display::EventType type) { b->Dispatch(display::Event{type, b, b, {}}); };
  send(display::EventType::PointerOver);
  EXPECT_EQ(b->CurrentFrame(), 2);
  send(display::EventType::PointerDown);
  EXPECT_EQ(b->CurrentFrame(), 3);
  send(display::EventType::Click);
  EXPECT_FALSE(sound.ON());
  // The click turns the sound off while the pointer is still over the button: the over picture
  // moves from 2 to 5. Leaving gives 4, and the next click returns to 2.
  EXPECT_EQ(b->CurrentFrame(), 5);
  send(display::EventType::PointerOut);
  EXPECT_EQ(b->CurrentFrame(), 4);
  send(display::EventType::Click);
  EXPECT_TRUE(sound.ON());
  EXPECT_EQ(b->CurrentFrame(), 2);
  EXPECT_EQ(sound.Loop(), SoundID::LOOP_GAME);
  EXPECT_EQ(Count(SoundID::FX_CLICK), 1);
}

TEST_F(GameTest, TheResetButtonShowsOverAndPressedAndAClickStillRestarts)
{
  Open(4);
  Frame();
  const display::Point at = At(*Hud("resetButton"));
  const int made = levelsMade;
  EXPECT_EQ(Look("resetButton"), "up");
  stage.PointerMove(at);
  EXPECT_EQ(Look("resetButton"), "over");
  stage.PointerDown(at);
  EXPECT_EQ(Look("resetButton"), "down");
  // Pressing alone does nothing; the restart waits until the pointer is released over the button.
  EXPECT_EQ(levelsMade, made);
  stage.PointerUp(at);
  EXPECT_EQ(levelsMade, made + 1);
  EXPECT_EQ(Count(SoundID::FX_CLICK), 1);
  // The restart replaces the level but not the display, so the button still knows that the pointer
  // rests on it.
  EXPECT_EQ(Look("resetButton"), "over");
  // Pressed, then dragged off: the button lets go and nothing restarts.
  stage.PointerDown(at);
  stage.PointerMove({300, 300});
  EXPECT_EQ(Look("resetButton"), "up");
  stage.PointerUp({300, 300});
  EXPECT_EQ(levelsMade, made + 1);
}

TEST_F(GameTest, MoreGamesIsNotShownWhereItHasNowhereToGo)
{
  services::ServicesState::Reset(); // a desktop: no store page of the maker's games
  Game& g = Open(3);
  g.Pause();
  Frame();
  auto* more = dynamic_cast<display::Clip*>(g.moreButton);
  ASSERT_NE(more, nullptr);
  EXPECT_FALSE(more->visible);
  // Moving over the place of the hidden button must not light it: an invisible button takes no
  // pointer.
  stage.PointerMove(At(*more));
  EXPECT_EQ(more->CurrentLabel(), "up");
}

TEST_F(GameTest, ThePauseOverlayResumesRestartsOpensTheOptionsAndLeaves)
{
  int optionsOpened = 0;
  Game::openOptions = [&] { ++optionsOpened; };
  // The pointer goes through the stage, so an element covering the button would make the press
  // fail. A failed assertion in here leaves only this function; the test goes on.
  auto press = [this](const char* name) {
    display::DisplayObject* b = Overlay()->ChildByName(name);
    ASSERT_NE(b, nullptr) << name;
    ASSERT_TRUE(b->visible) << name;
    stage.PointerMove(At(*b));
    stage.PointerDown(At(*b));
    stage.PointerUp(At(*b));
  };
  Game& g = Open(3);
  g.Pause();
  press("resumeButton");
  EXPECT_FALSE(g.pause);
  EXPECT_FALSE(Overlay()->visible);

  // Needed again because resuming ended the pause, as the restart below also does.
  g.Pause();
  const int made = levelsMade;
  press("restartButton");
  EXPECT_FALSE(g.pause);
  EXPECT_EQ(levelsMade, made + 1);

  g.Pause();
  press("optionsButton");
  EXPECT_EQ(optionsOpened, 1);
  EXPECT_TRUE(g.pause) << "the options open over the pause";

  press("levelsButton");
  Frames(8);
  EXPECT_EQ(shown, std::vector<std::string>{"selector"});
}

TEST_F(GameTest, WhilePausedTheButtonRowStaysInReachAboveTheOverlay)
{
  // With an iOS device the button for more games has somewhere to lead, so it is visible, unlike
  // on the desktop in the test above.
  services::Device phone;
  phone.platformDescription = "iOS 17.2";
  services::Tovik::SetDevice(phone);
  Game& g = Open(3);
  g.Pause();
  Frame();
  auto* more = dynamic_cast<display::Clip*>(g.moreButton);
  ASSERT_NE(more, nullptr);
  stage.PointerMove(At(*more));
  EXPECT_EQ(more->CurrentLabel(), "over");
  stage.PointerMove({300, 380});
  EXPECT_EQ(more->CurrentLabel(), "up");
  services::ServicesState::Reset();

  // The resume button sits where the pause button was, so the pointer is already over it.
  const display::Point at = At(*Hud("startButton"));
  stage.PointerMove(at);
  EXPECT_EQ(Look("startButton"), "over");
  stage.PointerDown(at);
  EXPECT_EQ(Look("startButton"), "down");
  stage.PointerUp(at);
  EXPECT_FALSE(g.pause);
  EXPECT_FALSE(Overlay()->visible);
  // The pointer has not moved, yet the button under it has changed. The frame works out anew what
  // lies beneath the pointer: the hidden start button goes back to up, and the pause button takes
  // over.
  Frame();
  EXPECT_EQ(Look("startButton"), "up");
  EXPECT_EQ(Look("pauseButton"), "over");
}

TEST_F(GameTest, AWindowOfAnotherShapeShowsMoreOfTheLevelWithinItsFrame)
{
  // The level's frame is 1260 x 420 at (0, 0); `camera` is where the level put its artwork.
  struct Case {
    display::Rect area;
    display::Point camera;
    display::Point shift;
  };
  // Worked example for the third case: the camera at -630 puts the frame's right edge at 630,
  // while the window ends at -245 + 1120 = 875, so the shift is 245. In the fifth, the window's
  // middle is 315 and the frame's is -385 + 630 = 245, which gives 70. In the last, the window's
  // bottom is 525 and the frame's 420, which gives 105.
  const std::vector<Case> cases = {
    {{0, 0, 630, 420}, {0, 0}, {0, 0}},             // the design area: nothing moves
    {{-245, 0, 1120, 420}, {0, 0}, {-245, 0}},      // at the level's start: its left edge at the window's
    {{-245, 0, 1120, 420}, {-630, 0}, {245, 0}},    // at its end: the right edge at the window's
    {{-245, 0, 1120, 420}, {-385, 0}, {0, 0}},      // in between: the camera's view, wider
    {{-400, 0, 1430, 420}, {-385, 0}, {70, 0}},     // a frame narrower than the view stands in its middle
    {{0, -105, 630, 630}, {-385, 0}, {0, 105}},     // taller: the frame's bottom at the window's
  };
  Game& g = Open(3);
  for (const Case& c : cases) {
    display::ViewArea::Set(c.area);
    // Written directly and followed by PlaceView without a frame, so the level's own camera cannot
    // move the artwork in between.
    g.level->graphic->x = c.camera.x;
    g.level->graphic->y = c.camera.y;
    g.PlaceView();
    EXPECT_DOUBLE_EQ(g.LevelView()->x, c.shift.x) << c.area.width << "x" << c.area.height << " at " << c.camera.x;
    EXPECT_DOUBLE_EQ(g.LevelView()->y, c.shift.y) << c.area.width << "x" << c.area.height << " at " << c.camera.x;
  }
  // The heads-up display keeps to the window's corners.
  display::ViewArea::Set({-245, -20, 1120, 460});
  g.PlaceView();
  // The window ends at 875, which is 245 beyond the design width of 630, and begins 20 above it.
  // What sits at the right moves by +245, what sits at the left by -245, and the top row by -20.
  EXPECT_DOUBLE_EQ(Hud("pauseButton")->x, 600 + 245);
  EXPECT_DOUBLE_EQ(Hud("pauseButton")->y, 24 - 20);
  EXPECT_DOUBLE_EQ(Hud("scoreText")->x, 40 - 245);
  EXPECT_DOUBLE_EQ(Overlay()->x, 0) << "the pause overlay stays in the middle";
}

TEST_F(GameTest, TheScoreDisplayAddsTheOtherLevelsBest)
{
  Game& g = Open(1);
  EXPECT_EQ(ScoreShown(), "0000");
  g.ChangeScore(10);
  EXPECT_EQ(ScoreShown(), "0010");
  // The points of a series are static and would otherwise carry over into the game opened next.
  Level::ResetSeries();

  Game::score[0] = 100;
  // The level being played counts with its current points, not with its stored best: 100 for level
  // 1 plus 30 now is 130, and the 50 is left out.
  Game::score[1] = 50;
  Game& second = Open(2);
  second.ChangeScore(30);
  EXPECT_EQ(second.TotalScore(), 130);
  EXPECT_EQ(ScoreShown(), "0130");
  EXPECT_EQ(Game::ScoreText(60), "0060");
  // Four digits are the least width, not a limit; a longer number is shown in full.
  EXPECT_EQ(Game::ScoreText(12345), "12345");
}

TEST_F(GameTest, BackdropsByLevel)
{
  struct Case { int level; const char* symbol; bool net; bool front; };
  const Case cases[] = {{1, "aBackground_1", false, true}, {3, "aBackground_1", false, false},
                        {10, "aBackground_2", false, true}, {16, "aBackground_1", true, true},
                        {19, "aBackground_3", false, true}};
  for (const Case& c : cases) {
    // Made directly from the level's number to check the parts, while the game below shows whether
    // the net is added in play.
    Background b(c.level);
    EXPECT_EQ(b.graphic->name, c.symbol) << c.level;
    EXPECT_EQ(b.front != nullptr, c.front) << c.level;
    ASSERT_NE(b.sun, nullptr);
    Game& g = Open(c.level);
    EXPECT_EQ(g.background->graphic->ChildByName("aNet") != nullptr, c.net) << c.level;
  }
}

TEST_F(GameTest, TheNearLayerScrollsAtHalfSpeedAndTheSunTurns)
{
  auto view = std::make_shared<display::Container>();
  view->x = -400;
  view->y = 60;
  Background sunny(1);
  sunny.Update(view.get());
  EXPECT_EQ(sunny.front->x, -200);
  EXPECT_EQ(sunny.front->y, 30);
  // With the call above this makes 30 updates; at half a degree for each the sun stands at 15. The
  // tolerance absorbs the rounding of the sum.
  for (int i = 0; i < 29; ++i)
    sunny.Update(view.get());
  EXPECT_NEAR(sunny.sun->rotation, 15, 1e-9);

  Background still3(3), dusk(19);
  const double x3 = still3.graphic->ChildByName("frontMC")->x;
  still3.Update(view.get());
  dusk.Update(view.get());
  EXPECT_EQ(still3.graphic->ChildByName("frontMC")->x, x3);
  // Level 19 has a near layer, but one that does not follow the view.
  EXPECT_EQ(dusk.front->x, 0);
}

TEST_F(GameTest, ARestartKeepsTheBackdropAsItWasMadeAndAnotherBackdropIsNew)
{
  Game& g = Open(16);
  display::ClipPtr shown = g.background->graphic; // held, so a new one cannot take its address
  const double sun = g.background->sun->rotation, frontX = g.background->front->x, frontY = g.background->front->y;
  // Turns the sun away from its first angle, so that the restart has something to put back.
  Frames(40);
  ASSERT_NE(g.background->sun->rotation, sun);
  g.background->front->x -= 50; // as a scrolled view leaves it
  const display::DisplayObject* face = g.background->sun->AsContainer()->Children().front().get();
  const std::uint64_t version = face->ContentVersion();
  g.Restart();
  EXPECT_NE(face->ContentVersion(), version); // drawn afresh at its first angle, as a new sun would be
  EXPECT_EQ(g.background->graphic, shown);
  EXPECT_EQ(g.background->sun->rotation, sun);
  EXPECT_EQ(g.background->front->x, frontX);
  EXPECT_EQ(g.background->front->y, frontY);
  EXPECT_NE(g.background->graphic->ChildByName("aNet"), nullptr);
  EXPECT_EQ(g.ChildIndex(shown.get()), 0);

  // Level 1 shares the sky but has no net; level 3 has no near layer: each gets its own.
  for (int other : {1, 3}) {
    g.SetLevel(other);
    EXPECT_NE(g.background->graphic, shown) << other;
    EXPECT_EQ(g.background->graphic->ChildByName("aNet"), nullptr) << other;
    // Holding the new graphic keeps its address in use, so that the comparison in the next round
    // cannot match by chance.
    shown = g.background->graphic;
  }
}

TEST_F(GameTest, ABrokenLevelGoesBackToTheSelector)
{
  platform::LogCapture log;
  // Emptying the registry also leaves level 5 without a factory, which the second part of this
  // test relies on.
  LevelRegistry::ResetForTests();
  LevelRegistry::Register(4, [] () -> std::unique_ptr<Level> { throw engine::LevelError("level 4: broken file"); });
  Game& g = Open(4);
  EXPECT_FALSE(g.level);
  // The failure leaves by the same 200 ms route as the menu button, so the selector is not asked
  // for at once.
  Frames(7);
  EXPECT_EQ(shown, std::vector<std::string>{"selector"});
  EXPECT_EQ(log.Count("game"), 1);
  // A level with no class behind it goes back the same way.
  shown.clear();
  Open(5);
  Frames(7);
  EXPECT_EQ(shown, std::vector<std::string>{"selector"});
  // So does one whose artwork lacks the ball: it fails while it builds, on the stage.
  shown.clear();
  LevelRegistry::Register(6, [] { return std::make_unique<Level>(6, std::make_shared<display::Clip>()); });
  Game& g6 = Open(6);
  EXPECT_FALSE(g6.level);
  Frames(7);
  EXPECT_EQ(shown, std::vector<std::string>{"selector"});
  // One entry in the log for each of the three failures: a factory that throws, a level without a
  // factory, and a level that fails while building.
  EXPECT_EQ(log.Count("game"), 3);
}

TEST_F(GameTest, DeactivationDuringABreakCannotReplayTheWin)
{
  Game& g = Open(5);
  WinLevel();
  ASSERT_EQ(breaks.size(), 1u);
  g.Pause(); // what leaving the application would do
  Frames(3);
  // Were the win handled again in these frames, the number would go on to 7. The call to Pause
  // must not lift the break's freeze either; that is left to the callback.
  EXPECT_EQ(g.levelId, 6);
  EXPECT_EQ(Progress::currentLevel >= 6, true);
  breaks[0]();
  EXPECT_EQ(g.levelId, 6);
  EXPECT_FALSE(g.pause);
}

} // namespace

TEST_F(GameTest, AWinWhileSlowedIsMarkedAssistedAndOneAtFullSpeedIsNot)
{
  Progress::currentLevel = 5;
  Game::speedPercent = 60;
  Open(5);
  WinLevel();
  EXPECT_TRUE(Progress::Assisted(5));
  // The save holds a list of the numbers of assisted levels.
  EXPECT_EQ(save->Get("assisted"), nlohmann::json::array({5}));
  breaks[0]();
  // Ending the break has already started level 6, which is then won at full speed: the mark
  // belongs to a level, not to the session.
  Game::speedPercent = 100;
  WinLevel();
  EXPECT_FALSE(Progress::Assisted(6));
}

namespace {
std::vector<std::string> CaptionTexts(const display::Container& captions)
{
  // The texts lie two levels down: a caption is a container, and its text field is one of that
  // container's children.
  std::vector<std::string> texts;
  for (int i = 0; i < captions.NumChildren(); ++i)
    if (auto* c = dynamic_cast<const display::Container*>(captions.ChildAt(i)))
      for (int j = 0; j < c->NumChildren(); ++j)
        if (auto* t = dynamic_cast<const display::TextField*>(c->ChildAt(j)))
          texts.push_back(t->Text());
  return texts;
}
} // namespace

TEST_F(GameTest, EverySoundThatTellsSomethingShowsItsCaptionEvenWithTheSoundOff)
{
  // The sounds a player must know of to finish the levels without hearing them.
  const char* informative[] = {SoundID::FX_321,       SoundID::FX_GO,        SoundID::FX_PRESSER1, SoundID::FX_PRESSER2,
                               SoundID::FX_PRESS,     SoundID::FX_CRACK,     SoundID::FX_HEL_OPEN, SoundID::FX_HEL_CLOSE,
                               SoundID::FX_HEL_WORK,  SoundID::FX_CHECKPOINT, SoundID::FX_BUSEK,   SoundID::FX_KISS,
                               SoundID::FX_KICK1,     SoundID::FX_KICK2,     SoundID::FX_KICK3,    SoundID::FX_DIS_PLAT,
                               SoundID::FX_HIDE_LAND, SoundID::LOOP_HELP};
  SoundCaptions::enabled = true;
  Game& g = Open(5);
  // Captions must still come when nothing can be heard, so all the sounds below are played with
  // the switch off.
  sound.SetON(false);
  for (const char* id : informative) {
    ASSERT_FALSE(SoundCaptions::CaptionOf(id).empty()) << id;
    g.captions->Heard("", nullptr); // nothing for nothing
    // No frames run in this loop, so no caption expires between sounds. With 18 of them the limit
    // of four is reached, and the newest must still be among those shown.
    sound.Play(id);
    const auto texts = CaptionTexts(*g.captions);
    EXPECT_NE(std::find(texts.begin(), texts.end(), std::string(SoundCaptions::CaptionOf(id))), texts.end()) << id;
    EXPECT_LE(g.captions->Count(), 4) << "captions pile up";
  }
  EXPECT_TRUE(SoundCaptions::CaptionOf(SoundID::FX_PLAYER_JUMP).empty()) << "the ball's own jump tells nothing";

  // A caption of the ball's doing stands over the ball, and goes after a second and a half.
  Frames(60);
  ASSERT_EQ(g.captions->Count(), 0);
  sound.Play(SoundID::FX_CHECKPOINT);
  ASSERT_EQ(g.captions->Count(), 1);
  // The ball lives in the level's layer, so its centre is converted to the captions' own
  // coordinates before the two are compared.
  const display::Point ball = g.captions->GlobalToLocal(g.level->player->clip->LocalToGlobal({0, 0}));
  const display::DisplayObject& caption = *g.captions->ChildAt(0);
  EXPECT_NEAR(caption.x, ball.x, 100);
  EXPECT_LT(caption.y, ball.y);
  // A second and a half is 45 frames: after 44 the caption must still stand, and after 46 it must
  // be gone.
  Frames(44);
  EXPECT_EQ(g.captions->Count(), 1);
  Frames(2);
  EXPECT_EQ(g.captions->Count(), 0);

  SoundCaptions::enabled = false;
  sound.Play(SoundID::FX_CHECKPOINT);
  EXPECT_EQ(g.captions->Count(), 0);
}

TEST_F(GameTest, TheNextBackdropIsMadeOutOfViewDuringTheWinDelayAndThenShown)
{
  // Finds the first level whose backdrop does not serve the one after it. Between levels that
  // share a backdrop there would be nothing to prepare, and the test would prove nothing.
  int n = 1;
  while (n < Game::LEVELS && Background(Background::SceneryOf(n)).Shows(Background::SceneryOf(n + 1)))
    ++n;
  ASSERT_LT(n, Game::LEVELS) << "some level changes its backdrop";
  Progress::currentLevel = n;
  Game& g = Open(n);
  const display::ClipPtr old = g.background->graphic;
  g.level->Win();
  // Well inside the 45 frames of the win delay: the next backdrop must already be waiting while
  // the won level is still in view.
  Frames(30);
  ASSERT_NE(g.nextBackground, nullptr);
  const display::ClipPtr staged = g.nextBackground->graphic;
  EXPECT_EQ(g.ChildIndex(staged.get()), 0) << "behind the shown one";
  EXPECT_GT(staged->GetBounds(&g).x, display::ViewArea::Current().Right()) << "wholly out of view";
  // Fifty frames after the win in all, so the delay is over and the break has been offered.
  Frames(20);
  ASSERT_EQ(breaks.size(), 1u);
  breaks[0]();
  EXPECT_EQ(g.levelId, n + 1);
  EXPECT_EQ(g.nextBackground, nullptr);
  // The prepared graphic itself is brought into view, not a second one built in its place.
  EXPECT_EQ(g.background->graphic, staged);
  EXPECT_EQ(staged->x, 0);
  EXPECT_EQ(g.ChildIndex(staged.get()), 0);
  EXPECT_EQ(old->Parent(), nullptr);
}

TEST_F(GameTest, ARestartDuringTheWinDelayDropsTheNextBackdrop)
{
  int n = 1;
  while (n < Game::LEVELS && Background(Background::SceneryOf(n)).Shows(Background::SceneryOf(n + 1)))
    ++n;
  Game& g = Open(n);
  const display::ClipPtr shown = g.background->graphic;
  g.level->Win();
  Frames(30);
  ASSERT_NE(g.nextBackground, nullptr);
  const display::ClipPtr staged = g.nextBackground->graphic;
  // The restart calls off the move to the next level, so what was prepared for it must leave the
  // stage while the present backdrop stays.
  g.Restart();
  EXPECT_EQ(g.nextBackground, nullptr);
  EXPECT_EQ(staged->Parent(), nullptr);
  EXPECT_EQ(g.background->graphic, shown);
}

namespace {
// The glyphs of the HUD's time: its texts by place, with the version each was drawn at.
void Glyphs(const display::Container& c, std::vector<std::pair<const display::TextField*, std::uint64_t>>& out)
{
  // Goes down into nested containers, since the digits may lie at differing depths. The version
  // changes when a text is drawn again, so equal pairs later mean the same text, not redrawn.
  for (int i = 0; i < c.NumChildren(); ++i) {
    if (auto* t = dynamic_cast<const display::TextField*>(c.ChildAt(i)))
      out.emplace_back(t, t->ContentVersion());
    else if (auto* inner = dynamic_cast<const display::Container*>(c.ChildAt(i)))
      Glyphs(*inner, out);
  }
}
} // namespace

TEST_F(GameTest, TheHudShowsTheSeriesTimeUnderTheStarsOnlyWhenAskedAndDrawsNoTextAgain)
{
  Game& g = Open(3);
  Frames(10);
  EXPECT_EQ(g.ChildByName("hudTime"), nullptr) << "off by default: the HUD as it was";

  Game::hudTime = true;
  Frames(80); // 90 frames of play in all
  auto* time = dynamic_cast<HudTime*>(g.ChildByName("hudTime"));
  ASSERT_NE(time, nullptr);
  EXPECT_TRUE(time->visible);
  // Ninety frames at 30 a second are three seconds. The first ten count although the time was not
  // shown then.
  EXPECT_EQ(time->Text(), "0:03.00");
  // Under the stars' plate (y 43..67), under the HUD's buttons.
  const display::Rect box = time->GetBounds(&g);
  EXPECT_GE(box.y, 67);
  EXPECT_LT(box.Right(), 100);
  EXPECT_LT(g.ChildIndex(time), g.ChildIndex(g.hud.get()));

  // A pause and the break after a loss are no time; the series counts on after it.
  g.Pause();
  Frames(30);
  EXPECT_EQ(time->Text(), "0:03.00");
  // The second call resumes. The ten frames that follow bring the count to 100, and 100 / 30 is
  // shown as 3.33, cut off after two decimals.
  g.Pause();
  Frames(10);
  EXPECT_EQ(time->Text(), "0:03.33");
  std::vector<std::pair<const display::TextField*, std::uint64_t>> before;
  Glyphs(*time, before);
  LoseLevel();
  ASSERT_EQ(breaks.size(), 1u);
  breaks[0]();
  Frames(1000);
  // 100 frames, the 21 of the loss's delay, 1000 of the next attempt.
  EXPECT_EQ(g.Run().Frames(), 1121);
  // 1121 / 30 is 37.366..., and it is cut, not rounded, to 37.36.
  EXPECT_EQ(time->Text(), "0:37.36");

  // Each glyph is drawn once: a running time only shows and hides them.
  std::vector<std::pair<const display::TextField*, std::uint64_t>> after;
  Glyphs(*time, after);
  for (const auto& [glyph, version] : before)
    EXPECT_NE(std::find(after.begin(), after.end(), std::make_pair(glyph, version)), after.end()) << glyph->Text();
  int shown = 0;
  for (const auto& [glyph, version] : after)
    shown += glyph->visible ? 1 : 0;
  // One visible glyph for each of the seven characters of 0:37.36. The hidden ones are digits made
  // earlier and kept, at most ten to a place.
  EXPECT_EQ(shown, 7);
  EXPECT_LE(after.size(), 7u * 10u);

  Game::hudTime = false;
  Frame();
  EXPECT_FALSE(time->visible);
}

TEST_F(GameTest, TheGhostFollowsItsOptionAndGHidesOrShowsItForTheSession)
{
  // A run of level 1 to race: a roll to the right.
  Replay run;
  run.level = 1;
  // The key goes down at 0 and up at 40.
  run.events = {{0, true, platform::KEY_RIGHT}, {40, false, platform::KEY_RIGHT}};
  BestRun::ghostFile = (dir / "friend.replay").string();
  ASSERT_TRUE(run.Save(BestRun::ghostFile));
  // Reads the fixture's `game` and not the reference below, so that it still works after Open has
  // put another game in its place.
  auto ghostShown = [this] {
    const display::Shape* ghost = game->Run().GhostShape();
    return ghost && ghost->visible;
  };

  BestRun::FollowGhostOption(true);
  Game& g = Open(1);
  ASSERT_FALSE(g.Run().Ghost().empty());
  Frames(5);
  EXPECT_TRUE(ghostShown());

  BestRun::FollowGhostOption(false);
  Frame();
  EXPECT_FALSE(ghostShown()) << "the option off hides it";
  // G shows it for the session; another option saved (the ghost's unchanged) leaves it so.
  input.keyCodePress(platform::KEY_G);
  Frame();
  input.keyCodeRelease(platform::KEY_G);
  Frame();
  EXPECT_TRUE(ghostShown());
  // The same value as before, which is not a change, so the choice made with G stands.
  BestRun::FollowGhostOption(false);
  Frame();
  EXPECT_TRUE(ghostShown());

  // Off from the start of a series: it is never shown, though its run is raced.
  BestRun::FollowGhostOption(true);
  // Setting the option on and then off makes off a real change again; a repeated off would leave
  // the choice made with G in force.
  BestRun::FollowGhostOption(false);
  // This releases the first game, so `g` must not be used from here on.
  Open(1);
  Frames(20);
  EXPECT_FALSE(game->Run().Ghost().empty());
  EXPECT_FALSE(ghostShown());
}
