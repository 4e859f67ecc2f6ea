// fight-bot: plays level 20's fight headless on the fixed clock, as a player who knows the
// kick, and says how it went; or writes what it pressed as the fight's lines of a route.
//
//   fight-bot [--reach PX] [--lead S]           one fight: who won, when, the blows, the stars
//   fight-bot [--reach PX] [--lead S] --keys    the same fight as route lines, on stdout
//   fight-bot --sweep [--lag F]                 many players, and two who don't know the kick
//   --lag F: the player acts on what it saw F frames ago (a human's reaction time);
//   --expect: and carries what it saw on to now, as a player expects a roll or a fall to go on
//
// The player: on the ground it jumps when the opponent comes within `reach` px, and backs away
// when it is within half of that. In the air it holds Up while rising; above the opponent it
// steers for the opponent's x plus `lead` px for each m/s of its speed, else away from it.
// The fight ends in the frame the rescue begins (the opponent beaten) or with the player's
// death; --keys stops at the first, so the route's rescue follows from there.

#include "GameObjects/Player.h"
#include "Levels/LevelRunner.h"
#include "Levels/Level_20.h"
#include "Types/PlayerCondition.h"
#include "engine/Level.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

constexpr int LEFT = 37, UP = 38, RIGHT = 39;
constexpr int MAX_FRAMES = 30 * 180;

struct Keys {
  bool left = false, right = false, up = false;
};

struct Style {
  enum Kind { Knows, Hops, Idle } kind = Knows;
  double reach = 160;
  double lead = 6;
  int hopFrom = 0; ///< Hops: the frame it starts holding Up
  int lag = 0;     ///< Knows: acts on what it saw this many frames ago ...
  bool expect = false; ///< ... carried on to now along the paths it saw
};

struct Outcome {
  bool won = false;
  int frames = 0; ///< the frame the opponent was beaten, or the fight's last
  int blows = 0;  ///< blows on the opponent
  int hits = 0;   ///< blows on the player
  double dealt = 0, taken = 0; ///< health they cost
  double health = 0;
  std::vector<std::string> stars;
  double x = 0, y = 0, vx = 0, vy = 0; ///< the player when it ended
};

// What the player sees of the two balls in one frame (level pixels, m/s).
struct Sight {
  double px, py, pvx, pvy;
  bool grounded;
  double bx, by, bvx, bvy;
  bool blackGrounded;
};

// Where a sight `frames` old says the balls are now: on along their paths, falling if in the
// air. A player reacts late but expects the motion it sees to go on.
Sight Expect(Sight s, int frames)
{
  const double t = frames / 30.0, fall = 0.5 * 13.5 * t * t * 30;
  s.px += s.pvx * t * 30;
  s.py += s.pvy * t * 30 + (s.grounded ? 0 : fall);
  s.pvy += s.grounded ? 0 : 13.5 * t;
  s.bx += s.bvx * t * 30;
  s.by += s.bvy * t * 30 + (s.blackGrounded ? 0 : fall);
  return s;
}

Sight Look(const Player& me, const Player& it)
{
  const b2Vec2 p = me.body->GetPosition(), b = it.body->GetPosition();
  const b2Vec2 pv = me.body->GetLinearVelocity(), bv = it.body->GetLinearVelocity();
  return {p.x * 30.0, p.y * 30.0, pv.x, pv.y, me.condition == PlayerCondition::LAND,
          b.x * 30.0, b.y * 30.0, bv.x, bv.y, it.condition == PlayerCondition::LAND};
}

Keys Decide(const Style& style, int frame, const Sight& s)
{
  Keys k;
  const double dx = s.bx - s.px;
  switch (style.kind) {
  case Style::Idle:
    break;
  case Style::Hops:
    k.up = frame >= style.hopFrom;
    break;
  case Style::Knows:
    if (s.grounded) {
      k.up = std::abs(dx) < style.reach;
      if (std::abs(dx) < style.reach / 2)
        (dx > 0 ? k.left : k.right) = true;
    } else {
      k.up = s.pvy < 0;
      if (s.py < s.by - 10) {
        const double target = s.bx + style.lead * s.bvx;
        if (target > s.px + 4)
          k.right = true;
        else if (target < s.px - 4)
          k.left = true;
      } else {
        (dx > 0 ? k.left : k.right) = true;
      }
    }
    break;
  }
  return k;
}

// Route lines: each key change on a line, the wait to the next change on the frame's last.
class RouteLines {
public:
  explicit RouteLines(std::FILE* out) : out(out) {}
  void Change(int frame, bool down, const char* key)
  {
    if (!out)
      return;
    if (frame > at)
      Wait(frame);
    pending.push_back(std::string(down ? "hold " : "release ") + key);
  }
  void Wait(int frame)
  {
    if (!out)
      return;
    const std::string wait = frame > at ? "for " + std::to_string(frame - at) : "";
    if (pending.empty() && !wait.empty())
      pending.push_back(wait);
    else if (!wait.empty())
      pending.back() += " " + wait;
    for (const std::string& line : pending)
      std::fprintf(out, "%s\n", line.c_str());
    pending.clear();
    at = frame;
  }

private:
  std::FILE* out;
  int at = 0;
  std::vector<std::string> pending;
};

