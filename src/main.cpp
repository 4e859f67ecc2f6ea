// The entry point: reads the command line, makes the platform (window, renderer, clock, sound,
// storage), starts the service framework, and runs the frame loop. The only file that knows
// every layer.

#include "artwork/RenderSymbol.h"
#include "artwork/SymbolLibrary.h"
#include "display/BitmapData.h"
#include "display/Stage.h"
#include "engine/Level.h"
#include "engine/LevelSymbol.h"
#include "engine/Tween.h"
#include "platform/AppServices.h"
#include "platform/Clock.h"
#include "platform/EventPump.h"
#include "platform/FrameLoop.h"
#include "platform/HttpClient.h"
#include "platform/KeyCodes.h"
#include "platform/Log.h"
#include "platform/Paths.h"
#include "platform/Scheduler.h"
#include "platform/Storage.h"
#include "platform/Window.h"
#include "play/Game.h"
#include "play/Input.h"
#include "play/Rocker.h"
#include "render/BitmapClip.h"
#include "render/Rasterizer.h"
#include "render/Fonts.h"
#include "render/Screenshot.h"
#include "render/SdlRenderer.h"
#include "services/AppEvents.h"
#include "services/ServiceSettings.h"
#include "services/AppDescriptor.h"
#include "services/Tovik.h"
#include "services/TovikServer.h"
#include "shell/CommandLine.h"
#include "shell/LevelRender.h"
#include "shell/Program.h"
#include "shell/Quillet.h"
#include "shell/Replay.h"
#include "shell/RunReport.h"
#include "shell/SoundAssets.h"
#include "shell/SoundManager.h"

#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <memory>
#include <optional>

namespace {

int Fail(const std::string& message)
{
  std::fprintf(stderr, "quillet: %s\n", message.c_str());
  return 1;
}

// The ball itself, as the window's icon.
void SetWindowIcon(platform::Window& window)
{
  try {
    const display::DisplayPtr ball = artwork::SymbolLibrary::Game().Create("playerMC");
    const display::Rect b = ball->GetBounds(ball.get());
    const double side = std::max(b.width, b.height);
    if (side <= 0)
      return;
    constexpr int SIZE = 64;
    const display::BitmapDataPtr icon = render::Rasterizer::RasterizeRect(
      *ball, {b.x + b.width / 2 - side / 2, b.y + b.height / 2 - side / 2, side, side}, SIZE / side, SIZE, SIZE);
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(icon->pixels.data(), icon->width, icon->height, 32,
                                                              icon->width * 4, SDL_PIXELFORMAT_ARGB8888);
    if (surface) {
      SDL_SetWindowIcon(window.Handle(), surface);
      SDL_FreeSurface(surface);
    }
  } catch (const std::exception& e) {
    platform::Log::Format("app", "no window icon: %s", e.what());
  }
}

int RenderCommand(const CommandLine& cl)
{
  const int w = cl.width ? cl.width : 630;
  const int h = cl.height ? cl.height : 420;
  try {
    if (cl.render.rfind("level:", 0) == 0) {
      // A whole level is wide: without --size, give it room.
      const bool whole = cl.render.find('@') == std::string::npos;
      return RenderLevelCommand(cl.render, cl.out, cl.width ? w : (whole ? 2400 : w), cl.height ? h : (whole ? 480 : h));
    }
    const artwork::SymbolPick what = artwork::ParseSymbolPick(cl.render);
    artwork::SymbolRenderOptions options;
    options.width = w;
    options.height = h;
    artwork::RenderSymbolToPng(artwork::SymbolLibrary::Game(), what.name, what.frame, cl.out, options);
    return 0;
  } catch (const std::exception& e) {
    return Fail(e.what());
  }
}

services::ServiceSettings LoadSettings(const CommandLine& cl)
{
  services::ServiceSettings settings;
  const std::string path = platform::Paths::AssetPath("settings.json");
  if (!path.empty()) {
    std::vector<std::string> problems;
    settings = services::ServiceSettings::Load(path, &problems);
    for (const std::string& p : problems)
      platform::Log::Write("config", p);
  }
  return settings;
}

// What one run is doing beyond plain play: feeding a replay, recording, tracing, and for
// headless level runs, ending at the first win or loss with a summary line.
class RunControl {
public:
  explicit RunControl(const CommandLine& cl) : cl(cl)
  {
    if (!cl.trace.empty()) {
      trace.open(cl.trace, std::ios::trunc);
      if (!trace)
        platform::Log::Format("run", "cannot write the trace %s", cl.trace.c_str());
    }
  }

