// The entry point: reads the command line, makes the platform (window, renderer, clock, sound,
// storage), starts the service framework, and runs the frame loop. The only file that knows
// every layer.

#include "artwork/RenderSymbol.h"
#include "engine/ReplayStamp.h"
#include "artwork/SymbolLibrary.h"
#include "display/BitmapData.h"
#include "display/Stage.h"
#include "Levels/LevelCheck.h"
#include "Levels/LevelRegistry.h"
#include "Types/LevelCount.h"
#include "engine/Level.h"
#include "engine/LevelSymbol.h"
#include "engine/FrameStep.h"
#include "platform/AppServices.h"
#include "platform/Clock.h"
#include "platform/EventPump.h"
#include "platform/FrameLoop.h"
#include "platform/HttpClient.h"
#include "platform/KeyScript.h"
#include "platform/Log.h"
#include "platform/Paths.h"
#include "platform/Scheduler.h"
#include "platform/Storage.h"
#include "platform/Window.h"
#include "play/Game.h"
#include "platform/Input.h"
#include "play/Rocker.h"
#include "render/BitmapClip.h"
#include "render/CairoImageRenderer.h"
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
#include "shell/Options.h"
#include "shell/OptionsOverlay.h"
#include "play/SoundCaptions.h"
#include "artwork/Style.h"
#include "shell/Program.h"
#include "shell/Quillet.h"
#include "platform/Replay.h"
#include "shell/ReplayViewer.h"
#include "play/BestRun.h"
#include "shell/EventRouter.h"
#include "shell/RunControl.h"
#include "sound/SoundAssets.h"
#include "sound/SoundManager.h"
#include "sound/SoundMixerBackend.h"

#include <SDL.h>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <algorithm>
#include <chrono>
#include <cstring>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <memory>
#include <optional>
#include <thread>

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
  const int w = cl.width ? cl.width : Program::WIDTH;
  const int h = cl.height ? cl.height : Program::HEIGHT;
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

// The game's own points of the frame: events through the router, the run's replay and
// outcome, and the screens the root retired.
struct GameFrame : engine::FrameStep::Hooks {
  platform::EventPump& pump;
  EventRouter& router;
  RunControl& run;
  Quillet& root;
  ReplayViewer* viewer = nullptr;
  GameFrame(platform::EventPump& pump, EventRouter& router, RunControl& run, Quillet& root)
    : pump(pump), router(router), run(run), root(root)
  {
  }
  void Events() override
  {
    run.TypeKeys(root.ScreenName());
    if (viewer)
      router.Route(viewer->Filter(pump.Poll()));
    else
      router.Route(pump.Poll());
    router.CheckSize();
  }
  void FeedReplay() override { run.FeedReplay(); }
  void AfterTimers() override { run.AfterTimers(); }
  void ReleaseRetired() override { root.ReleaseRetired(); }
};

