/*
 * Owns the input, sound and touch buttons, publishes them through static pointers, and loads the
 * saved progress. The constructor reads the record, then decides whether this run may save;
 * setting levelSave to null is how saving is turned off. It reads storage, silentSound,
 * progressWritable and requestedLevel, so these must be set before a Program is made.
 */
#include "shell/Program.h"

#include "Types/LevelCount.h"
#include "platform/SharedState.h"
#include "platform/Log.h"

#include "display/Clip.h"
#include "platform/Storage.h"
#include "platform/Input.h"
#include "play/Game.h"
#include "play/LevelRecords.h"
#include "play/Progress.h"
#include "play/Rocker.h"
#include "render/BitmapClip.h"
#include "shell/Quillet.h"
#include "sound/SoundAssets.h"
#include "sound/SoundBackend.h"
#include "sound/SoundManager.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <system_error>

#include <unistd.h>

// A reference, as are levelSave, INPUT, SOUND, GAME and rocker: each shares one variable with the
// class named on its right, and a write through either name shows in both.
int& Program::currentLevel = Progress::currentLevel;
platform::StorageRecord*& Program::levelSave = Progress::levelSave;
Quillet* Program::ROOT = nullptr;
Input*& Program::INPUT = Input::current;
SoundManager*& Program::SOUND = SoundManager::current;
Game*& Program::GAME = Game::current;
Rocker*& Program::rocker = Rocker::current;
platform::Storage* Program::storage = nullptr;
bool Program::progressWritable = true;
int Program::requestedLevel = 0;
bool Program::silentSound = false;

Program::Program(Quillet* root, display::Container* surface)
{
  ROOT = root;
  input = std::make_unique<Input>();
  INPUT = input.get();
  sound = std::make_unique<SoundManager>(SoundBackend::Create(SoundAssets::Directory(), silentSound));
  SOUND = sound.get();

  if (storage) {
    levelSave = &storage->Open("Quillet", "/");
    if (const std::string& aside = levelSave->KeptAsideAs(); !aside.empty())
      notices.push_back("Your saved progress was damaged. It is kept aside as " +
                        std::filesystem::path(aside).filename().string() + ", and the game starts afresh.");
    LoadProgress(*levelSave, currentLevel, Game::score);
    LevelRecords::Load(*levelSave);
    // Written back: only our fields, and only as we read them, whatever else the file held.
    levelSave->Own({"currentLevel", "score", "records"});
    // Another game on the same folder may have gone further meanwhile: progress only grows.
    levelSave->MergeWith("currentLevel", Progress::MergeLevel);
    levelSave->MergeWith("score", Progress::MergeScores);
    levelSave->MergeWith("records", LevelRecords::Merge);
    // Only a field the record already has is written back, so starting the game doesn't add
    // progress to a new record.
    if (levelSave->Has("currentLevel"))
      levelSave->Set("currentLevel", currentLevel);
    if (levelSave->Has("score"))
      levelSave->Set("score", nlohmann::json(Game::score));
    if (levelSave->Has("records"))
      LevelRecords::Store(*levelSave);
    // Needs currentLevel as loaded above: with progress at level 5, asking for level 8 gives an
    // unsaved run, while asking for level 3 saves as usual.
    const char* why = !progressWritable ? "this kind of run" : requestedLevel > currentLevel ? "a level the saved progress has not reached" : nullptr;
    if (why) {
      // Watching a replay or trying a later level plays as usual, but is not the player's progress.
      platform::Log::Format("progress", "playing %s: progress is not saved in this run", why);
      notices.push_back(progressWritable ? "Level " + std::to_string(requestedLevel) +
                                             " is beyond your progress: this run is not saved."
                                         : "This run is not saved: it does not play your own progress.");
      // The level and scores loaded above stay in use; only the record is let go.
      levelSave = nullptr;
    } else if (!Writable(std::filesystem::path(levelSave->FilePath()).parent_path())) {
      // Only a warning: levelSave stays set here, unlike in the branch above.
      notices.push_back(NotSaved(levelSave->FilePath()));
    }
    if (levelSave) {
      // The path is copied into the callback, which therefore doesn't need levelSave when it runs;
      // ROOT is looked up at that moment because it may have been cleared.
      const std::string path = levelSave->FilePath();
      Progress::onWriteFailed = [path] {
        if (ROOT)
          ROOT->ShowNotice(NotSaved(path));
      };
    }
  } else {
    // A tool or a test: a fresh start kept in memory, never the player's own save.
    levelSave = nullptr;
    currentLevel = 1;
    Game::score.fill(0);
    LevelRecords::records.fill({});
  }

  // The arrows sit in the window's corners, wherever the design area lies in it.
  const double w = root && root->ScreenWidth() > 0 ? root->ScreenWidth() : WIDTH;
  // The design size stands in when there is no root or its size is not yet positive.
  const double h = root && root->ScreenHeight() > 0 ? root->ScreenHeight() : HEIGHT;
  touchButtons = std::make_unique<Rocker>(surface, w, h);
  rocker = touchButtons.get();
  rocker->SetVisible(false);
}