  void UseReplay(Replay r) { replay = std::move(r); }

  /// Key changes due in this frame of play, pressed into the input table.
  void FeedReplay()
  {
    if (!replay || !Program::INPUT || !Program::GAME)
      return;
    while (next < replay->events.size() && replay->events[next].frame <= playFrame) {
      const Replay::Event& e = replay->events[next++];
      if (e.down)
        Program::INPUT->keyCodePress(e.code);
      else
        Program::INPUT->keyCodeRelease(e.code);
    }
  }

  void RecordKey(const platform::InputEvent& e)
  {
    if (cl.record.empty() || e.repeat || !Program::GAME || e.keyCode < 0 || e.keyCode >= Input::KEY_COUNT)
      return;
    if (!recording) {
      recording = true;
      recorded.level = Program::GAME->levelId;
    }
    recorded.Record(playFrame, e.type == platform::InputEventType::KeyDown, e.keyCode);
  }

  /// After the timers of this frame: a level decided by its timer still holds its series.
  void AfterTimers()
  {
    const Level* level = CurrentLevel();
    if (level && level->status != 0)
      Decide(level);
  }

  /// After the frame ran. Returns false when the run is over.
  bool AfterFrame()
  {
    if (Program::GAME) {
      if (const Level* level = CurrentLevel()) {
        if (level->status == 2)
          Decide(level);
        if (trace)
          trace << RunReport::Trace(*level, playFrame) << '\n';
        lastLevel = Program::GAME->levelId;
      }
      ++playFrame;
    }
    return !(endAtDecision() && decided);
  }

  /// The summary of a headless level run, printed when the run ends.
  void Finish()
  {
    if (recording)
      recorded.Stamp();
    if (!cl.record.empty() && recording && !recorded.Save(cl.record))
      platform::Log::Format("run", "cannot write the replay %s", cl.record.c_str());
    if (!cl.headless || !(cl.level || replay))
      return;
    if (!decided)
      summary = RunReport::Summary(CurrentLevel(), lastLevel ? lastLevel : cl.level, 0, playFrame);
    std::printf("%s\n", summary.c_str());
    std::fflush(stdout);
  }

private:
  bool endAtDecision() const { return cl.headless && (cl.level || replay); }

  static const Level* CurrentLevel() { return Program::GAME ? Program::GAME->level.get() : nullptr; }

  void Decide(const Level* level)
  {
    if (decided)
      return;
    decided = true;
    summary = RunReport::Summary(level, level->number, level->status, playFrame + 1);
  }

