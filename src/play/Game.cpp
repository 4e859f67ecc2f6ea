/*
 * Runs one level at a time on the play screen, with its backdrop, HUD, sound and saved progress.
 * SetLevel creates a level from its number and AttachLevel builds its artwork once the screen is
 * on a stage. From then on the stage's frame event calls Update, which steps the level and acts on
 * its status: a win saves and moves on, a loss goes through Break to a new attempt. Restart and
 * Break both come back to SetLevel, while QuitTo saves, stops the frames and hands over to another
 * screen after a short delay. Callbacks that may come late check `lifeToken`, `quitting` or
 * `levelGeneration` before they act.
 */
#include "play/Game.h"

#include "artwork/DialogArt.h"
#include "artwork/GameScreenArt.h"
#include "engine/LevelFile.h"
#include "engine/LevelSymbol.h"
#include "platform/SharedState.h"
#include "Levels/LevelRegistry.h"
#include "Types/SoundID.h"
#include "Types/ViewSize.h"
#include "artwork/MenuButton.h"
#include "artwork/SymbolLibrary.h"
#include "display/Shape.h"
#include "display/Stage.h"
#include "display/TextField.h"
#include "display/ViewArea.h"
#include "engine/Level.h"
#include "play/Background.h"
#include "play/Rocker.h"
#include "play/SoundCaptions.h"
#include "platform/Input.h"
#include "platform/KeyCodes.h"
#include "platform/Log.h"
#include "platform/Scheduler.h"
#include "platform/StorageRecord.h"
#include "services/AppConfig.h"
#include "services/helper/TovikAD.h"
#include "play/BestRun.h"
#include "play/HudTime.h"
#include "play/LevelRecords.h"
#include "play/Progress.h"
#include "render/BitmapClip.h"
#include "sound/SoundManager.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif
#include <algorithm>
#include <cstdio>
#include <exception>
#include <filesystem>

namespace {
void RunAtOnce(std::function<void()> done) { done(); }
void ShowNothing(const Game::ScreenFactory&) {}
// Repeats the initial values of the definitions below; a changed default has to be changed in both
// places.
void ResetGameStatics()
{
  Game::current = nullptr;
  Game::score.fill(0);
  Game::startLevel = 1;
  Game::levelSelectorScreen = nullptr;
  Game::gameFinishScreen = nullptr;
  Game::adBreak = &RunAtOnce;
  Game::showScreen = &ShowNothing;
  Game::openOptions = nullptr;
  Game::speedPercent = 100;
  Game::hudTime = false;
  SoundManager::onPlay = nullptr;
}
const platform::SharedState::Entry resetGame{platform::SharedState::Layer::Play, &ResetGameStatics};
} // namespace

Game* Game::current = nullptr;
std::array<int, Game::LEVELS> Game::score{};
int Game::startLevel = 1;
Game::ScreenFactory Game::levelSelectorScreen;
Game::ScreenFactory Game::gameFinishScreen;
std::function<void(std::function<void()>)> Game::adBreak = &RunAtOnce;
std::function<void(const Game::ScreenFactory&)> Game::showScreen = &ShowNothing;
std::function<void()> Game::openOptions;
int Game::speedPercent = 100;
bool Game::hudTime = false;

namespace {

constexpr double LEAVE_DELAY_MS = 200;
// With the configuration online, the first levels play on without a break.
constexpr int FREE_BREAK_LEVELS = 3;
// Win banner frames before the next backdrop is made: the banner has grown in and settled.
constexpr int STAGE_AFTER_FRAMES = 18;

void PlayEffect(const char* id)
{
  if (SoundManager::current)
    SoundManager::current->Play(id);
}

// Acts once per press: true in the first frame the key is read down.
bool Pressed(int code, bool& wasDown)
{
  const bool down = Input::isKeyDown(code);
  const bool edge = down && !wasDown;
  // The state is stored on each call, so a held key gives one edge, and a key that is not polled
  // for a while keeps the state of its last poll.
  wasDown = down;
  return edge;
}

} // namespace

