#pragma once
#include "display/Clip.h"
#include "Types/LevelCount.h"
#include "display/Container.h"
#include "engine/LevelHost.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace display { class Stage; class TextField; }
class Background;
class SoundCaptions;
class BestRun;
class HudTime;
class Level;

/// The play screen: the current level over its backdrop under the heads-up display `aGame`,
/// the per-frame driver of the game, and the flow from level to level (best scores, progress,
/// the break after each win and loss, the finale after level 20). Design pixels, 630×420.
/// Made by the level selector through the root's showScreen; it leaves through QuitTo. It is
/// its levels' host: their sounds, points and rasters go through it.
class Game : public display::Container, public LevelHost {
public:
  using ScreenFactory = std::function<display::DisplayPtr()>;
  static constexpr int LEVELS = LEVEL_COUNT;

  /// The play screen while one exists (Program::GAME names it too).
  static Game* current;

  /// Best score of each level, index level - 1; loaded by Program, saved by SaveScore.
  static std::array<int, LEVELS> score;
  /// The level to open, set by the level selector before it shows the play screen.
  static int startLevel;
  /// The screens QuitTo leaves for; the shell installs them (LevelSelector, GameFinish).
  static ScreenFactory levelSelectorScreen;
  static ScreenFactory gameFinishScreen;
  /// Runs one advertisement break and then the continuation, once; the shell installs the
  /// advertising one (ScreenFlow), tests their own. By default the continuation runs at once.
  static std::function<void(std::function<void()> done)> adBreak;
  /// Replaces the root's screen; the shell installs the root's (ScreenFlow), tests their own.
  /// By default nothing happens.
  static std::function<void(const ScreenFactory& make)> showScreen;
  /// Opens the options over the play screen (the pause overlay's Options); the shell installs
  /// it. By default nothing happens.
  static std::function<void()> openOptions;
  /// The game's speed in % (the shell sets it from the options); a level won while it was
  /// under 100 is marked assisted.
  static int speedPercent;
  /// Whether the HUD shows the series' time under the stars (the shell sets it from the
  /// options).
  static bool hudTime;

  Game();
  ~Game() override;

  /// Makes level `n` current: its backdrop (the one shown, put back to its start, when it is the
  /// same), long effects stopped, a new level instance for 1..20.
  void SetLevel(int n);
  void SetBackground();
  /// The per-frame handler; runs from the stage's frame while the screen is displayed.
  void Update();
  /// Adds to the points of the current series and refreshes the display.
  void ChangeScore(int points) override;
  /// Plays through the sound manager (SoundManager::current), if any.
  std::shared_ptr<SoundChannel> PlaySound(std::string_view id) override;
  /// Best results of the other levels plus the current series.
  int TotalScore() const;
  /// Writes TotalScore() into `scoreText`, at least four digits, and the level's stars taken
  /// of its total into `starsText`.
  void UpdateMenu();
  /// Keeps the series' points as the level's best if they beat it, then saves all best scores.
  void SaveScore();
  /// Ends the series of attempts at a level: checkpoint, points, stars and level statics.
  static void ResetLevelInfo();
  /// Pauses or resumes.
  void Pause();
  /// Starts the current level again (leaving the pause, silently, if paused).
  void Restart();
  /// Leaves for the screen `make` builds, 200 ms from now.
  void QuitTo(ScreenFactory make);
  /// Lets go of the level and the backdrop, clears Game::current, hides the touch arrows.
  void PrepearToDie();

  /// "Paused 07/20" for level 7.
  static std::string PauseText(int levelId);
  /// "0060" for 60; longer numbers in full.
  static std::string ScoreText(int total);

  /// How many stars level `level` has in all.
  static int StarsOf(const Level& level);
  /// The banner of a won level, shown through the win delay; none otherwise.
  display::DisplayObject* WinBanner() const { return winBanner.get(); }

