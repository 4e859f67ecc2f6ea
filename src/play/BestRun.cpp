#include "play/BestRun.h"

#include "GameObjects/Player.h"
#include "Levels/LevelRegistry.h"
#include "Levels/LevelRunner.h"
#include "display/Container.h"
#include "display/Shape.h"
#include "display/TextField.h"
#include "engine/Level.h"
#include "engine/ReplayStamp.h"
#include "platform/Input.h"
#include "platform/KeyCodes.h"
#include "platform/Log.h"
#include "platform/Scheduler.h"
#include "platform/SharedState.h"
#include "play/LevelRecords.h"
#include "sound/SoundManager.h"

#include <cstdio>
#include <exception>
#include <filesystem>
#include <optional>
#include <set>
#include <system_error>

std::string BestRun::ghostFile;
bool BestRun::ghostShown = true;

namespace {

// The keys a level reads, and R (a restart is part of the series). P and M are left out: a
// pause is no frame of play, and the sound does not change the game.
constexpr std::array<int, 10> SERIES_KEYS = {platform::KEY_LEFT, platform::KEY_UP,    platform::KEY_RIGHT,
                                             platform::KEY_DOWN, platform::KEY_SPACE, platform::KEY_A,
                                             platform::KEY_D,    platform::KEY_W,     platform::KEY_S,
                                             platform::KEY_R};
constexpr std::uint32_t AHEAD_COLOR = 0x8CF07A;
constexpr std::uint32_t BEHIND_COLOR = 0xFF8A6A;
constexpr std::uint32_t NOTICE_COLOR = 0xFFE27A;
constexpr int SPLIT_FRAMES = 90;
constexpr double GHOST_ALPHA = 0.6;
// A ghost follows at most half an hour of its run (some 2 MB of track, under a second to work
// out): a replay from outside may be any length.
constexpr std::int64_t GHOST_MAX_FRAMES = 30LL * 60 * 30;

// Ghost files already refused for their map: the game says why once.
std::set<std::string> refused;
// The ghost option last followed; none before the first.
std::optional<bool> ghostOption;

void ResetBestRunStatics()
{
  BestRun::ghostFile.clear();
  BestRun::ghostShown = true;
  refused.clear();
  ghostOption.reset();
}
const platform::SharedState::Entry resetBestRun{platform::SharedState::Layer::Play, &ResetBestRunStatics};

} // namespace

void BestRun::FollowGhostOption(bool on)
{
  if (ghostOption == on)
    return;
  ghostOption = on;
  ghostShown = on;
}

std::string BestRun::RunPath(const std::string& dir, int level)
{
  char name[32];
  std::snprintf(name, sizeof name, "level_%02d.replay", level);
  return (std::filesystem::path(dir) / name).string();
}

std::vector<BestRun::GhostFrame> BestRun::Trace(const Replay& replay)
{
  // The runner installs a scheduler, an input table and a fresh series of its own; the game's
  // are put back after, and nothing it plays is heard.
  platform::Scheduler* main = platform::Scheduler::MainOrNone();
  SoundManager* sound = SoundManager::current;
  SoundManager::current = nullptr;
  std::vector<GhostFrame> track;
  try {
    LevelRunner runner(replay.level);
    runner.PlayOn(true);
    runner.Play(replay, GHOST_MAX_FRAMES, [&] {
      const Level& level = runner.level();
      GhostFrame f;
      if (level.player && level.player->clip) {
        f.x = level.player->clip->x;
        f.y = level.player->clip->y;
        f.rotation = level.player->clip->rotation;
      } else if (!track.empty()) {
        f = track.back();
      }
      f.checkPoint = Level::checkPoint;
      track.push_back(f);
    });
  } catch (...) {
    platform::Scheduler::SetMain(main);
    SoundManager::current = sound;
    Level::ResetSeries();
    LevelRegistry::ResetSeries();
    throw;
  }
  platform::Scheduler::SetMain(main);
  SoundManager::current = sound;
  Level::ResetSeries();
  LevelRegistry::ResetSeries();
  return track;
}

bool BestRun::Split(const std::vector<GhostFrame>& track, int point, std::int64_t frame, std::int64_t& delta)
{
  for (std::size_t i = 0; i < track.size(); ++i)
    if (track[i].checkPoint >= point) {
      delta = frame - static_cast<std::int64_t>(i);
      return true;
    }
  return false;
}

void BestRun::BeginSeries(int level, const std::string& dir)
{
  EndSeries();
  begun = true;
  seriesLevel = level;
  runsDir = dir;
  recording.level = level;
  const std::string file = !ghostFile.empty() ? ghostFile : dir.empty() ? std::string() : RunPath(dir, level);
  std::error_code ec;
  if (file.empty() || !std::filesystem::is_regular_file(file, ec))
    return;
  try {
    const Replay run = Replay::Load(file);
    if (run.level != level)
      return;
    if (const std::string why = engine::ReplayMapWarning(run); !why.empty()) {
      keptStale = ghostFile.empty();
      if (refused.insert(file).second) {
        platform::Log::Format("ghost", "%s: not shown: %s", file.c_str(), why.c_str());
        Say("No ghost: its run was recorded on another version of this level's map.", NOTICE_COLOR, 150);
      }
      return;
    }
    ghost = Trace(run);
  } catch (const std::exception& e) {
    if (refused.insert(file).second)
      platform::Log::Format("ghost", "%s: not shown: %s", file.c_str(), e.what());
    ghost.clear();
  }
}