Game::Game() : bestRun(std::make_unique<BestRun>())
{
  name = "game";
  Game::current = this;
  levelView->name = "levelView";
  AddChild(levelView);
  hud = artwork::SymbolLibrary::Game().CreateAs<display::Clip>("aGame");
  AddChild(hud);
  SetupHud();
  captions = std::make_shared<SoundCaptions>();
  AddChild(captions);
  // The hook captures nothing and looks the screen up through `current`, so a sound played after
  // this screen has gone finds null instead of a dangling pointer.
  SoundManager::onPlay = [](const std::string& id) {
    if (Game::current && Game::current->captions)
      Game::current->captions->Heard(id, Game::current->level.get());
  };
  // Comes after the HUD, captions and BestRun exist, since SetLevel and what it calls use them.
  // Inside the constructor the screen is on no stage yet, so the level is created here and its
  // artwork waits for OnAddedToStage.
  SetLevel(startLevel);
  // A level that could not be made counts as one with music; the loop is left out for a level
  // whose scenery declines it.
  if (!level || level->scenery.music)
    PlayEffect(SoundID::LOOP_GAME);
  UpdateMenu();
  ShowTime();
  if (Rocker::current)
    Rocker::current->SetVisible(true);
}

namespace {
// The rasters of a level the player has left: a restart keeps them, another level or another
// screen does not need them.
void ReleaseLevelRasters(int n)
{
  // The number may be out of range, for example LEVELS + 1 after the last win. The closing slash
  // of the prefix matters: "level1/" does not match the rasters of "level10/".
  if (n >= 1 && n <= Game::LEVELS)
    render::BitmapClip::Cache().DropPrefix("level" + std::to_string(n) + "/");
#if defined(__GLIBC__)
  // What the level freed lies between blocks still in use; give those pages back now, not
  // when the heap's top happens to be free.
  malloc_trim(0);
#endif
}
} // namespace

Game::~Game()
{
  Unsubscribe();
  ReleaseLevelRasters(levelId);
  // Another Game may already have made itself `current` in its constructor; its registration,
  // sound hook and rocker must then be left alone.
  if (Game::current == this) {
    Game::current = nullptr;
    SoundManager::onPlay = nullptr;
    if (Rocker::current)
      Rocker::current->SetVisible(false);
  }
}

display::DisplayObject* Game::Element(const char* elementName) const
{
  return hud ? hud->ChildByName(elementName) : nullptr;
}

template <class T> T* Game::ElementAs(const char* elementName) const
{
  // Gives null both for a missing element and for one of another type, so callers test the result
  // and the HUD works with artwork that lacks a piece.
  return dynamic_cast<T*>(Element(elementName));
}