int RunGame(const CommandLine& cl)
{
  const bool headless = cl.headless;
  std::optional<Replay> replay;
  if (!cl.replay.empty()) {
    try {
      replay = Replay::Load(cl.replay);
      if (replay->level > LEVEL_COUNT)
        return Fail(cl.replay + ": a replay of level " + std::to_string(replay->level) + ", and the game has levels 1 to " +
                    std::to_string(LEVEL_COUNT));
      if (const std::string warning = engine::ReplayMapWarning(*replay); !warning.empty())
        platform::Log::Format("replay", "%s: %s", cl.replay.c_str(), warning.c_str());
    } catch (const Replay::Error& e) {
      return Fail(e.what());
    }
  }
  if (!cl.ghost.empty()) {
    // A ghost that cannot be read is said at once; one that does not fit the level is said in play.
    try {
      Replay::Load(cl.ghost);
    } catch (const Replay::Error& e) {
      return Fail(e.what());
    }
    BestRun::ghostFile = cl.ghost;
  }
  std::optional<platform::KeyScript> keys;
  if (!cl.keys.empty()) {
    try {
      keys = platform::KeyScript::Load(cl.keys);
    } catch (const platform::KeyScript::Error& e) {
      return Fail(e.what());
    }
  }

  if (headless) {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
    SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
  }
  if (SDL_Init(SDL_INIT_TIMER | SDL_INIT_EVENTS | (headless ? 0 : SDL_INIT_VIDEO)) != 0)
    return Fail(std::string("cannot start SDL: ") + SDL_GetError());
  // With no display to reach, SDL falls back to drawing into memory: the game would run where
  // nobody can see it or stop it from the keyboard.
  if (const char* driver = SDL_GetCurrentVideoDriver(); !headless && driver && std::strcmp(driver, "offscreen") == 0 &&
                                                          !SDL_getenv("SDL_VIDEODRIVER")) {
    SDL_Quit();
    return Fail("cannot open a window: no display found (DISPLAY and WAYLAND_DISPLAY are not usable)");
  }
  // The mixer is loaded while the window opens and the menu is built, off the way to the first
  // picture (loading it while SDL starts only slows both down).
  std::jthread preload;
  if (!headless)
    preload = std::jthread([] { SoundMixerBackend::Prepare(); });

  // Recording and replaying also run on frame time, so a replay shows exactly the recorded game.
  std::unique_ptr<platform::Clock> clock;
  platform::ScaledClock* gameClock = nullptr; // the clock the game's speed slows
  if (headless || replay || !cl.record.empty()) {
    clock = std::make_unique<platform::FixedClock>();
  } else {
    auto scaled = std::make_unique<platform::ScaledClock>(std::make_unique<platform::RealClock>());
    gameClock = scaled.get();
    clock = std::move(scaled);
  }
  platform::Scheduler scheduler(*clock);
  platform::Scheduler::SetMain(&scheduler);

  render::Fonts::Install();

  platform::Storage storage(platform::Paths::DataDir());
  // A headless run has no window and never touches the player's options; given a data
  // folder of its own, it reads the options there (and never writes them).
  Options::record = headless ? nullptr : &storage.Open("Options", "/");
  if (Options::record)
    Options::current = Options::Load(*Options::record);
  else if (!cl.dataDir.empty())
    Options::current = Options::Load(storage.Open("Options", "/"));
  else
    Options::current = Options();
  // --fullscreen and --windowed hold for this run; they do not change the saved choice.
  if (cl.fullscreen)
    Options::current.fullscreen = *cl.fullscreen;

  platform::Window window;
  std::unique_ptr<render::SdlRenderer> renderer;
  platform::PixelSize size{cl.width ? cl.width : Program::WIDTH, cl.height ? cl.height : Program::HEIGHT};
  if (!headless) {
    platform::Window::Options options;
    options.fullscreen = cl.fullscreen.value_or(Options::current.fullscreen);
    options.size = {cl.width, cl.height};
    options.software = cl.softwareRender;
    if (!window.Open(options)) {
      SDL_Quit();
      return Fail("cannot open a window (use --headless on a machine without a display)");
    }
    Rocker::touchScreen = SDL_GetNumTouchDevices() > 0;
    // Without a GPU, copying pixels into the window's surface beats any CPU renderer.
    if ((cl.softwareRender || window.RendersOnCpu()) && window.UseSurface())
      renderer = render::SdlRenderer::For(window.Surface());
    else
      renderer = render::SdlRenderer::For(window.Renderer());
    size = window.DrawableSize();
  }
  platform::EventPump pump(headless ? nullptr : &window);

  Program::storage = &storage;
  Program::silentSound = headless;
  Program::progressWritable = cl.KeepsProgress();
  Program::requestedLevel = cl.level;

  auto stage = std::make_shared<display::Stage>(size.width, size.height);
  auto root = std::make_shared<Quillet>(size.width, size.height);
  root->SetKeepShape(Options::current.keepShape);
  stage->AddChild(root);
  if (!headless)
    root->ShowStartUp();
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
  device.quit = [] { platform::AppServices::RequestQuit(); };
  device.openLink = [](const std::string& link) { platform::AppServices::OpenLink(link); };
  device.events = &appEvents;
  device.http = &http;
  services::Tovik::SetDevice(device);
  // Dialogs of the framework are drawn by the game where no native ones exist.
  services::Tovik::messageCallBack = [&root](const std::string& title, const std::string& message,
                                             std::vector<services::Tovik::AlertButton> buttons) {
    std::vector<Dialog::Button> list;
    for (auto& b : buttons)
      list.push_back({std::move(b.label), std::move(b.action), b.enabled, b.keepsOpen, b.opensLink});
    if (root)
      root->ShowDialog(title, message, std::move(list));
  };
  services::Tovik::SetSettings(LoadSettings(cl));
  if (cl.serverSet)
    services::TovikServer::SetServerRoot(cl.server);

  RunControl run(cl);
  const int startLevel = cl.level ? cl.level : (replay && !keys ? replay->level : 0);
  if (replay)
    run.UseReplay(std::move(*replay), !cl.level && keys);
  if (keys)
    run.UseKeys(std::move(*keys));

  // The framework cancels the back key's default action; on Android SDL must be told, or the
  // key still leaves the application.
  platform::AppServices::SetBackKeyTrapped(true);
  services::Tovik::channel = services::Tovik::CHANNEL_GOOGLE;
  services::Tovik::Init([&] {
    root->run();
    if (Options::apply)
      Options::apply(Options::current);
    if (startLevel) {
      Game::startLevel = startLevel;
      root->showScreen<Game>();
    }
  });
  // On the fixed clock the frames would all run before the service answers. The answer is
  // only queued here: the first frame delivers it, as it does an answer that needs no request.
  if (headless && !http.WaitIdle(http.GetLimits().totalMs + 1000))
    platform::Log::Write("config", "no answer from the configuration service; starting without it");

  platform::FrameLoop::Options loopOptions;
  loopOptions.headless = headless;
  loopOptions.maxFrames = cl.frames > 0 ? cl.frames : 0;
  platform::FrameLoop loop(loopOptions);
  long long frame = 0;
  bool screenshotTaken = false;
  // For the benchmark: when the first frame was shown (wall clock, so a script can compare it
  // with the moment it launched us), then each frame's work in ms.
  std::ofstream frameTimes;
  if (!cl.frameTimes.empty()) {
    frameTimes.open(cl.frameTimes);
    if (!frameTimes)
      platform::Log::Format("app", "cannot write %s", cl.frameTimes.c_str());
  }

  EventRouter router(*stage, *root, window, renderer.get(), appEvents);
  router.onKey = [&run](const platform::InputEvent& e) { run.RecordKey(e); };
  GameFrame hooks(pump, router, run, *root);
  engine::FrameStep step(*clock, scheduler, *stage);
  Options::apply = [&](const Options& o) {
    if (Program::SOUND)
      Program::SOUND->SetMix(o.musicVolume / 100.0, o.effectsVolume / 100.0);
    pump.Translator().SetKeyMap(o.KeyMap());
    pump.Translator().SetStickPress(static_cast<float>(o.stickPress) / 100.0f);
    if (window.IsOpen() && window.Fullscreen() != o.fullscreen)
      window.SetFullscreen(o.fullscreen);
    window.FitFullscreen();
    root->SetKeepShape(o.keepShape);
    router.Resized();
    // Neither changes the game: a headless run shows them in its screenshot as well.
    BestRun::FollowGhostOption(o.ghost);
    Game::hudTime = o.hudTime;
    // Slower frames, each still one frame of game: on frame time only the pace changes.
    if (!headless) {
      Game::speedPercent = o.gameSpeed;
      SoundCaptions::enabled = o.captions;
      if (artwork::Style::shapes != o.shapes || artwork::Style::calm != o.calmPicture) {
        artwork::Style::shapes = o.shapes;
        artwork::Style::calm = o.calmPicture;
        // Pieces drawn with the other look must be drawn again.
        render::BitmapClip::Cache().DropPrefix("level");
      }
      loop.SetFps(30.0 * o.gameSpeed / 100.0);
      if (gameClock)
        gameClock->SetSpeed(o.gameSpeed / 100.0);
    }
  };
  OptionsOverlay::choosingKey = [&](bool choosing) {
    pump.Translator().SetKeyMap(choosing ? std::map<int, int>() : Options::current.KeyMap());
  };

  // A replay watched in a window can be paused, stepped, slowed, sped and started again.
  std::unique_ptr<ReplayViewer> viewer;
  if (!headless && !cl.replay.empty() && !keys) {
    viewer = std::make_unique<ReplayViewer>(stage.get());
    hooks.viewer = viewer.get();
  }
  const int replayLevel = startLevel;

  loop.Run([&]() -> bool {
    const auto workStart = std::chrono::steady_clock::now();
    const int gameFrames = viewer ? viewer->FramesThisTick() : 1;
    bool keepGoing = true;
    if (gameFrames == 0)
      hooks.Events(); // paused: the window still answers, and the viewer's keys
    for (int i = 0; i < gameFrames && keepGoing; ++i) {
      step.Run(hooks);
      root->RefreshFocus();
      keepGoing = run.AfterFrame() && !router.QuitRequested() && !platform::AppServices::QuitRequested();
    }
    if (gameFrames == 0)
      keepGoing = !router.QuitRequested() && !platform::AppServices::QuitRequested();
    if (viewer && viewer->TakeRestart()) {
      // From the start as it was: no key held, a fresh series.
      if (Program::INPUT)
        Program::INPUT->Clear();
      Game::ResetLevelInfo();
      run.RestartReplay();
      Game::startLevel = replayLevel;
      root->showScreen<Game>();
    }

    const bool last = !keepGoing || (cl.frames > 0 && frame + 1 >= cl.frames);
    if (renderer) {
      renderer->Clear(0x000000);
      renderer->Render(*stage);
      if (last && !cl.screenshot.empty() && !screenshotTaken)
        screenshotTaken = window.Surface() ? render::SaveScreenshot(window.Surface(), cl.screenshot)
                                           : render::SaveScreenshot(window.Renderer(), cl.screenshot);
      window.Present();
    } else if (last && !cl.screenshot.empty() && !screenshotTaken) {
      // No window: the same picture, drawn by Cairo alone.
      render::CairoImageRenderer image(static_cast<int>(stage->StageWidth()), static_cast<int>(stage->StageHeight()));
      image.Render(*stage, {}, 0x000000, 1);
      screenshotTaken = image.WritePng(cl.screenshot);
      if (!screenshotTaken)
        platform::Log::Format("app", "cannot write the screenshot %s", cl.screenshot.c_str());
    }
    if (frameTimes) {
      using namespace std::chrono;
      if (frame == 0)
        frameTimes << "# first-present-unix-ns "
                   << duration_cast<nanoseconds>(system_clock::now().time_since_epoch()).count() << std::endl;
      frameTimes << duration<double, std::milli>(steady_clock::now() - workStart).count() << '\n';
    }
    // What the first picture does not need waits until it is shown.
    if (frame == 0 && !headless) {
      pump.EnableGamepads();
      SetWindowIcon(window);
    }
    ++frame;
    return keepGoing;
  });

  appEvents.Dispatch(services::AppEvents::Kind::Exit);
  services::Tovik::messageCallBack = nullptr;
  Options::apply = nullptr;
  Options::record = nullptr;
  OptionsOverlay::choosingKey = nullptr;
  run.Finish();
  const bool scriptDone = run.KeysFinished();
  stage->RemoveChildren();
  root.reset();
  stage.reset();
  scheduler.Clear();
  renderer.reset();
  window.Close();
  SDL_Quit();
  return scriptDone ? 0 : 1;
}

} // namespace

