#include "play/Game.h"

#include "Levels/LevelRegistry.h"
#include "artwork/MenuButton.h"
#include "artwork/SymbolLibrary.h"
#include "display/Stage.h"
#include "display/TextField.h"
#include "engine/Level.h"
#include "play/Background.h"
#include "play/Input.h"
#include "play/Rocker.h"
#include "platform/Log.h"
#include "platform/Scheduler.h"
#include "platform/StorageRecord.h"
#include "services/AppConfig.h"
#include "services/helper/TovikAD.h"
#include "shell/AdHelper.h"
#include "shell/Program.h"
#include "shell/Quillet.h"
#include "shell/SoundID.h"
#include "shell/SoundManager.h"

#include <cstdio>
#include <exception>

std::array<int, Game::LEVELS> Game::score{};
int Game::startLevel = 1;
Game::ScreenFactory Game::levelSelectorScreen;
Game::ScreenFactory Game::gameFinishScreen;
std::function<void(std::function<void()>)> Game::adBreak = [](std::function<void()> done) {
  AdHelper::showAd(done, done);
};
std::function<void(const Game::ScreenFactory&)> Game::showScreen = [](const ScreenFactory& make) {
  if (Program::ROOT)
    Program::ROOT->showScreen(make);
};

namespace {

constexpr int KEY_R = 82;
constexpr int KEY_P = 80;
constexpr int KEY_M = 77;
constexpr double LEAVE_DELAY_MS = 200;
// With the configuration online, the first levels play on without a break.
constexpr int FREE_BREAK_LEVELS = 3;

void PlaySound(const char* id)
{
  if (Program::SOUND)
    Program::SOUND->Play(id);
}

// Acts once per press: true in the first frame the key is read down.
bool Pressed(int code, bool& wasDown)
{
  const bool down = Input::isKeyDown(code);
  const bool edge = down && !wasDown;
  wasDown = down;
  return edge;
}

} // namespace

Game::Game()
{
  name = "game";
  Program::GAME = this;
  hud = artwork::SymbolLibrary::Game().CreateAs<display::Clip>("aGame");
  AddChild(hud);
  SetupHud();
  SetLevel(startLevel);
  if (levelId != 20)
    PlaySound(SoundID::LOOP_GAME);
  UpdateMenu();
  if (Program::rocker)
    Program::rocker->SetVisible(true);
}

Game::~Game()
{
  Unsubscribe();
  if (Program::GAME == this) {
    Program::GAME = nullptr;
    if (Program::rocker)
      Program::rocker->SetVisible(false);
  }
}

display::DisplayObject* Game::Element(const char* elementName) const
{
  return hud ? hud->ChildByName(elementName) : nullptr;
}

template <class T> T* Game::ElementAs(const char* elementName) const
{
  return dynamic_cast<T*>(Element(elementName));
}