void Game::SetupHud()
{
  pauseShow = ElementAs<display::Container>("pauseShow");
  soundButton = ElementAs<display::Clip>("soundButton");
  if (pauseShow) {
    pauseShow->visible = false;
    moreButton = pauseShow->ChildByName("moreGames");
    // Nowhere to go (a desktop has no store page of the maker's games): not shown at all.
    if (moreButton && !services::TovikAD::CanShowMoreApps()) {
      moreButton->visible = false;
      moreButton->mouseEnabled = false;
      if (auto* panel = dynamic_cast<display::Shape*>(pauseShow->ChildByName("panel")))
        artwork::DrawPausePanel(*panel, false);
    }
  }
  // Everything but the overlay keeps to the corner it is drawn in.
  for (const display::DisplayPtr& child : hud->Children()) {
    if (!child || child.get() == pauseShow)
      continue;
    const display::Rect b = child->GetBounds(hud.get());
    // Keeps the place as drawn and the side the element belongs to, judged by its centre: one 40
    // wide starting at VIEW_WIDTH - 50 has its centre at VIEW_WIDTH - 30 and counts as right. The
    // pointer does not own the element, so one taken out of the HUD for good must leave this list
    // as well.
    anchored.push_back({child.get(), child->x, child->y, b.x + b.width / 2 > VIEW_WIDTH / 2.0});
  }

  const bool on = SoundManager::current && SoundManager::current->ON();
  if (soundButton) {
    // Frames 1 to 3 are the button with sound on (at rest, under the pointer, pressed) and 4 to 6
    // the same three with sound off, as the handlers below use them.
    soundButton->GotoAndStop(on ? 1 : 4);
    soundButton->mouseChildren = false;
  }

  // Push buttons show over and pressed like the menus' ones; other artwork only takes the click.
  auto wire = [](display::DisplayObject* e, std::function<void()> fn) {
    if (auto* button = dynamic_cast<artwork::MenuButton*>(e))
      button->Wire(std::move(fn));
    else if (e)
      e->On(display::EventType::Click, [fn = std::move(fn)](const display::Event&) { fn(); });
  };
  auto onClick = [this, wire](const char* element, std::function<void()> fn) { wire(Element(element), std::move(fn)); };
  onClick("pauseButton", [this] { Pause(); });
  // Pause() toggles, so the start button, which shows only while paused, resumes with the same
  // call.
  onClick("startButton", [this] {
    Pause();
    PlayEffect(SoundID::FX_CLICK);
  });
  onClick("resetButton", [this] {
    // A click changes no key that BestRun::BeforeUpdate could poll; without this call the
    // recording would lack the restart and its replay would run differently.
    bestRun->RestartedByButton();
    Restart();
    PlayEffect(SoundID::FX_CLICK);
  });
  onClick("menuButton", [this] {
    QuitTo(levelSelectorScreen);
    PlayEffect(SoundID::FX_CLICK);
  });
  wire(moreButton, [] {
    PlayEffect(SoundID::FX_CLICK);
    services::TovikAD::ShowMoreApps();
  });
  // The overlay's own buttons.
  auto inOverlay = [this](const char* element) { return pauseShow ? pauseShow->ChildByName(element) : nullptr; };
  wire(inOverlay("resumeButton"), [this] {
    Pause();
    PlayEffect(SoundID::FX_CLICK);
  });
  wire(inOverlay("restartButton"), [this] {
    bestRun->RestartedByButton();
    Restart();
    PlayEffect(SoundID::FX_CLICK);
  });
  wire(inOverlay("optionsButton"), [] {
    PlayEffect(SoundID::FX_CLICK);
    if (openOptions)
      openOptions();
  });
  wire(inOverlay("levelsButton"), [this] {
    QuitTo(levelSelectorScreen);
    PlayEffect(SoundID::FX_CLICK);
  });
  if (soundButton) {
    auto soundOn = [] { return SoundManager::current && SoundManager::current->ON(); };
    soundButton->On(display::EventType::Click, [this](const display::Event&) { ToggleSound(2, 5, true); });
    soundButton->On(display::EventType::PointerOver,
                    [this, soundOn](const display::Event&) { soundButton->GotoAndStop(soundOn() ? 2 : 5); });
    soundButton->On(display::EventType::PointerOut,
                    [this, soundOn](const display::Event&) { soundButton->GotoAndStop(soundOn() ? 1 : 4); });
    soundButton->On(display::EventType::PointerDown,
                    [this, soundOn](const display::Event&) { soundButton->GotoAndStop(soundOn() ? 3 : 6); });
  }
}

// The caller chooses the frames to show: a click passes the pair for a pointer still over the
// button. Switching on starts the music loop again, and a click that switches the sound off stays
// silent.
void Game::ToggleSound(int onFrame, int offFrame, bool click)
{
  if (!SoundManager::current)
    return;
  SoundManager::current->SetON(!SoundManager::current->ON());
  const bool on = SoundManager::current->ON();
  if (soundButton)
    soundButton->GotoAndStop(on ? onFrame : offFrame);
  if (on) {
    PlayEffect(SoundID::LOOP_GAME);
    if (click)
      PlayEffect(SoundID::FX_CLICK);
  }
}

// Takes down the present level and puts up number `n`, which may be the same one for a new
// attempt. A number outside 1 to LEVELS leaves no level and the default backdrop. The old level is
// destroyed before its rasters are dropped and before the new one is created.
void Game::SetLevel(int n)
{
  const int previous = levelId;
  levelId = n;
  // Makes a resume callback of an earlier Break stale, so that it cannot replace the level set
  // here.
  ++levelGeneration;
  HideWinBanner();
  if (level && level->graphic && level->graphic->Parent() == levelView.get())
    levelView->RemoveChild(level->graphic.get());
  if (SoundManager::current)
    SoundManager::current->StopLongFx();
  level.reset();
  // A new attempt at the same level keeps its rasters and the assisted mark: losing once at 80
  // percent speed and then winning at 100 still counts as an assisted win.
  if (previous != n) {
    ReleaseLevelRasters(previous);
    assistedWin = false;
  }
  levelPending = false;
  if (n < 1 || n > LEVELS) {
    SetBackground();
    return;
  }
  // The ghost's run is played before the series' first attempt is built, on a world of its own.
  if (!bestRun->Begun(n)) {
    const std::string runs =
      Progress::levelSave ? (std::filesystem::path(Progress::levelSave->FilePath()).parent_path() / "runs").string() : "";
    bestRun->BeginSeries(n, runs);
  }
  // The range check above makes this index valid. The attempt is counted before the level is made,
  // so one that fails to build counts too.
  ++LevelRecords::records[n - 1].attempts;
  // The level comes first: its class says which backdrop goes behind it.
  std::string failure;
  try {
    level = LevelRegistry::Create(n);
    if (!level)
      failure = "no level class is registered for it";
  } catch (const std::exception& e) {
    failure = e.what();
  }
  // Done before the failure is handled, so that a backdrop stands behind the screen during the
  // delay in which LevelFailed leaves it.
  SetBackground();
  ShowMapNotice();
  if (!failure.empty()) {
    LevelFailed(failure.c_str());
    return;
  }
  level->host = this;
  // `level` is set before the artwork joins the displayed tree, which builds it.
  levelPending = true;
  if (OnStage())
    AttachLevel();
}

