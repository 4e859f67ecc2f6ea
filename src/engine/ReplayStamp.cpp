/*
 * Ties a replay to its level's map by storing the map's hash when stamped and comparing it with
 * the current map's hash when a warning is asked for.
 */
#include "engine/ReplayStamp.h"

#include "engine/LevelError.h"
#include "engine/LevelFile.h"
#include "platform/Replay.h"

namespace engine {

namespace {

// The map level `number` plays now: one provided in its place, else its own.
std::shared_ptr<const LevelFile> MapOf(int number)
{
  // A provided map takes precedence in stamping and checking alike, so both hash the map actually
  // in play.
  std::shared_ptr<const LevelFile> file = LevelFile::Provided(number);
  return file ? file : LevelFile::Load(LevelFile::PathOf(number));
}

} // namespace

void StampReplay(Replay& replay)
{
  replay.gameVersion = QUILLET_VERSION;
  try {
    replay.mapHash = MapOf(replay.level)->HashText();
  } catch (const LevelError&) {
    // An empty hash makes ReplayMapWarning return early, so a replay stamped without a readable
    // map raises no warning.
    replay.mapHash.clear();
  }
}

std::string ReplayMapWarning(const Replay& replay)
{
  if (replay.mapHash.empty())
    return {};
  const std::string level = std::to_string(replay.level);
  std::string now;
  try {
    now = MapOf(replay.level)->HashText();
  } catch (const LevelError& e) {
    return "this replay of level " + level + " was recorded on map " + replay.mapHash +
           ", and the level's map cannot be read now: " + e.what();
  }
  if (now == replay.mapHash)
    return {};
  return "this replay of level " + level + " was recorded on map " + replay.mapHash +
         (replay.gameVersion.empty() ? std::string() : " (game " + replay.gameVersion + ")") +
         ", but the level's map is now " + now + ": it may not play as recorded";
}

} // namespace engine