void Game::SetupHud()
{
  pauseShow = ElementAs<display::Container>("pauseShow");
  soundButton = ElementAs<display::Clip>("soundButton");
  if (pauseShow) {
    pauseShow->visible = false;
    moreButton = pauseShow->ChildByName("moreGames");
    // Nowhere to go (a desktop without a configured page): faded, and it takes no input.
    if (moreButton && !services::TovikAD::CanShowMoreApps()) {
      moreButton->mouseEnabled = false;
      moreButton->alpha = 0.45;
    }
  }
  const bool on = Program::SOUND && Program::SOUND->ON();
  if (soundButton) {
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
  onClick("startButton", [this] {
    Pause();
    PlaySound(SoundID::FX_CLICK);
  });
  onClick("resetButton", [this] {
    Restart();
    PlaySound(SoundID::FX_CLICK);
  });
  onClick("menuButton", [this] {
    QuitTo(levelSelectorScreen);
    PlaySound(SoundID::FX_CLICK);
  });
  wire(moreButton, [] {
    PlaySound(SoundID::FX_CLICK);
    services::TovikAD::ShowMoreApps();
  });
  if (soundButton) {
    auto soundOn = [] { return Program::SOUND && Program::SOUND->ON(); };
    soundButton->On(display::EventType::Click, [this](const display::Event&) { ToggleSound(2, 5, true); });
    soundButton->On(display::EventType::PointerOver,
                    [this, soundOn](const display::Event&) { soundButton->GotoAndStop(soundOn() ? 2 : 5); });
    soundButton->On(display::EventType::PointerOut,
                    [this, soundOn](const display::Event&) { soundButton->GotoAndStop(soundOn() ? 1 : 4); });
    soundButton->On(display::EventType::PointerDown,
                    [this, soundOn](const display::Event&) { soundButton->GotoAndStop(soundOn() ? 3 : 6); });
  }
}

void Game::ToggleSound(int onFrame, int offFrame, bool click)
{
  if (!Program::SOUND)
    return;
  Program::SOUND->SetON(!Program::SOUND->ON());
  const bool on = Program::SOUND->ON();
  if (soundButton)
    soundButton->GotoAndStop(on ? onFrame : offFrame);
  if (on) {
    PlaySound(SoundID::LOOP_GAME);
    if (click)
      PlaySound(SoundID::FX_CLICK);
  }
}

void Game::SetLevel(int n)
{
  levelId = n;
  ++levelGeneration;
  if (level && level->graphic && level->graphic->Parent() == this)
    RemoveChild(level->graphic.get());
  SetBackground();
  if (Program::SOUND)
    Program::SOUND->StopLongFx();
  level.reset();
  levelPending = false;
  if (n < 1 || n > LEVELS)
    return;
  try {
    level = LevelRegistry::Create(n);
  } catch (const std::exception& e) {
    LevelFailed(e.what());
    return;
  }
  if (!level) {
    LevelFailed("no level class is registered for it");
    return;
  }
  // Objects find their level through Program::GAME->level while the level builds, so
  // `level` is set before the artwork joins the displayed tree.
  levelPending = true;
  if (OnStage())
    AttachLevel();
}

void Game::AttachLevel()
{
  levelPending = false;
  if (!level || !level->graphic)
    return;
  try {
    AddChildAt(level->graphic, background ? 1 : 0);
    level->Build();
  } catch (const std::exception& e) {
    LevelFailed(e.what());
  }
}

void Game::LevelFailed(const char* what)
{
  platform::Log::Format("game", "level %d could not be built: %s", levelId, what);
  if (level && level->graphic && level->graphic->Parent() == this)
    RemoveChild(level->graphic.get());
  level.reset();
  if (!quitting)
    QuitTo(levelSelectorScreen);
}

void Game::SetBackground()
{
  if (background && background->graphic && background->graphic->Parent() == this)
    RemoveChild(background->graphic.get());
  background.reset();
  try {
    background = std::make_unique<Background>(levelId);
  } catch (const std::exception& e) {
    platform::Log::Format("game", "backdrop for level %d: %s", levelId, e.what());
    return;
  }
  if (levelId == 16) {
    try {
      auto net = artwork::SymbolLibrary::Game().CreateAs<display::Clip>("aNet");
      background->graphic->AddChild(net);
      Program::BitmapClip(net.get());
    } catch (const std::exception& e) {
      platform::Log::Format("game", "net for level 16: %s", e.what());
    }
  }
  AddChildAt(background->graphic, 0);
}

void Game::Update()
{
  if (!pause) {
    if (level) {
      try {
        level->Update();
      } catch (const std::exception& e) {
        LevelFailed(e.what());
        return;
      }
      if (level->status == LevelStatus::WIN) {
        SaveScore();
        ++levelId;
        Program::SaveLevel(levelId);
        if (levelId <= LEVELS) {
          ResetLevelInfo();
          UpdateMenu();
          Break();
        } else {
          QuitTo(gameFinishScreen);
          return;
        }
      } else if (level->status == LevelStatus::LOSE) {
        Break();
      }
    }
    if (!pause && Pressed(KEY_R, R))
      Restart();
    if (background)
      background->Update(level ? level->graphic.get() : nullptr);
  }
  if (Pressed(KEY_P, P))
    Pause();
  if (Pressed(KEY_M, M))
    ToggleSound(3, 6, false);
}

void Game::Break()
{
  pause = true;
  inBreak = true;
  const std::weak_ptr<int> self = lifeToken;
  const std::uint64_t generation = levelGeneration;
  auto resume = [this, self, generation] {
    // The player may have left, or restarted, while the advertisement showed.
    if (self.expired() || quitting || !inBreak || generation != levelGeneration)
      return;
    inBreak = false;
    pause = false;
    SetLevel(levelId);
  };
  if (services::AppConfig::isOnline() && levelId <= FREE_BREAK_LEVELS)
    resume();
  else if (adBreak)
    adBreak(resume);
  else
    resume();
}

void Game::ChangeScore(int points)
{
  Level::score += points;
  UpdateMenu();
}

int Game::TotalScore() const
{
  int total = 0;
  for (int s : score)
    total += s;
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
  if (auto* text = ElementAs<display::TextField>("scoreText"))
    text->SetText(ScoreText(TotalScore()));
}

void Game::SaveScore()
{
  if (levelId >= 1 && levelId <= LEVELS && Level::score > score[levelId - 1])
    score[levelId - 1] = Level::score;
  if (!Program::levelSave)
    return;
  Program::levelSave->Set("score", nlohmann::json(score));
  Program::levelSave->Flush(100);
}

void Game::ResetLevelInfo()
{
  Level::ResetSeries();
  if (Program::SOUND)
    Program::SOUND->StopLongFx();
  LevelRegistry::ResetSeries();
}

void Game::SetPauseState(bool paused)
{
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
  PlaySound(pause ? SoundID::FX_PAUSE : SoundID::FX_UNPAUSE);
}

void Game::Restart()
{
  if (quitting)
    return;
  if (pause)
    SetPauseState(false);
  inBreak = false;
  SetLevel(levelId);
}

void Game::QuitTo(ScreenFactory make)
{
  if (quitting)
    return;
  quitting = true;
  Program::SaveLevel(levelId);
  ResetLevelInfo();
  Unsubscribe();
  const std::weak_ptr<int> self = lifeToken;
  platform::Scheduler::Main().After(LEAVE_DELAY_MS, [this, self, make = std::move(make)] {
    if (self.expired())
      return;
    // The new screen replaces this one: stay alive to the end of this call.
    const auto keep = weak_from_this().lock();
    PrepearToDie();
    if (!make)
      platform::Log::Write("game", "no screen to leave for");
    else if (showScreen)
      showScreen(make);
  });
}

void Game::PrepearToDie()
{
  if (level && level->graphic && level->graphic->Parent() == this)
    RemoveChild(level->graphic.get());
  if (background && background->graphic && background->graphic->Parent() == this)
    RemoveChild(background->graphic.get());
  level.reset();
  background.reset();
  if (Program::GAME == this)
    Program::GAME = nullptr;
  if (Program::rocker)
    Program::rocker->SetVisible(false);
}

void Game::OnAddedToStage()
{
  Container::OnAddedToStage();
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
  frameStage = GetStage();
  if (frameStage)
    frameListener = frameStage->OnEnterFrame([this] { Update(); });
}

void Game::Unsubscribe()
{
  if (frameStage)
    frameStage->OffEnterFrame(frameListener);
  frameStage = nullptr;
  frameListener = 0;
}