void Game::ShowMapNotice()
{
  // Asked again at each new attempt, after the level was created, so the notice goes away with the
  // first attempt that meets no map error.
  const std::string& error = LevelRegistry::MapError();
  if (error.empty()) {
    if (mapNotice && mapNotice->Parent() == this)
      RemoveChild(mapNotice.get());
    mapNotice.reset();
    return;
  }
  display::TextFormat format;
  format.size = 13;
  format.color = 0xFFE27A;
  format.outlineWidth = 2.5;
  format.outlineColor = 0x3A1F0B;
  const std::string text = "The saved map was not taken; playing the last good one.\n" + error.substr(0, 600);
  if (!mapNotice)
    mapNotice = std::make_shared<display::TextField>(text, format, 600, 120);
  else
    mapNotice->SetText(text);
  mapNotice->name = "mapNotice";
  mapNotice->x = 15;
  mapNotice->y = 60;
  if (mapNotice->Parent() != this)
    AddChild(mapNotice);
}

void Game::AttachLevel()
{
  levelPending = false;
  if (!level || !level->graphic)
    return;
  try {
    levelView->AddChild(level->graphic);
    level->Build();
  } catch (const std::exception& e) {
    LevelFailed(e.what());
    return;
  }
  // Must follow Build: the ghost is sized by the player's clip and placed in that clip's parent,
  // and without them BestRun adds nothing.
  bestRun->Attach(*level);
  ShowRunNotice();
  // A countdown stands in the middle of the view the attempt starts with: the window's view.
  PlaceView();
  if (display::DisplayObject* go = level->graphic->ChildByName("go")) {
    const display::Point shift = ViewShift();
    // Cancels the move of `levelView`: with a shift of 30, a countdown at 300 goes to 270, and the
    // 30 of `levelView` brings it back to 300 on the screen.
    go->x -= shift.x;
    go->y -= shift.y;
  }
}

// Drops a level that threw while being made, built or updated, and leaves for the level selector.
// `level` is null afterwards, so callers return at once.
void Game::LevelFailed(const char* what)
{
  platform::Log::Format("game", "level %d could not be built: %s", levelId, what);
  if (level && level->graphic && level->graphic->Parent() == levelView.get())
    levelView->RemoveChild(level->graphic.get());
  level.reset();
  if (!quitting)
    QuitTo(levelSelectorScreen);
}

namespace {
// Returns null when the backdrop itself cannot be made, and callers go on without one. A net that
// fails is logged and costs just the net.
std::unique_ptr<Background> MakeBackground(const Scenery& scenery, int levelId)
{
  std::unique_ptr<Background> made;
  try {
    made = std::make_unique<Background>(scenery);
  } catch (const std::exception& e) {
    platform::Log::Format("game", "backdrop for level %d: %s", levelId, e.what());
    return nullptr;
  }
  if (scenery.net) {
    try {
      auto net = artwork::SymbolLibrary::Game().CreateAs<display::Clip>("aNet");
      made->graphic->AddChild(net);
      render::BitmapClip::Apply(*net, {});
    } catch (const std::exception& e) {
      platform::Log::Format("game", "net for level %d: %s", levelId, e.what());
    }
  }
  return made;
}
} // namespace

