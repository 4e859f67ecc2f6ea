// level-soak: plays levels headless for many frames with random input leaning to the right,
// through losses, wins, restarts and pauses, each attempt a fresh LevelRunner as the game makes
// a fresh level. Fails (exit 1) when a body's state stops being a number or a level cannot be
// built; a sanitizer build fails on its own reports. One JSON line per level on stdout.
//
//   level-soak [--levels A-B] [--frames N] [--seed S]

#include "GameObjects/Player.h"
#include "Levels/LevelRunner.h"
#include "Types/LevelCount.h"
#include "Types/LevelStatus.h"
#include "engine/Level.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <fstream>
#include <memory>
#include <random>
#include <string>

#include <unistd.h>

namespace {

constexpr int KEY_LEFT = 37, KEY_UP = 38, KEY_RIGHT = 39, KEY_DOWN = 40, KEY_SPACE = 32;

long ResidentKb()
{
  std::ifstream statm("/proc/self/statm");
  long size = 0, resident = 0;
  statm >> size >> resident;
  return resident * (::sysconf(_SC_PAGESIZE) / 1024);
}

struct Tally {
  std::int64_t frames = 0;
  int attempts = 0, wins = 0, losses = 0, restarts = 0, pauses = 0;
  long rssAfterFirst = 0, rssAt200 = 0, rssMax = 0;
  std::uint64_t hash = 0; ///< every frame's world hash folded in: the same run gives the same
};

// One level for `frames` frames. Returns false on a broken state.
bool Soak(int number, std::int64_t frames, std::mt19937& rng, Tally& t)
{
  std::uniform_real_distribution<double> chance(0, 1);
  std::unique_ptr<LevelRunner> runner;
  int checkPoint = 0;
  auto start = [&] {
    runner.reset(); // one runner at a time
    runner = std::make_unique<LevelRunner>(number, checkPoint);
    ++t.attempts;
    const long rss = ResidentKb();
    t.rssMax = std::max(t.rssMax, rss);
    if (t.attempts == 2)
      t.rssAfterFirst = rss;
    if (t.attempts == 201)
      t.rssAt200 = rss;
  };
  start();
  bool held[256] = {};
  auto key = [&](int code, bool down) {
    if (held[code] == down)
      return;
    held[code] = down;
    if (down)
      runner->Press(code);
    else
      runner->Release(code);
  };
  while (t.frames < frames) {
    Level& level = runner->level();
    if (level.status != LevelStatus::PLAY) {
      // Past a loss the series goes on from the checkpoint reached; past a win it starts over.
      if (level.status == LevelStatus::WIN) {
        ++t.wins;
        checkPoint = 0;
      } else {
        ++t.losses;
        checkPoint = Level::checkPoint;
      }
      std::fill(std::begin(held), std::end(held), false);
      start();
      continue;
    }
    // Right most of the time, now and then left, jumps in bursts, the other keys rarely.
    const double r = chance(rng);
    if (r < 0.04)
      key(KEY_RIGHT, !held[KEY_RIGHT]);
    else if (r < 0.05)
      key(KEY_LEFT, !held[KEY_LEFT]);
    else if (r < 0.12)
      key(KEY_UP, !held[KEY_UP]);
    else if (r < 0.125)
      key(KEY_DOWN, !held[KEY_DOWN]);
    else if (r < 0.13)
      key(KEY_SPACE, !held[KEY_SPACE]);
    if (!held[KEY_RIGHT] && !held[KEY_LEFT] && chance(rng) < 0.2)
      key(KEY_RIGHT, true);
    if (chance(rng) < 0.002) {
      // A pause: keys change while no frame runs.
      ++t.pauses;
      key(KEY_RIGHT, false);
      key(KEY_UP, chance(rng) < 0.5);
      key(KEY_RIGHT, true);
    }
    if (chance(rng) < 0.0005) {
      // Restart pressed: the level afresh from its start.
      ++t.restarts;
      checkPoint = 0;
      std::fill(std::begin(held), std::end(held), false);
      start();
      continue;
    }
    runner->Step();
    ++t.frames;
    t.hash = (t.hash ^ runner->level().StateHash()) * 0x100000001b3ull;
    if (runner->HasNaN()) {
      std::fprintf(stderr, "level-soak: level %d: a body's state is not a number at frame %lld of attempt %d\n",
                   number, static_cast<long long>(runner->Frame()), t.attempts);
      return false;
    }
  }
  return true;
}

} // namespace

int main(int argc, char** argv)
{
  int first = 1, last = LEVEL_COUNT;
  std::int64_t frames = 3000;
  unsigned seed = 1;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    const char* v = i + 1 < argc ? argv[i + 1] : nullptr;
    if (a == "--levels" && v) {
      if (std::sscanf(v, "%d-%d", &first, &last) == 1)
        last = first;
      ++i;
    } else if (a == "--frames" && v) {
      frames = std::atoll(v);
      ++i;
    } else if (a == "--seed" && v) {
      seed = static_cast<unsigned>(std::atol(v));
      ++i;
    } else {
      std::fprintf(stderr, "usage: level-soak [--levels A-B] [--frames N] [--seed S]\n");
      return 2;
    }
  }
  if (first < 1 || last > LEVEL_COUNT || first > last || frames < 1) {
    std::fprintf(stderr, "level-soak: levels within 1-%d and at least one frame\n", LEVEL_COUNT);
    return 2;
  }
  bool ok = true;
  for (int n = first; n <= last; ++n) {
    std::mt19937 rng(seed * 7919u + static_cast<unsigned>(n));
    Tally t;
    try {
      ok = Soak(n, frames, rng, t) && ok;
    } catch (const std::exception& e) {
      std::fprintf(stderr, "level-soak: level %d: %s\n", n, e.what());
      ok = false;
    }
    std::printf("{\"level\":%d,\"frames\":%lld,\"attempts\":%d,\"wins\":%d,\"losses\":%d,\"restarts\":%d,\"pauses\":%d,"
                "\"rssKbAfterFirst\":%ld,\"rssKbAt200\":%ld,\"rssKbMax\":%ld,\"hash\":\"%016llx\"}\n",
                n, static_cast<long long>(t.frames), t.attempts, t.wins, t.losses, t.restarts, t.pauses, t.rssAfterFirst,
                t.rssAt200, t.rssMax, static_cast<unsigned long long>(t.hash));
    std::fflush(stdout);
  }
  return ok ? 0 : 1;
}