  const CommandLine& cl;
  std::optional<Replay> replay;
  std::size_t next = 0;
  Replay recorded;
  bool recording = false;
  long long playFrame = 0;
  int lastLevel = 0;
  bool decided = false;
  std::string summary;
  std::ofstream trace;
};

int RunGame(const CommandLine& cl)
{
  const bool headless = cl.headless;
  std::optional<Replay> replay;
  if (!cl.replay.empty()) {
    try {
      replay = Replay::Load(cl.replay);
      if (const std::string warning = replay->MapWarning(); !warning.empty())
        platform::Log::Format("replay", "%s: %s", cl.replay.c_str(), warning.c_str());
    } catch (const Replay::Error& e) {
      return Fail(e.what());
    }
  }

  if (headless) {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
    SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
  }
  if (SDL_Init(SDL_INIT_TIMER | SDL_INIT_EVENTS | (headless ? 0 : SDL_INIT_VIDEO)) != 0)
    return Fail(std::string("cannot start SDL: ") + SDL_GetError());

  // Recording and replaying also run on frame time, so a replay shows exactly the recorded game.
  std::unique_ptr<platform::Clock> clock;
  if (headless || replay || !cl.record.empty())
    clock = std::make_unique<platform::FixedClock>();
  else
    clock = std::make_unique<platform::RealClock>();
  platform::Scheduler scheduler(*clock);
  platform::Scheduler::SetMain(&scheduler);

  render::Fonts::Install();

  platform::Window window;
  std::unique_ptr<render::SdlRenderer> renderer;
  platform::PixelSize size{cl.width ? cl.width : 630, cl.height ? cl.height : 420};
  if (!headless) {
    platform::Window::Options options;
    options.fullscreen = cl.fullscreen.value_or(false);
    options.size = {cl.width, cl.height};
    options.software = cl.softwareRender;
    if (!window.Open(options)) {
      SDL_Quit();
      return Fail("cannot open a window (use --headless on a machine without a display)");
    }
    SetWindowIcon(window);
    // Without a GPU, copying pixels into the window's surface beats any CPU renderer.
    if ((cl.softwareRender || window.RendersOnCpu()) && window.UseSurface())
      renderer = std::make_unique<render::SdlRenderer>(window.Surface());
    else
      renderer = std::make_unique<render::SdlRenderer>(window.Renderer());
    size = window.DrawableSize();
  }
  platform::EventPump pump(headless ? nullptr : &window);

  platform::Storage storage(platform::Paths::DataDir());
  Program::storage = &storage;
  Program::silentSound = headless;

  auto stage = std::make_shared<display::Stage>(size.width, size.height);
  auto root = std::make_shared<Quillet>(size.width, size.height);
  stage->AddChild(root);
  render::BitmapClip::SetPixelDensity(1);
  render::BitmapClip::SetRasterScale(std::max(root->scaleX, root->scaleY));

  platform::HttpClient http;
  services::AppEvents appEvents;
  services::Device device;
  std::string descriptorError;
  device.descriptor = services::AppDescriptor::Load(platform::Paths::AssetPath("application.xml"), &descriptorError);
  if (!descriptorError.empty())
    platform::Log::Write("app", descriptorError);
  device.cacheDirectory = platform::Paths::CacheDir();
  device.preferredLanguages = platform::AppServices::PreferredLanguages();
  device.platformDescription = platform::AppServices::PlatformName();
  device.setGlobalVolume = [](double v) {
    if (Program::SOUND)
      Program::SOUND->SetGlobalVolume(v);
  };
  bool quitRequested = false;
  device.quit = [] { platform::AppServices::RequestQuit(); };
  device.openLink = [](const std::string& link) { platform::AppServices::OpenLink(link); };
  device.events = &appEvents;
  device.http = &http;
  services::Tovik::SetDevice(device);
  services::Tovik::SetSettings(LoadSettings(cl));
  if (cl.serverSet)
    services::TovikServer::SetServerRoot(cl.server);

  RunControl run(cl);
  const int startLevel = cl.level ? cl.level : (replay ? replay->level : 0);
  if (replay)
    run.UseReplay(std::move(*replay));

  // The framework cancels the back key's default action; on Android SDL must be told, or the
  // key still leaves the application.
  platform::AppServices::SetBackKeyTrapped(true);
  services::Tovik::channel = services::Tovik::CHANNEL_GOOGLE;
  services::Tovik::Init([&] {
    root->run();
    if (startLevel) {
      Game::startLevel = startLevel;
      root->showScreen<Game>();
    }
  });

  platform::FrameLoop::Options loopOptions;
  loopOptions.headless = headless;
  loopOptions.maxFrames = cl.frames > 0 ? cl.frames : 0;
  platform::FrameLoop loop(loopOptions);
  long long frame = 0;
  bool screenshotTaken = false;
  std::optional<std::int64_t> pointerTouch;

  loop.Run([&]() -> bool {
    bool keepGoing = true;
    for (const platform::InputEvent& e : pump.Poll()) {
      using T = platform::InputEventType;
      switch (e.type) {
      case T::KeyDown:
      case T::KeyUp:
        if (Program::INPUT)
          Program::INPUT->HandleEvent(e);
        run.RecordKey(e);
        if (e.type == T::KeyDown && !e.repeat && !appEvents.DispatchKeyDown(e.keyCode) &&
            e.keyCode == platform::KEY_BACK)
          quitRequested = true;
        break;
      case T::TouchBegin:
        if (Program::rocker)
          Program::rocker->HandleEvent(e);
        // A finger that misses the arrows works the buttons, like the mouse.
        if (!Rocker::Holds(e.touchId) && !pointerTouch) {
          pointerTouch = e.touchId;
          stage->PointerMove({e.x, e.y});
          stage->PointerDown({e.x, e.y});
        }
        break;
      case T::TouchMove:
        if (pointerTouch == e.touchId)
          stage->PointerMove({e.x, e.y});
        break;
      case T::TouchEnd:
        if (Program::rocker)
          Program::rocker->HandleEvent(e);
        if (pointerTouch == e.touchId) {
          stage->PointerUp({e.x, e.y});
          stage->PointerMove({-1, -1});
          pointerTouch.reset();
        }
        break;
      case T::PointerMove:
        stage->PointerMove({e.x, e.y});
        break;
      case T::PointerDown:
        stage->PointerDown({e.x, e.y});
        break;
      case T::PointerUp:
        stage->PointerUp({e.x, e.y});
        break;
      case T::WindowResized: {
        const platform::PixelSize s = window.DrawableSize();
        stage->Resize(s.width, s.height);
        root->FitTo(s.width, s.height);
        render::BitmapClip::SetRasterScale(std::max(root->scaleX, root->scaleY));
        if (window.Surface())
          renderer->SetTarget(window.Surface());
        if (Program::rocker)
          Program::rocker->Layout(s.width, s.height);
        break;
      }
      case T::Activate:
        appEvents.Dispatch(services::AppEvents::Kind::Activate);
        break;
      case T::Deactivate:
        Program::Deactivated();
        appEvents.Dispatch(services::AppEvents::Kind::Deactivate);
        break;
      case T::Quit:
        quitRequested = true;
        break;
      case T::ToggleFullscreen:
        window.ToggleFullscreen();
        break;
      }
    }

    run.FeedReplay();
    clock->Tick();
    scheduler.RunDue();
    run.AfterTimers();
    stage->RunFrame();
    // Tweens run on the game clock like timers, so a gliding view finishes even while paused.
    engine::Tween::Main().Advance();
    root->ReleaseRetired();
    keepGoing = run.AfterFrame() && !quitRequested && !platform::AppServices::QuitRequested();

    if (renderer) {
      renderer->Clear(0x000000);
      renderer->Render(*stage);
      const bool last = !keepGoing || (cl.frames > 0 && frame + 1 >= cl.frames);
      if (last && !cl.screenshot.empty() && !screenshotTaken)
        screenshotTaken = window.Surface() ? render::SaveScreenshot(window.Surface(), cl.screenshot)
                                           : render::SaveScreenshot(window.Renderer(), cl.screenshot);
      window.Present();
    }
    if (frame == 0 && !headless)
      pump.EnableGamepads();
    ++frame;
    return keepGoing;
  });

  appEvents.Dispatch(services::AppEvents::Kind::Exit);
  run.Finish();
  stage->RemoveChildren();
  root.reset();
  stage.reset();
  scheduler.Clear();
  renderer.reset();
  window.Close();
  SDL_Quit();
  return 0;
}

} // namespace

int main(int argc, char** argv)
{
  CommandLine cl;
  try {
    cl = CommandLine::Parse(std::vector<std::string>(argv + 1, argv + argc));
  } catch (const CommandLine::Error& e) {
    std::fprintf(stderr, "quillet: %s\n", e.what());
    return 2;
  }
  if (cl.help) {
    std::fputs(CommandLine::Usage().c_str(), stdout);
    return 0;
  }
  if (cl.version) {
    std::printf("quillet %s\n", QUILLET_VERSION);
    return 0;
  }
  platform::Paths::SetDataDirOverride(cl.dataDir);
  platform::Paths::SetAssetRoot(cl.assets);
  artwork::SymbolLibrary::AddGameFamily(engine::RegisterLevelSymbols);
  if (!cl.render.empty()) {
    platform::FixedClock clock;
    platform::Scheduler scheduler(clock);
    platform::Scheduler::SetMain(&scheduler);
    return RenderCommand(cl);
  }
  if (cl.checkAssets)
    return SoundAssets::Check(std::cout) == 0 ? 0 : 1;
  return RunGame(cl);
}