void Game::SetBackground()
{
  const Scenery scenery = level ? level->scenery : Scenery{};
  const bool shown = background && background->graphic && background->graphic->Parent() == this;
  // Moved into a local so that a staged backdrop not taken below is destroyed on return. Resetting
  // the frame count lets the next win stage one again.
  std::unique_ptr<Background> staged = std::move(nextBackground);
  winFrames = 0;
  if (staged && staged->graphic->Parent() == this)
    RemoveChild(staged->graphic.get());
  // A restart (or a level on the same backdrop) keeps the one shown, and the rasters of it.
  if (shown && background->Shows(scenery)) {
    background->Reset();
    return;
  }
  if (shown)
    RemoveChild(background->graphic.get());
  background.reset();
  if (staged && staged->Shows(scenery)) {
    // StageNextBackground parked it to the right of the view; this brings it back into place.
    staged->graphic->x = 0;
    background = std::move(staged);
  } else {
    // Freed before another is made, so that the unused backdrop and its replacement are not held
    // together.
    staged.reset();
    background = MakeBackground(scenery, levelId);
  }
  if (background)
    AddChildAt(background->graphic, 0);
}

void Game::StageNextBackground()
{
  // Only the series goes on to a known next level; a map played on its own starts over.
  if (!LevelRegistry::MapPath().empty() || levelId >= LEVELS || nextBackground)
    return;
  const Scenery scenery = Background::SceneryOf(levelId + 1);
  // SetBackground will keep the present backdrop for the next level, so a second copy would go
  // unused.
  if (background && background->Shows(scenery))
    return;
  nextBackground = MakeBackground(scenery, levelId + 1);
  if (!nextBackground)
    return;
  // Behind everything and wholly right of the view, where the renderer draws new pieces ahead
  // of need without showing them.
  const display::Rect area = display::ViewArea::Current();
  const display::Rect bounds = nextBackground->graphic->GetBounds(this);
  // With the view ending at 640 and bounds that begin at -20, x becomes 661 and the left edge
  // lands on 641, one pixel outside.
  nextBackground->graphic->x = area.Right() + 1 - bounds.x;
  AddChildAt(nextBackground->graphic, 0);
}

void Game::Update()
{
  if (!pause) {
    if (level) {
      // One slowed frame is enough to mark the level, even if the speed is back at 100 when it is
      // won.
      assistedWin = assistedWin || speedPercent < 100;
      try {
        // BestRun reads the keys before the level moves and the result after it, so both belong to
        // the same frame number of the recording.
        bestRun->BeforeUpdate();
        level->Update();
        bestRun->AfterUpdate(*level);
        ShowRunNotice();
      } catch (const std::exception& e) {
        LevelFailed(e.what());
        return;
      }
      // The banner goes up in the first frame of the win delay, and the frames after it are
      // counted. The test for equality stages the next backdrop once, in the 18th of them.
      if (level->status == LevelStatus::PLAY && level->winTimer.Running() && !winBanner)
        ShowWinBanner();
      else if (winBanner && ++winFrames == STAGE_AFTER_FRAMES)
        StageNextBackground();
      // Stars taken in the win delay count on the banner too.
      if (winBanner && level->status == LevelStatus::PLAY)
        if (const Count now = Counted(); now != bannerShows) {
          artwork::SetWinBannerCount(*winBanner, now.taken, now.total, now.score);
          bannerShows = now;
        }
      UpdateMenu();
      if (level->status == LevelStatus::WIN) {
        // The order matters: the record, the score and the win mark need the number of the level
        // just won and the series' stars and score, so they come before `levelId` moves on and
        // ResetLevelInfo clears the series. The series ends here so that SetLevel begins a fresh
        // one, even when the same map starts over.
        bestRun->Won(levelId, static_cast<int>(Level::takenStars.size()), StarsOf(*level));
        bestRun->EndSeries();
        SaveScore();
        Progress::MarkWin(levelId, assistedWin);
        assistedWin = false;
        // A map played on its own starts over after a win.
        if (LevelRegistry::MapPath().empty())
          ++levelId;
        Progress::SaveLevel(levelId);
        if (levelId <= LEVELS) {
          ResetLevelInfo();
          UpdateMenu();
          Break();
        } else {
          QuitTo(gameFinishScreen);
          return;
        }
      } else if (level->status == LevelStatus::LOSE) {
        // Nothing on this path calls ResetLevelInfo or ends the series, so the next attempt goes
        // on with the same clock and recording.
        ++LevelRecords::records[levelId - 1].losses;
        SaveRecords();
        Break();
      }
    }
    // `pause` is tested again because Break above may have set it. R is not polled while paused;
    // P, M and G below are.
    if (!pause && Pressed(platform::KEY_R, R))
      Restart();
    if (background)
      background->Update(level ? level->graphic.get() : nullptr, ViewShift());
    captions->Advance(level.get());
  }
  if (Pressed(platform::KEY_P, P))
    Pause();
  if (Pressed(platform::KEY_M, M))
    ToggleSound(3, 6, false);
  if (Pressed(platform::KEY_G, G))
    BestRun::ghostShown = !BestRun::ghostShown;
  // Paused too: the option may be changed from the pause, and the window its shape.
  ShowTime();
  PlaceView();
}

