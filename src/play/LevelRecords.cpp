/*
 * Keeps one record per level in a static array, turns it to and from the JSON of the save, and
 * derives the medal and the time texts from it. Load fills the array through FromJson, Won betters
 * an entry, and Store puts the whole array back into the save. Merge joins two saved lists without
 * touching the array. A time of 0 means "never won" throughout, so the comparisons test for it
 * before taking the lower time.
 */
#include "play/LevelRecords.h"

#include "platform/SharedState.h"
#include "platform/StorageRecord.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

std::array<LevelRecords::Record, LevelRecords::LEVELS> LevelRecords::records{};

namespace {

// Frames of each level's reference route (tests/replays/level_NN.replay, its summary's
// timeFrames), written by scripts/par-times.sh. The par adds a margin to these; see ParFrames.
constexpr std::array<std::int64_t, LevelRecords::LEVELS> REFERENCE_FRAMES = {
#include "play/ReferenceTimes.inc"
};

// Gives 0 for whatever is no number or lies outside lo..hi, even where lo is 1: a time of 0 or -5
// reads as no time. The condition is negated so that NaN, which fails both comparisons, is turned
// away before the cast. Fractions are cut off.
std::int64_t Bounded(const nlohmann::json& v, std::int64_t lo, std::int64_t hi)
{
  if (!v.is_number())
    return 0;
  const double d = v.get<double>();
  if (!(d >= static_cast<double>(lo) && d <= static_cast<double>(hi)))
    return 0;
  return static_cast<std::int64_t>(d);
}

void ResetRecords() { LevelRecords::records.fill({}); }
const platform::SharedState::Entry resetRecords{platform::SharedState::Layer::Play, &ResetRecords};

} // namespace

LevelRecords::Record LevelRecords::FromJson(const nlohmann::json& e)
{
  Record r;
  if (!e.is_object())
    return r;
  // A missing key becomes a JSON null, which Bounded reads as 0; indexing a const object by a key
  // it lacks is not allowed.
  auto at = [&e](const char* key) { return e.contains(key) ? e[key] : nlohmann::json(); };
  r.timeFrames = Bounded(at("time"), 1, MAX_FRAMES);
  r.starsTotal = static_cast<int>(Bounded(at("starsTotal"), 0, MAX_STARS));
  // Needs `starsTotal` read first, as it caps the stars: 7 of 5 reads as 5.
  r.stars = static_cast<int>(std::min<std::int64_t>(Bounded(at("stars"), 0, MAX_STARS), r.starsTotal));
  r.attempts = Bounded(at("attempts"), 0, MAX_COUNT);
  r.losses = Bounded(at("losses"), 0, MAX_COUNT);
  return r;
}

void LevelRecords::Load(const platform::StorageRecord& save)
{
  // Cleared first, so a missing or shorter list leaves nothing of an earlier load behind.
  records.fill({});
  const nlohmann::json stored = save.Get("records");
  if (!stored.is_array())
    return;
  for (std::size_t i = 0; i < records.size() && i < stored.size(); ++i)
    records[i] = FromJson(stored[i]);
}

nlohmann::json LevelRecords::ToJson()
{
  nlohmann::json out = nlohmann::json::array();
  for (const Record& r : records)
    out.push_back({{"time", r.timeFrames}, {"stars", r.stars}, {"starsTotal", r.starsTotal},
                   {"attempts", r.attempts}, {"losses", r.losses}});
  return out;
}

void LevelRecords::Store(platform::StorageRecord& save) { save.Set("records", ToJson()); }

// Each figure is merged by itself, so a result can join two series: 900 frames with 3 stars and
// 800 frames with 2 give 800 frames with 3. The length is that of `ours`, and if either side is
// not an array, `ours` is returned as it is.
nlohmann::json LevelRecords::Merge(const nlohmann::json& onDisk, const nlohmann::json& ours)
{
  if (!onDisk.is_array() || !ours.is_array())
    return ours;
  nlohmann::json merged = ours;
  for (std::size_t i = 0; i < merged.size() && i < onDisk.size(); ++i) {
    // What the other game wrote is read under the same bounds as a save at start.
    const Record theirs = FromJson(onDisk[i]);
    Record mine = FromJson(merged[i]);
    if (theirs.timeFrames > 0 && (mine.timeFrames == 0 || theirs.timeFrames < mine.timeFrames))
      mine.timeFrames = theirs.timeFrames;
    mine.starsTotal = std::max(mine.starsTotal, theirs.starsTotal);
    mine.stars = std::max(mine.stars, theirs.stars);
    mine.attempts = std::max(mine.attempts, theirs.attempts);
    mine.losses = std::max(mine.losses, theirs.losses);
    merged[i] = {{"time", mine.timeFrames}, {"stars", mine.stars}, {"starsTotal", mine.starsTotal},
                 {"attempts", mine.attempts}, {"losses", mine.losses}};
  }
  return merged;
}

