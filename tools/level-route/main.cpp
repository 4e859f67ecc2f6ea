// level-route: turns a route file (steps: hold and release keys, wait for a position, a piece,
// a switch, a frame count or the outcome) into the level's replay by playing the level
// headless on the fixed clock, as the game plays it. The syntax is in docs/levels.md.
//
//   level-route ROUTE [--out FILE.replay] [--reaction N] [--trace]
//
// --reaction N (or a `reaction N` line in the route) lets N frames pass after every `until`
// comes true before the next step acts, as a player who reacts late would.
// Without --out the replay is written beside the route (level_03.route -> level_03.replay).
// Exit 0 when the route won the level and the replay is written, 1 when the file is refused or
// a step failed (the message names the file, the line and what was wrong or awaited), 2 for bad
// arguments.

#include "RouteFile.h"

#include "GameObjects/Button.h"
#include "engine/ReplayStamp.h"
#include "GameObjects/Player.h"
#include "Levels/LevelRunner.h"
#include "engine/Level.h"
#include "platform/BoundedInput.h"
#include "platform/Replay.h"

#include <box2d/box2d.h>

#include <cstdio>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

namespace {

// Gives the first object whose clip bears the name, or null. Conditions call it afresh on each
// check instead of keeping the pointer, so the answer comes from the level the runner has at that
// moment.
const GameObject* ObjectOf(const Level& level, const std::string& name)
{
  for (const GameObject* o : level.gameObjects)
    if (o->clip && o->clip->name == name)
      return o;
  return nullptr;
}

// Asked after each frame, with the attempts begun when the wait began: a loss starts the next
// attempt in the frame it is decided, so `status lose` means an attempt was lost meanwhile.
bool Holds(const RouteCondition& c, const LevelRunner& r, int attemptsBefore, const std::string& where)
{
  switch (c.kind) {
  case RouteCondition::Kind::Grounded:
    return r.level().player && r.level().player->land;
  case RouteCondition::Kind::Status:
    if (c.name == "lose" && r.Attempts() > attemptsBefore)
      return true;
    return r.Current().status == c.name;
  case RouteCondition::Kind::Position: {
    const Player* ball = r.level().player;
    if (!ball || !ball->clip)
      return false;
    const double p = c.isX ? ball->clip->x : ball->clip->y;
    return c.atLeast ? p >= c.value : p <= c.value;
  }
  case RouteCondition::Kind::Switch: {
    const auto* button = dynamic_cast<const Button*>(ObjectOf(r.level(), c.name));
    if (!button)
      throw RouteError(where + ": level " + std::to_string(r.level().number) + " has no lever or plate '" + c.name + "'");
    return button->state == c.on;
  }
  case RouteCondition::Kind::Piece: {
    const display::DisplayObject* piece = r.level().graphic->ChildByName(c.name);
    if (!piece)
      throw RouteError(where + ": level " + std::to_string(r.level().number) + " has no piece '" + c.name + "'");
    if (c.side == "above")
      return piece->y < c.value;
    if (c.side == "below")
      return piece->y > c.value;
    if (c.side == "left")
      return piece->x < c.value;
    return piece->x > c.value;
  }
  }
  return false;
}

class Player_ {
public:
  Player_(const std::string& path, int level, std::int64_t reaction, bool trace)
    : path(path), runner(level), reaction(reaction), trace(trace)
  {
    replay.level = level;
    runner.PlayOn(true);
    runner.Follow(&replay);
  }

  void Play(const RouteStep& step)
  {
    const std::string where = path + ":" + std::to_string(step.line);
    // The player sees what the last wait awaited only now; nothing after the route's end.
    for (; late > 0; --late)
      StepOnce(where, step.text);
    std::vector<int> codes = step.codes;
    if (step.keys == RouteStep::Keys::ReleaseAll)
      codes.assign(held.begin(), held.end());
    if (step.keys != RouteStep::Keys::None)
      for (int code : codes)
        Key(step.keys != RouteStep::Keys::Release && step.keys != RouteStep::Keys::ReleaseAll, code);
    if (step.keys == RouteStep::Keys::Press) {
      // Held for one frame, or for the frames of its `for N`.
      for (std::int64_t f = 0; f < step.pressFrames; ++f)
        StepOnce(where, step.text);
      for (int code : codes)
        Key(false, code);
      return;
    }
    if (step.wait == RouteStep::Wait::For) {
      for (std::int64_t f = 0; f < step.frames; ++f)
        StepOnce(where, step.text);
    } else if (step.wait == RouteStep::Wait::Until) {
      const std::int64_t start = runner.Frame();
      const int attempts = runner.Attempts();
      while (!Holds(step.until, runner, attempts, where)) {
        if (runner.Frame() - start >= step.budget)
          throw RouteError(where + ": '" + step.text + "' did not happen within " + std::to_string(step.budget) +
                           " frames" + State());
        StepOnce(where, step.text);
      }
      late = reaction;
    }
  }