display::Point Game::ViewShift() const
{
  const display::Rect area = display::ViewArea::Current();
  if (!level || !level->graphic || level->graphic->Parent() != levelView.get() || level->frame.IsEmpty())
    return {};
  const display::Rect& f = level->frame;
  const double x = level->graphic->x, y = level->graphic->y;
  double dx = 0;
  // In this branch `most` minus `least` equals the frame's width minus the view's, so it is not
  // negative and std::clamp gets a valid range.
  if (f.width >= area.width) {
    // The least move that keeps both of the frame's side edges outside the view.
    const double least = area.Right() - (x + f.Right()), most = area.x - (x + f.x);
    // For a view from -50 to 690 and a frame from -20 to 980, the range is -290 to -30 and the
    // result is -30: the frame's left edge moves out to the view's. With both edges already
    // outside, 0 lies in the range and nothing moves.
    dx = std::clamp(0.0, least, most);
  } else {
    // A frame narrower than the view is centred: a view from -100 to 740 has its middle at 320, a
    // frame from 0 to 600 at 300, so it moves by 20.
    dx = area.x + area.width / 2 - (x + f.x + f.width / 2);
  }
  // Moves down only to close a gap below: a view ending at 500 over a frame ending at 480 gives
  // 20, a frame reaching further down gives 0.
  const double dy = std::max(0.0, area.Bottom() - (y + f.Bottom()));
  return {dx, dy};
}

void Game::PlaceView()
{
  const display::Rect area = display::ViewArea::Current();
  const display::Point shift = ViewShift();
  levelView->x = shift.x;
  levelView->y = shift.y;
  for (const Anchored& a : anchored) {
    // Counts from the stored place, not the present one, so repeated calls do not add up. In a
    // view 50 wider on both sides, left elements move by -50 and right ones by 50.
    a.element->x = a.x + (a.right ? area.Right() - VIEW_WIDTH : area.x);
    a.element->y = a.y + area.y;
  }
}

int Game::StarsOf(const Level& level)
{
  const engine::LevelSymbol* symbol = level.Symbol();
  if (!symbol)
    return static_cast<int>(Level::takenStars.size());
  int total = 0;
  // Numbers must run on from 1: with silverStar1, silverStar2 and silverStar4 the count for that
  // series is 2. Without a symbol the stars taken serve as the total.
  for (const char* series : {"silverStar", "goldStar"})
    for (int n = 1; n <= 50 && symbol->File().Find(series + std::to_string(n)); ++n)
      ++total;
  return total;
}

Game::Count Game::Counted()
{
  // The number is compared along with the address because a new level may be allocated where the
  // old one was. The cache spares a search through the symbol's names in each frame.
  if (starsOf != level.get() || (level && starsOfNumber != level->number)) {
    starsOf = level.get();
    starsOfNumber = level ? level->number : 0;
    levelStars = level ? StarsOf(*level) : 0;
  }
  const int taken = static_cast<int>(Level::takenStars.size());
  return {taken, std::max(levelStars, taken), Level::score};
}

void Game::ShowWinBanner()
{
  bannerShows = Counted();
  winBanner = artwork::MakeWinBanner(levelId, bannerShows.taken, bannerShows.total, bannerShows.score);
  if (auto* ribbon = winBanner->Child<display::Container>("ribbon")) {
    const LevelRecords::Record& record = LevelRecords::records[levelId - 1];
    // The record still holds the earlier best, since BestRun::Won runs when the win delay is over.
    // The series' clock has already stopped at the exit, so the time shown is the one that will be
    // kept. A record of 0 frames means no time yet.
    const bool best = record.timeFrames == 0 || bestRun->Frames() < record.timeFrames;
    display::TextFormat format;
    format.size = 17;
    format.bold = best;
    format.color = 0xFFFFFF;
    format.align = display::TextFormat::Align::Center;
    auto time = std::make_shared<display::TextField>(
      "time " + LevelRecords::TimeText(bestRun->Frames()) + (best ? "   new best!" : ""), format, 360, 24);
    time->name = "timeText";
    time->x = -180;
    time->y = 31;
    ribbon->AddChild(time);
  }
  // Over the level, under the buttons.
  const int at = hud && hud->Parent() == this ? ChildIndex(hud.get()) : NumChildren();
  AddChildAt(winBanner, at);
}