bool LevelRecords::Won(int level, std::int64_t frames, int stars, int starsTotal)
{
  if (level < 1 || level > LEVELS || frames < 1)
    return false;
  Record& r = records[level - 1];
  frames = std::min(frames, MAX_FRAMES);
  r.starsTotal = std::clamp(starsTotal, 0, MAX_STARS);
  // Stars are kept even when the time is no best. The new total caps the old figure too: 6 kept
  // stars become 5 if the level now has 5.
  r.stars = std::clamp(std::max(r.stars, stars), 0, r.starsTotal);
  // Decided before the time is overwritten; an equal time is not a new best.
  const bool best = r.timeFrames == 0 || frames < r.timeFrames;
  if (best)
    r.timeFrames = frames;
  return best;
}

std::int64_t LevelRecords::ParFrames(int level)
{
  if (level < 1 || level > LEVELS || REFERENCE_FRAMES[level - 1] <= 0)
    return 0;
  // A quarter more than the reference route, and three seconds for a start or a landing
  // that is not perfect, rounded up to a whole second.
  const std::int64_t loose = REFERENCE_FRAMES[level - 1] * 5 / 4 + 3 * 30;
  // Adding 29 before the whole-number division rounds up: a reference of 1000 frames gives 1250 +
  // 90 = 1340, then 1350, which is 45 seconds.
  return (loose + 29) / 30 * 30;
}

// Time counts only once all stars are taken, and a level whose total is 0 stays at Finish however
// fast it was won. Stars and time may come from different series, since Won keeps them separately.
LevelRecords::Medal LevelRecords::MedalOf(int level)
{
  if (level < 1 || level > LEVELS)
    return Medal::None;
  const Record& r = records[level - 1];
  if (r.timeFrames == 0)
    return Medal::None;
  if (r.starsTotal == 0 || r.stars < r.starsTotal)
    return Medal::Finish;
  const std::int64_t par = ParFrames(level);
  return par > 0 && r.timeFrames <= par ? Medal::Par : Medal::AllStars;
}

const char* LevelRecords::MedalName(Medal medal)
{
  switch (medal) {
  case Medal::Finish: return "bronze";
  case Medal::AllStars: return "silver";
  case Medal::Par: return "gold";
  case Medal::None: break;
  }
  return "";
}

std::string LevelRecords::TimeText(std::int64_t frames)
{
  frames = std::clamp<std::int64_t>(frames, 0, MAX_FRAMES);
  // Hundredths, rounded down, so a time never shows better than it was.
  const std::int64_t hundredths = frames * 100 / 30;
  char text[32];
  // Minutes do not roll over into hours: the longest time, 1080000 frames, reads 600:00.00.
  std::snprintf(text, sizeof text, "%lld:%02lld.%02lld", static_cast<long long>(hundredths / 6000),
                static_cast<long long>(hundredths / 100 % 60), static_cast<long long>(hundredths % 100));
  return text;
}

std::string LevelRecords::SplitText(std::int64_t delta)
{
  // The sign is taken off before the division, so leads and losses round alike, towards zero: 37
  // frames either way give 1.23. An even split shows as +0.00.
  const std::int64_t hundredths = std::llabs(delta) * 100 / 30;
  char text[32];
  // The minus of a lead is a real minus sign, the plus of a loss a plus: readable without colour.
  std::snprintf(text, sizeof text, "%s%lld.%02lld", delta < 0 ? "\xE2\x88\x92" : "+",
                static_cast<long long>(hundredths / 100), static_cast<long long>(hundredths % 100));
  return text;
}