int main(int argc, char** argv)
{
#if defined(__GLIBC__)
  // Rasters are large and made on worker threads. Left to itself, glibc raises its mmap
  // threshold after the first ones are freed and serves the next from the threads' heaps, which
  // keep the pages: each restart of a level would leave its rasters' memory behind. A fixed
  // threshold keeps large blocks mapped on their own, given back when freed; at 64 KB it takes
  // the small pieces' rasters too, which otherwise leave twenty levels in a row 15-30 MB of
  // holes in the heap.
  mallopt(M_MMAP_THRESHOLD, 64 * 1024);
#endif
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
  if (!cl.checkMap.empty()) {
    const std::vector<std::string> problems = CheckMap(cl.checkMap);
    for (const std::string& p : problems)
      std::cout << p << '\n';
    if (problems.empty())
      std::cout << cl.checkMap << ": fine\n";
    return problems.empty() ? 0 : 1;
  }
  if (cl.checkLevel) {
    return CheckLevels(*cl.checkLevel, std::cout) == 0 ? 0 : 1;
  }
  if (!cl.map.empty()) {
    try {
      LevelRegistry::PlayMap(cl.map);
    } catch (const std::exception& e) {
      std::fprintf(stderr, "quillet: the map cannot be played:\n%s\n", e.what());
      return 2;
    }
    cl.level = LevelRegistry::MapNumber() ? LevelRegistry::MapNumber() : 1;
  }
  if (cl.checkAssets)
    return SoundAssets::Check(std::cout) == 0 ? 0 : 1;
  return RunGame(cl);
}