void Game::HideWinBanner()
{
  if (winBanner && winBanner->Parent() == this)
    RemoveChild(winBanner.get());
  winBanner.reset();
}

void Game::Break()
{
  pause = true;
  inBreak = true;
  const std::weak_ptr<int> self = lifeToken;
  const std::uint64_t generation = levelGeneration;
  // `self` is tested first, before any member is touched through `this`. Clearing `inBreak` makes
  // a second call do nothing, and the generation tells this break from a later one that began
  // after a restart.
  auto resume = [this, self, generation] {
    // The player may have left, or restarted, while the advertisement showed.
    if (self.expired() || quitting || !inBreak || generation != levelGeneration)
      return;
    inBreak = false;
    pause = false;
    SetLevel(levelId);
  };
  // After a win `levelId` is already the next level: winning level 2 gives 3 and plays on, winning
  // level 3 gives 4 and takes the break.
  const bool freeLevel = services::AppConfig::isOnline() && levelId <= FREE_BREAK_LEVELS;
  if (adBreak && !freeLevel)
    adBreak(resume);
  else
    resume();
}

void Game::ChangeScore(int points)
{
  Level::score += points;
  UpdateMenu();
}

std::shared_ptr<SoundChannel> Game::PlaySound(std::string_view id)
{
  return SoundManager::current ? SoundManager::current->Play(std::string(id)) : nullptr;
}

int Game::TotalScore() const
{
  int total = 0;
  for (int s : score)
    total += s;
  // The present level counts with its running score instead of its best: with bests of 100, 80 and
  // 0 and 30 points so far on level 2, the total is 180 - 80 + 30 = 130.
  if (levelId >= 1 && levelId <= LEVELS)
    total -= score[levelId - 1];
  return total + Level::score;
}

std::string Game::ScoreText(int total)
{
  char text[32];
  std::snprintf(text, sizeof text, "%04d", total);
  return text;
}

std::string Game::PauseText(int id)
{
  char text[32];
  std::snprintf(text, sizeof text, "Paused %02d/%d", id, LEVELS);
  return text;
}

void Game::UpdateMenu()
{
  Count now = Counted();
  now.score = TotalScore();
  // Called in each frame of play, so the text fields are touched just when a number differs from
  // what they show.
  if (now == hudShows)
    return;
  hudShows = now;
  if (auto* text = ElementAs<display::TextField>("scoreText"))
    text->SetText(ScoreText(now.score));
  if (auto* text = ElementAs<display::TextField>("starsText"))
    text->SetText(std::to_string(now.taken) + "/" + std::to_string(now.total));
}

void Game::ShowRunNotice()
{
  display::TextField* notice = bestRun->Notice();
  // BestRun makes its text field once and then changes its text and visibility, so adding it a
  // single time is enough.
  if (!notice || notice->Parent() == this)
    return;
  notice->x = 105;
  notice->y = 56;
  AddChildAt(notice->shared_from_this(), hud && hud->Parent() == this ? ChildIndex(hud.get()) : NumChildren());
}

void Game::ShowTime()
{
  if (!hudTime) {
    if (timeShown)
      timeShown->visible = false;
    return;
  }
  if (!timeShown) {
    timeShown = std::make_shared<HudTime>();
    // Under the buttons and the pause, in the HUD's left corner.
    AddChildAt(timeShown, hud && hud->Parent() == this ? ChildIndex(hud.get()) : NumChildren());
    // The list keeps a plain pointer, which is why switching the time off hides the field instead
    // of destroying it.
    anchored.push_back({timeShown.get(), 0, 0, false});
  }
  timeShown->visible = true;
  timeShown->Show(bestRun->Frames());
}

void Game::SaveRecords()
{
  if (!Progress::levelSave)
    return;
  LevelRecords::Store(*Progress::levelSave);
  if (Progress::Flush())
    LevelRecords::Load(*Progress::levelSave);
}