void BestRun::EndSeries()
{
  begun = false;
  seriesLevel = 0;
  frames = 0;
  playFrame = 0;
  exitReached = false;
  checkPoint = 0;
  keptStale = false;
  recording = Replay();
  held.fill(false);
  ghost.clear();
  if (ghostShape) {
    ghostShape->RemoveFromParent();
    ghostShape->visible = false;
  }
}

void BestRun::BeforeUpdate()
{
  for (std::size_t i = 0; i < SERIES_KEYS.size(); ++i) {
    const bool down = Input::isKeyDown(SERIES_KEYS[i]);
    if (down != held[i])
      recording.Record(playFrame, down, SERIES_KEYS[i]);
    held[i] = down;
  }
  if (!exitReached)
    ++frames;
}

void BestRun::RestartedByButton()
{
  if (!begun || playFrame == 0)
    return;
  recording.Record(playFrame - 1, true, platform::KEY_R);
  recording.Record(playFrame, false, platform::KEY_R);
}

void BestRun::Attach(Level& level)
{
  if (ghost.empty() || !level.player || !level.player->clip || !level.player->clip->Parent())
    return;
  if (!ghostShape) {
    ghostShape = std::make_shared<display::Shape>();
    ghostShape->name = "ghost";
    ghostShape->mouseEnabled = false;
  }
  // The ball's own size: the clip's bounds in its parent, without its rotation.
  display::Container* parent = level.player->clip->Parent();
  const double rotation = level.player->clip->rotation;
  level.player->clip->rotation = 0;
  const display::Rect b = level.player->clip->GetBounds(parent);
  level.player->clip->rotation = rotation;
  const double r = std::max(4.0, std::min(b.width, b.height) / 2);
  ghostShape->graphics.Clear();
  ghostShape->graphics.LineStyle(3, 0x2A5DB0, 0.9);
  ghostShape->graphics.BeginFill(0xEAF4FF, 0.75);
  ghostShape->graphics.DrawCircle(0, 0, r);
  ghostShape->graphics.EndFill();
  // A spoke shows it rolling.
  ghostShape->graphics.MoveTo(0, 0);
  ghostShape->graphics.LineTo(r * 0.8, 0);
  ghostShape->alpha = GHOST_ALPHA;
  ghostShape->RemoveFromParent();
  parent->AddChildAt(ghostShape, parent->ChildIndex(level.player->clip.get()) + 1);
  // An attempt that follows a loss is built within the frame that lost: the ghost's run
  // started its own next attempt in that frame too.
  ghostShape->visible = false;
  if (playFrame > 0)
    Place(playFrame - 1);
}

void BestRun::Place(std::int64_t frame)
{
  const std::size_t i = static_cast<std::size_t>(std::min<std::int64_t>(frame, static_cast<std::int64_t>(ghost.size()) - 1));
  const GhostFrame& f = ghost[i];
  ghostShape->x = f.x;
  ghostShape->y = f.y;
  ghostShape->rotation = f.rotation;
  ghostShape->visible = ghostShown && ghostShape->Parent();
}

void BestRun::AfterUpdate(Level& level)
{
  if (level.winTimer.Running())
    exitReached = true;
  if (ghostShape && !ghost.empty())
    Place(playFrame);
  if (Level::checkPoint > checkPoint) {
    checkPoint = Level::checkPoint;
    std::int64_t delta = 0;
    if (Split(ghost, checkPoint, playFrame, delta)) {
      Say(LevelRecords::SplitText(delta), delta < 0 ? AHEAD_COLOR : BEHIND_COLOR, SPLIT_FRAMES);
      platform::Log::Format("run", "flag %d at frame %lld: %s", checkPoint, static_cast<long long>(playFrame),
                            LevelRecords::SplitText(delta).c_str());
    }
  }
  if (noticeFrames > 0 && --noticeFrames == 0 && notice)
    notice->visible = false;
  ++playFrame;
}

bool BestRun::Won(int level, int stars, int starsTotal)
{
  const bool best = LevelRecords::Won(level, frames, stars, starsTotal);
  // A kept run of another map is no ghost any more: the first win on this one replaces it.
  if ((!best && !keptStale) || runsDir.empty() || level != seriesLevel)
    return best;
  // Keys still held are let go where the run ends, so that a replay of it does not stop short
  // of the win when no key changed for a while.
  bool any = false;
  for (std::size_t i = 0; i < SERIES_KEYS.size(); ++i)
    if (held[i]) {
      recording.Record(playFrame, false, SERIES_KEYS[i]);
      any = true;
    }
  if (!any)
    recording.Record(playFrame, false, SERIES_KEYS[0]);
  engine::StampReplay(recording);
  std::error_code ec;
  std::filesystem::create_directories(runsDir, ec);
  const std::string path = RunPath(runsDir, level);
  if (!recording.Save(path))
    platform::Log::Format("runs", "cannot keep the best run as %s", path.c_str());
  return best;
}

void BestRun::Say(const std::string& text, std::uint32_t color, int forFrames)
{
  display::TextFormat format;
  format.size = 22;
  format.bold = true;
  format.color = color;
  format.outlineWidth = 3;
  format.outlineColor = 0x2A1808;
  format.align = display::TextFormat::Align::Center;
  if (!notice) {
    notice = std::make_shared<display::TextField>(text, format, 420, 60);
    notice->name = "splitText";
    notice->mouseEnabled = false;
  } else {
    notice->SetFormat(format);
    notice->SetText(text);
  }
  notice->visible = true;
  noticeFrames = forFrames;
}