Outcome Fight(const Style& style, std::FILE* keys)
{
  Level_20::ClearSeriesFlags();
  LevelRunner runner(20);
  Keys held;
  Outcome out;
  double blackHealth = 100, playerHealth = 100;
  RouteLines lines(keys);
  std::vector<Sight> seen;
  int frame = 0;
  for (; frame < MAX_FRAMES && !runner.Over(); ++frame) {
    auto& level = dynamic_cast<Level_20&>(runner.level());
    if (level.killBlack)
      break;
    Keys k;
    if (level.player && level.player->body && level.black && level.black->body) {
      seen.push_back(Look(*level.player, *level.black));
      const std::size_t late = std::min<std::size_t>(style.lag, seen.size() - 1);
      const Sight& old = seen[seen.size() - 1 - late];
      k = Decide(style, frame, style.expect ? Expect(old, static_cast<int>(late)) : old);
    }
    const auto change = [&](bool want, bool& have, int code, const char* name) {
      if (want == have)
        return;
      want ? runner.Press(code) : runner.Release(code);
      have = want;
      lines.Change(frame, want, name);
    };
    change(k.left, held.left, LEFT, "left");
    change(k.right, held.right, RIGHT, "right");
    change(k.up, held.up, UP, "up");
    runner.Step();
    if (level.black && level.black->health < blackHealth - 0.01) {
      ++out.blows;
      out.dealt += blackHealth - level.black->health;
    }
    if (level.black)
      blackHealth = level.black->health;
    if (level.player && level.player->health < playerHealth - 0.01) {
      ++out.hits;
      out.taken += playerHealth - level.player->health;
    }
    if (level.player)
      playerHealth = level.player->health;
  }
  lines.Wait(frame);
  auto& level = dynamic_cast<Level_20&>(runner.level());
  out.won = level.killBlack;
  out.frames = frame;
  out.health = playerHealth;
  out.stars = Level::takenStars;
  if (level.player && level.player->body) {
    const b2Vec2 p = level.player->body->GetPosition(), v = level.player->body->GetLinearVelocity();
    out.x = p.x * 30, out.y = p.y * 30, out.vx = v.x, out.vy = v.y;
  }
  Level_20::ClearSeriesFlags();
  return out;
}

void Print(const Style& style, const Outcome& o)
{
  std::printf("reach %g lead %g: %s at %.1f s, %d blows (%.0f each), %d hits taken (%.0f each), health %.0f; "
              "the player at %.0f,%.0f moving %.1f,%.1f m/s\n",
              style.reach, style.lead, o.won ? "beaten" : "lost", o.frames / 30.0, o.blows,
              o.blows ? o.dealt / o.blows : 0.0, o.hits, o.hits ? o.taken / o.hits : 0.0, o.health, o.x, o.y, o.vx, o.vy);
  std::printf("stars (%zu):", o.stars.size());
  for (const std::string& s : o.stars)
    std::printf(" %s", s.c_str());
  std::printf("\n");
}

void Sweep(int lag, bool expect)
{
  std::vector<double> times;
  int runs = 0;
  for (int reach = 100; reach <= 200; reach += 10)
    for (int lead = 2; lead <= 7; ++lead) {
      ++runs;
      const Outcome o = Fight({Style::Knows, double(reach), double(lead), 0, lag, expect}, nullptr);
      if (o.won)
        times.push_back(o.frames / 30.0);
    }
  std::sort(times.begin(), times.end());
  std::printf("knows the kick, sees %d frames late%s: %zu of %d win", lag, expect ? " and expects" : "", times.size(),
              runs);
  if (!times.empty())
    std::printf(", in %.0f to %.0f s, half within %.0f s", times.front(), times.back(), times[times.size() / 2]);
  std::printf("\n");
  int hopWins = 0;
  for (int from = 25; from < 75; from += 5)
    hopWins += Fight({Style::Hops, 0, 0, from}, nullptr).won;
  std::printf("hops on the spot: %d of 10 starts win\n", hopWins);
  std::printf("stands still: %s\n", Fight({Style::Idle}, nullptr).won ? "wins" : "loses");
}

[[noreturn]] void Usage()
{
  std::fprintf(stderr, "usage: fight-bot [--reach PX] [--lead S] [--lag F [--expect]] [--keys] | --sweep [--lag F [--expect]]\n");
  std::exit(2);
}

} // namespace

int main(int argc, char** argv)
{
  Style style;
  bool keys = false, sweep = false;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--reach" && i + 1 < argc)
      style.reach = std::atof(argv[++i]);
    else if (arg == "--lead" && i + 1 < argc)
      style.lead = std::atof(argv[++i]);
    else if (arg == "--lag" && i + 1 < argc)
      style.lag = std::atoi(argv[++i]);
    else if (arg == "--expect")
      style.expect = true;
    else if (arg == "--keys")
      keys = true;
    else if (arg == "--sweep")
      sweep = true;
    else
      Usage();
  }
  try {
    if (sweep) {
      Sweep(style.lag, style.expect);
      return 0;
    }
    const Outcome o = Fight(style, keys ? stdout : nullptr);
    if (!keys)
      Print(style, o);
    return o.won ? 0 : 1;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "fight-bot: %s\n", e.what());
    return 1;
  }
}