void Game::SaveScore()
{
  // Relies on `levelId` still being the level that was won and on Level::score not yet being
  // reset.
  if (levelId >= 1 && levelId <= LEVELS && Level::score > score[levelId - 1])
    score[levelId - 1] = Level::score;
  if (!Progress::levelSave)
    return;
  Progress::levelSave->Set("score", nlohmann::json(score));
  LevelRecords::Store(*Progress::levelSave);
  if (!Progress::Flush())
    return;
  LevelRecords::Load(*Progress::levelSave);
  // The write kept another game's better scores; they count here too from now on.
  const nlohmann::json merged = Progress::levelSave->Get("score");
  // Tolerates saved data of another shape: a value that is no array is skipped, a shorter one is
  // read as far as it goes, and entries that are no integers are passed over.
  for (std::size_t i = 0; merged.is_array() && i < score.size() && i < merged.size(); ++i)
    if (merged[i].is_number_integer())
      score[i] = std::max(score[i], merged[i].get<int>());
}

void Game::ResetLevelInfo()
{
  Level::ResetSeries();
  if (SoundManager::current)
    SoundManager::current->StopLongFx();
  LevelRegistry::ResetSeries();
}

void Game::SetPauseState(bool paused)
{
  if (paused != pause)
    platform::Log::Format("game", "%s level %d", paused ? "paused" : "resumed", levelId);
  pause = paused;
  if (pauseShow)
    pauseShow->visible = paused;
  if (paused)
    if (auto* text = pauseShow ? pauseShow->Child<display::TextField>("pauseText") : nullptr)
      text->SetText(PauseText(levelId));
  if (auto* b = Element("pauseButton"))
    b->visible = !paused;
  if (auto* b = Element("startButton"))
    b->visible = paused;
}

void Game::Pause()
{
  // A break is not a pause: resuming it would act on the decided level a second time.
  if (inBreak || quitting)
    return;
  SetPauseState(!pause);
  PlayEffect(pause ? SoundID::FX_PAUSE : SoundID::FX_UNPAUSE);
}

void Game::Restart()
{
  if (quitting)
    return;
  if (pause)
    SetPauseState(false);
  // Restarting ends a break too, and the advertisement's later callback then finds nothing to
  // resume.
  inBreak = false;
  SetLevel(levelId);
}

// Only the first call counts, so further clicks during the delay are ignored. Saving comes before
// the series is reset, and unsubscribing stops Update while the screen is still shown.
void Game::QuitTo(ScreenFactory make)
{
  if (quitting)
    return;
  quitting = true;
  SaveRecords();
  Progress::SaveLevel(levelId);
  ResetLevelInfo();
  Unsubscribe();
  const std::weak_ptr<int> self = lifeToken;
  platform::Scheduler::Main().After(LEAVE_DELAY_MS, [this, self, make = std::move(make)] {
    if (self.expired())
      return;
    // The new screen replaces this one: stay alive to the end of this call.
    const auto keep = weak_from_this().lock();
    // Runs before the new screen is made: a new Game shows the rocker in its constructor, and this
    // call would hide it again if it came later.
    PrepearToDie();
    if (!make)
      platform::Log::Write("game", "no screen to leave for");
    else if (showScreen)
      showScreen(make);
  });
}

void Game::PrepearToDie()
{
  if (level && level->graphic && level->graphic->Parent() == levelView.get())
    levelView->RemoveChild(level->graphic.get());
  if (background && background->graphic && background->graphic->Parent() == this)
    RemoveChild(background->graphic.get());
  level.reset();
  background.reset();
  if (Game::current == this)
    Game::current = nullptr;
  if (Rocker::current)
    Rocker::current->SetVisible(false);
}

void Game::OnAddedToStage()
{
  Container::OnAddedToStage();
  // A screen that is already leaving gets no frames again, even if it is put back on a stage.
  if (!quitting)
    Subscribe();
  if (levelPending)
    AttachLevel();
}

void Game::OnRemovedFromStage()
{
  Unsubscribe();
  Container::OnRemovedFromStage();
}

void Game::Subscribe()
{
  if (frameStage)
    return;
  // Remembered so that Unsubscribe reaches the stage that holds the listener, whatever this
  // screen's place in the tree is by then.
  frameStage = GetStage();
  if (frameStage)
    frameListener = frameStage->OnEnterFrame([this] { Update(); });
}

// Reached from QuitTo, from removal and from the destructor; after the first call the null stage
// makes the others do nothing.
void Game::Unsubscribe()
{
  if (frameStage)
    frameStage->OffEnterFrame(frameListener);
  frameStage = nullptr;
  frameListener = 0;
}