// With HOME as /home/me, a file in /home/me/save is reported as ~/save. The home folder itself is
// written out in full, because the path must be longer than HOME to be shortened.
std::string Program::NotSaved(const std::string& file)
{
  std::string dir = std::filesystem::path(file).parent_path().string();
  // The home folder as a player writes it.
  if (const char* home = std::getenv("HOME"); home && *home && dir.rfind(home, 0) == 0 && dir.size() > std::strlen(home))
    dir = "~" + dir.substr(std::strlen(home));
  return "Progress can't be saved: the folder " + dir + " can't be written. Play goes on.";
}

bool Program::Writable(const std::filesystem::path& dir)
{
  // A folder not made yet is made by the first write, in the nearest one that exists.
  std::error_code ec;
  std::filesystem::path at = dir;
  // Climbs to the nearest folder that exists: for /home/me/a/b with only /home/me there, /home/me
  // is tested. The last condition ends the climb at the root, which is its own parent.
  while (!at.empty() && !std::filesystem::exists(at, ec) && at.has_parent_path() && at.parent_path() != at)
    at = at.parent_path();
  // A plain file in the folder's place fails the first test, and an empty path fails too.
  return std::filesystem::is_directory(at, ec) && ::access(at.c_str(), W_OK) == 0;
}

Program::~Program()
{
  Progress::onWriteFailed = nullptr;
  // Each pointer is cleared only while it still points to this object's own part, so one that has
  // been set to something else since is left alone. The parts themselves are freed after this
  // body, when the pointers no longer lead to them.
  if (rocker == touchButtons.get())
    rocker = nullptr;
  if (SOUND == sound.get())
    SOUND = nullptr;
  if (INPUT == input.get())
    INPUT = nullptr;
}

void Program::LoadProgress(const platform::StorageRecord& record, int& level, std::array<int, LEVEL_COUNT>& scores)
{
  level = 1;
  if (record.Has("currentLevel")) {
    const auto v = record.Get("currentLevel");
    // Clamped as a double before the cast, so a huge number can't overflow the int: 0 gives 1, 4.7
    // gives 4 and 1e12 gives 21.
    if (v.is_number())
      level = static_cast<int>(std::clamp(v.get<double>(), 1.0, 21.0));
  }
  scores.fill(0);
  const auto stored = record.Get("score");
  if (stored.is_array()) {
    // Stops at the shorter of the two arrays: surplus stored scores are ignored and missing ones
    // stay 0.
    for (std::size_t i = 0; i < scores.size() && i < stored.size(); ++i) {
      const auto& e = stored[i];
      // A score outside 0..5000 is dropped to 0 and not clamped, while 12.9 is cut to 12.
      if (e.is_number() && e.get<double>() >= 0 && e.get<double>() <= 5000)
        scores[i] = static_cast<int>(e.get<double>());
    }
  }
}

void Program::SaveLevel(int level) { Progress::SaveLevel(level); }

void Program::Deactivated()
{
  // PlayScreenKeys::Back uses the same Pause call to resume, so a game that is already paused is
  // left alone.
  if (GAME && !GAME->pause)
    GAME->Pause();
}

void Program::GamepadRemoved() { Deactivated(); }

// Changes the clip in place and returns the same pointer, null included, so the call can wrap the
// expression that supplies the clip.
display::Clip* Program::BitmapClip(display::Clip* clip, const std::string& cacheKey)
{
  if (clip)
    render::BitmapClip::Apply(*clip, cacheKey);
  return clip;
}

// Clears the pointers without freeing anything, since input, sound and touch buttons belong to the
// Program object. Through the references this also resets the statics of Progress, Input,
// SoundManager, Game and Rocker; the scores are not touched.
void Program::ResetForTests()
{
  currentLevel = 1;
  levelSave = nullptr;
  ROOT = nullptr;
  INPUT = nullptr;
  SOUND = nullptr;
  GAME = nullptr;
  rocker = nullptr;
  storage = nullptr;
  silentSound = false;
  progressWritable = true;
  requestedLevel = 0;
}

namespace {
const platform::SharedState::Entry resetProgram{platform::SharedState::Layer::Shell, &Program::ResetForTests};
}