  /// Lets go of every key at the end, so the replay's last change is where the route ended.
  LevelRunner::Result Finish()
  {
    // Loops over a copy, since Key removes each code from `held`.
    for (int code : std::set<int>(held))
      Key(false, code);
    return runner.Current();
  }

  // Declared before `runner`, so it is built first and destroyed last, and the runner never
  // outlives the replay it follows.
  Replay replay;

private:
  void Key(bool down, int code)
  {
    // Drops a change that changes nothing: holding a key twice records one press, and releasing a
    // key that is up records none.
    if (down == (held.count(code) > 0))
      return;
    replay.Record(runner.Frame(), down, code);
    if (down)
      held.insert(code);
    else
      held.erase(code);
  }

  void StepOnce(const std::string& where, const std::string& text)
  {
    if (runner.Over())
      throw RouteError(where + ": the level was won before '" + text + "'" + State());
    if (runner.Frame() >= RouteFile::MAX_FRAMES)
      throw RouteError(where + ": the route plays past " + std::to_string(RouteFile::MAX_FRAMES) +
                       " frames (one hour) at '" + text + "'" + State());
    runner.Step();
    if (trace && runner.level().player && runner.level().player->clip)
      std::fprintf(stderr, "frame %5lld  x %7.1f  y %6.1f  %s  attempt %d\n", static_cast<long long>(runner.Frame()),
                   runner.level().player->clip->x, runner.level().player->clip->y,
                   runner.level().player->land ? "land" : "air ", runner.Attempts());
  }

  // Tells where play stood when a step failed, for the end of an error message; the ball is left
  // out if there is none.
  std::string State() const
  {
    std::ostringstream s;
    s << " (frame " << runner.Frame() << ", attempt " << runner.Attempts();
    if (const Player* ball = runner.level().player; ball && ball->clip)
      s << ", ball at x " << ball->clip->x << " y " << ball->clip->y;
    s << ")";
    return s.str();
  }

  std::string path;
  LevelRunner runner;
  std::int64_t reaction;
  std::int64_t late = 0;
  bool trace;
  std::set<int> held;
};

} // namespace

int main(int argc, char** argv)
{
  std::string path, out;
  bool trace = false;
  std::int64_t reaction = -1;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--out" && i + 1 < argc)
      out = argv[++i];
    else if (a == "--reaction" && i + 1 < argc) {
      const std::string n = argv[++i];
      if (n.empty() || n.size() > 4 || n.find_first_not_of("0123456789") != std::string::npos) {
        std::fprintf(stderr, "level-route: --reaction takes a number of frames from 0 to 9999, not '%s'\n",
                     platform::BoundedInput::Shorten(n, 40).c_str());
        return 2;
      }
      reaction = std::stoll(n);
    }
    else if (a == "--trace")
      trace = true;
    else if (!a.empty() && a[0] != '-' && path.empty())
      path = a;
    else {
      std::fprintf(stderr, "usage: level-route ROUTE [--out FILE.replay] [--reaction N] [--trace]\n");
      return 2;
    }
  }
  if (path.empty()) {
    std::fprintf(stderr, "usage: level-route ROUTE [--out FILE.replay] [--reaction N] [--trace]\n");
    return 2;
  }
  if (out.empty())
    out = (path.size() > 6 && path.ends_with(".route") ? path.substr(0, path.size() - 6) : path) + ".replay";
  try {
    // The whole file is checked before the level starts.
    const RouteFile route = RouteFile::Load(path);
    Player_ player(path, route.level, reaction >= 0 ? reaction : route.reaction, trace);
    for (const RouteStep& step : route.steps)
      player.Play(step);
    const LevelRunner::Result result = player.Finish();
    std::printf("%s\n", result.Json().c_str());
    if (result.status != "win") {
      std::fprintf(stderr, "level-route: %s: the route ends without a win; nothing written\n", path.c_str());
      return 1;
    }
    std::string name = path.substr(path.find_last_of('/') + 1);
    std::ostringstream text;
    Replay replay = player.replay;
    engine::StampReplay(replay);
    std::string body = replay.Serialise();
    // The header line first, then where the replay comes from.
    const auto eol = body.find('\n');
    body.insert(eol + 1, "# Made from " + name + " by level-route: edit the route, then run `make replays`.\n");
    std::ofstream file(out + ".tmp", std::ios::trunc);
    file << body;
    file.close();
    if (!file || std::rename((out + ".tmp").c_str(), out.c_str()) != 0) {
      std::fprintf(stderr, "level-route: cannot write %s\n", out.c_str());
      return 1;
    }
    return 0;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "level-route: %s\n", e.what());
    return 1;
  }
}