  /// The layer at depth 1 that holds the level's artwork. The level moves its artwork (the
  /// camera, in the design area's terms); the layer moves it on by ViewShift.
  display::Container* LevelView() const { return levelView.get(); }
  /// Where the window shows more of the plane than the design area (display::ViewArea), how
  /// far the level's artwork is moved beyond its camera's place: so that the view keeps within
  /// the level's frame wherever the frame is large enough, a frame smaller than the view
  /// stands in its middle, and the frame's bottom is never above the view's.
  display::Point ViewShift() const;
  /// Lays the view out for the view area now: the level's layer, and the heads-up display's
  /// corners at the window's. Runs at the end of every frame, paused or not.
  void PlaceView();

  void OnAddedToStage() override;
  void OnRemovedFromStage() override;

  std::unique_ptr<Level> level;
  std::unique_ptr<Background> background;
  /// The next level's backdrop, made during the win delay and kept just off the view so its
  /// rasters are drawn ahead; taken by SetBackground when the next level asks for it.
  std::unique_ptr<Background> nextBackground;
  int winFrames = 0; ///< frames the win banner has shown
  int levelId = 0;
  bool pause = false;
  /// Some frame of this level's attempts ran under full speed.
  bool assistedWin = false;
  /// Whether R, P and M were down the last time they were read.
  bool R = false, P = false, M = false;
  display::DisplayObject* moreButton = nullptr;
  /// The heads-up display, symbol `aGame`.
  display::ClipPtr hud;
  /// The sounds shown as captions, over the level and the HUD.
  std::shared_ptr<SoundCaptions> captions;
  /// The clock, recording and ghost of the series being played.
  BestRun& Run() const { return *bestRun; }

private:
  void StageNextBackground();
  void SetupHud();
  void ShowWinBanner();
  void HideWinBanner();
  void Break();
  void AttachLevel();
  /// Shows, over the level, why a map played from its file was not taken at its last save.
  void ShowMapNotice();
  void LevelFailed(const char* what);
  /// Puts the level records into the save and writes it.
  void SaveRecords();
  /// Puts the series' split or ghost notice over the level, under the buttons.
  void ShowRunNotice();
  /// Shows the series' time under the stars while `hudTime` is on.
  void ShowTime();
  void ToggleSound(int onFrame, int offFrame, bool click);
  void SetPauseState(bool paused);
  void Subscribe();
  void Unsubscribe();
  display::DisplayObject* Element(const char* name) const;
  template <class T> T* ElementAs(const char* name) const;

  // Delayed calls hold this weakly: they do nothing once the screen is gone. (weak_from_this
  // is empty while the constructor runs, and the first level may fail right there.)
  std::shared_ptr<int> lifeToken = std::make_shared<int>(0);
  bool inBreak = false;
  bool quitting = false;
  bool levelPending = false;
  std::uint64_t levelGeneration = 0;
  display::Container* pauseShow = nullptr;
  std::shared_ptr<display::Container> levelView = std::make_shared<display::Container>();
  struct Anchored {
    display::DisplayObject* element;
    double x, y;
    bool right;
  };
  std::vector<Anchored> anchored; // the heads-up display's pieces, by the corner they keep to
  display::ClipPtr winBanner;
  // The count the banner and the HUD show, so the texts change only when it does.
  struct Count {
    int taken = -1, total = -1, score = -1;
    bool operator==(const Count&) const = default;
  } bannerShows, hudShows;
  // The level whose stars `levelStars` counts: the map is read once per level.
  const Level* starsOf = nullptr;
  int starsOfNumber = 0;
  int levelStars = 0;
  Count Counted();
  std::unique_ptr<BestRun> bestRun;
  bool G = false;
  std::shared_ptr<HudTime> timeShown;
  /// Why the played map's latest save was not taken (a map played with --map); none when it was.
  std::shared_ptr<display::TextField> mapNotice;
  display::Clip* soundButton = nullptr;
  display::Stage* frameStage = nullptr;
  unsigned frameListener = 0;
};
