// level-route: turns a route file (steps: hold and release keys, wait for a position, a piece,
// a switch, a frame count or the outcome) into the level's replay by playing the level
// headless on the fixed clock, as the game plays it. The syntax is in docs/levels.md.
//
//   level-route ROUTE [--out FILE.replay] [--trace]
//
// Without --out the replay is written beside the route (level_03.route -> level_03.replay).
// Exit 0 when the route won the level and the replay is written, 1 when a step failed (the
// message names the file, the line and what was awaited), 2 for bad arguments.

#include "GameObjects/Button.h"
#include "GameObjects/Player.h"
#include "Levels/LevelRunner.h"
#include "engine/Level.h"
#include "platform/Replay.h"

#include <box2d/box2d.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// Frames an `until` may wait unless its line says `within N`: one minute of play.
constexpr std::int64_t DEFAULT_BUDGET = 30 * 60;

// Carries the whole message, file and line included, since main adds nothing but the program's
// name.
struct RouteError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

const std::map<std::string, int> KEYS = {{"left", 37}, {"up", 38}, {"right", 39}, {"down", 40}, {"space", 32}};

// Names are looked up first, then the text is read as a decimal code, so `right` and `39` mean the
// same key.
int KeyCode(const std::string& name, const std::string& where)
{
  if (auto it = KEYS.find(name); it != KEYS.end())
    return it->second;
  char* end = nullptr;
  const long code = std::strtol(name.c_str(), &end, 10);
  // The whole text must be digits, so `39x` fails. The empty check matters for `+right`, whose
  // first part is empty: strtol would read that as key 0.
  if (!name.empty() && *end == '\0' && code >= 0 && code < 222)
    return static_cast<int>(code);
  throw RouteError(where + ": unknown key '" + name + "' (left, right, up, down, space or a key code)");
}

std::vector<std::string> Words(const std::string& line)
{
  std::istringstream in(line);
  std::vector<std::string> words;
  for (std::string w; in >> w;)
    words.push_back(w);
  return words;
}

// Takes the text as a number only if strtod uses it up to the end; `1200px` is an error, not 1200.
double Number(const std::string& text, const std::string& where)
{
  char* end = nullptr;
  const double v = std::strtod(text.c_str(), &end);
  if (text.empty() || *end != '\0')
    throw RouteError(where + ": '" + text + "' is not a number");
  return v;
}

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
using Condition = std::function<bool(const LevelRunner&, int attemptsBefore)>;

// One `until` condition, from its words.
Condition ParseCondition(const std::vector<std::string>& w, const std::string& where)
{
  if (w.size() == 1 && w[0] == "grounded")
    return [](const LevelRunner& r, int) { return r.level().player && r.level().player->land; };
  // Tested ahead of the `NAME on` form, which also has two words, so a lever or plate named
  // `status` cannot be asked for.
  if (w.size() == 2 && w[0] == "status") {
    const std::string want = w[1];
    if (want != "win" && want != "lose" && want != "play")
      throw RouteError(where + ": status is win, lose or play");
    return [want](const LevelRunner& r, int attemptsBefore) {
      // The current status alone would miss a loss, because by the time it is asked the next
      // attempt may already be in play.
      if (want == "lose" && r.Attempts() > attemptsBefore)
        return true;
      return r.Current().status == want;
    };
  }
  // Both comparisons include the number itself, unlike the `above`, `below`, `left` and `right`
  // forms, which are strict.
  if (w.size() == 3 && (w[0] == "x" || w[0] == "y") && (w[1] == ">=" || w[1] == "<=")) {
    const bool isX = w[0] == "x", atLeast = w[1] == ">=";
    const double v = Number(w[2], where);
    return [=](const LevelRunner& r, int) {
      const Player* ball = r.level().player;
      if (!ball || !ball->clip)
        return false;
      const double p = isX ? ball->clip->x : ball->clip->y;
      return atLeast ? p >= v : p <= v;
    };
  }
  if (w.size() == 2 && (w[1] == "on" || w[1] == "off")) {
    const std::string name = w[0];
    const bool on = w[1] == "on";
    return [=](const LevelRunner& r, int) {
      // The cast gives null both for an unknown name and for an object that is not a Button.
      // Either way the error comes at the first check, not while the words are parsed, because
      // parsing has no level to look in.
      const auto* button = dynamic_cast<const Button*>(ObjectOf(r.level(), name));
      if (!button)
        throw RouteError(where + ": level " + std::to_string(r.level().number) + " has no lever or plate '" + name + "'");
      return button->state == on;
    };
  }
  if (w.size() == 4 && w[2] == "of" && (w[1] == "above" || w[1] == "below" || w[1] == "left" || w[1] == "right")) {
    const std::string name = w[0], side = w[1];
    const double v = Number(w[3], where);
    return [=](const LevelRunner& r, int) {
      const display::DisplayObject* piece = r.level().graphic->ChildByName(name);
      if (!piece)
        throw RouteError(where + ": level " + std::to_string(r.level().number) + " has no piece '" + name + "'");
      // y grows downwards, so `above 300` means y < 300.
      if (side == "above")
        return piece->y < v;
      if (side == "below")
        return piece->y > v;
      if (side == "left")
        return piece->x < v;
      return piece->x > v;
    };
  }
  throw RouteError(where + ": cannot read the condition '" + [&] {
    std::string s;
    for (const auto& x : w)
      s += (s.empty() ? "" : " ") + x;
    return s;
  }() + "'");
}

// Lines are kept with their comments cut off but blank ones included, so index n is still line n +
// 1 of the file in messages. Level 0 stands for not yet named.
struct Route {
  int level = 0;
  std::vector<std::string> lines;
};

// Plays the route line by line and gathers the replay as it goes. Key writes a change into
// `replay` and never presses anything on the runner, which was told to follow that same replay.
// Since the runner is given the member's address, an object of this class must stay where it was
// built.
class Player_ {
public:
  Player_(const std::string& path, int level, bool trace) : path(path), runner(level), trace(trace)
  {
    replay.level = level;
    runner.PlayOn(true);
    runner.Follow(&replay);
  }

  // Carries out one line completely, waits included, before returning. Lines must come in file
  // order, as each starts from the frame and the held keys the last one left.
  void Line(int number, const std::string& text)
  {
    const std::string where = path + ":" + std::to_string(number);
    std::vector<std::string> w = Words(text);
    if (w.empty() || w[0] == "level")
      return;
    // A key action, then at most one wait: `hold right until x >= 1200`, `release up for 5`.
    std::size_t i = 0;
    if (w[0] == "hold" || w[0] == "release" || w[0] == "press") {
      if (w.size() < 2)
        throw RouteError(where + ": " + w[0] + " needs a key");
      const std::string action = w[0];
      std::vector<int> codes;
      // Works on a copy of the held keys, because Key erases from `held` as it releases them.
      if (action == "release" && w[1] == "all")
        codes.assign(held.begin(), held.end());
      else {
        std::stringstream list(w[1]);
        for (std::string k; std::getline(list, k, '+');)
          codes.push_back(KeyCode(k, where));
      }
      for (int code : codes)
        Key(action != "release", code);
      // A press releases its keys at the end even if an earlier `hold` had them down: Key ignores
      // the second press but not the release.
      if (action == "press") {
        // Held for one frame, or for the frames of its `for N`.
        std::int64_t frames = 1;
        if (w.size() == 4 && w[2] == "for")
          frames = static_cast<std::int64_t>(Number(w[3], where));
        else if (w.size() != 2)
          throw RouteError(where + ": press takes a key and at most 'for N'");
        for (std::int64_t f = 0; f < frames; ++f)
          StepOnce(where, text);
        for (int code : codes)
          Key(false, code);
        // Leaves here because a press has already used its frames; it cannot be followed by an
        // `until`.
        return;
      }
      i = 2;
    }
    // A key action without a wait plays no frame, so `hold right` followed by `hold up` puts both
    // changes on the same frame.
    if (i >= w.size())
      return;
    std::int64_t budget = DEFAULT_BUDGET;
    // Cut off before the condition is read, as ParseCondition goes by the number of words: `until
    // x >= 1200 within 90` leaves it the three words `x >= 1200` and a budget of 90.
    if (w.size() >= i + 2 && w[w.size() - 2] == "within") {
      budget = static_cast<std::int64_t>(Number(w.back(), where));
      w.resize(w.size() - 2);
    }
    if (w[i] == "for" && w.size() == i + 2) {
      const auto frames = static_cast<std::int64_t>(Number(w[i + 1], where));
      for (std::int64_t f = 0; f < frames; ++f)
        StepOnce(where, text);
      return;
    }
    if (w[i] != "until" || w.size() == i + 1)
      throw RouteError(where + ": expected 'until CONDITION' or 'for N' in '" + text + "'");
    // Skips the key action, if there is one, and the word `until`. For `hold right until x >=
    // 1200`, i is 2 and the condition starts at word 3.
    const Condition done = ParseCondition({w.begin() + static_cast<long>(i) + 1, w.end()}, where);
    const std::int64_t start = runner.Frame();
    const int attempts = runner.Attempts();
    // Asked before the first step, so a condition that already holds costs no frame. It is also
    // asked before the budget is tested, so one that comes true on the last allowed frame still
    // counts.
    while (!done(runner, attempts)) {
      if (runner.Frame() - start >= budget)
        throw RouteError(where + ": '" + text + "' did not happen within " + std::to_string(budget) + " frames" + State());
      StepOnce(where, text);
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
    // A wait that goes on after the level is over is a mistake in the route. `until status win`
    // does not run into this, because its condition is asked before another step is tried.
    if (runner.Over())
      throw RouteError(where + ": the level was won before '" + text + "'" + State());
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
  bool trace;
  std::set<int> held;
};

Route Load(const std::string& path)
{
  std::ifstream in(path);
  if (!in)
    throw RouteError(path + ": cannot read the route file");
  Route route;
  std::string line;
  int number = 0;
  while (std::getline(in, line)) {
    ++number;
    if (const auto hash = line.find('#'); hash != std::string::npos)
      line.resize(hash);
    route.lines.push_back(line);
    const std::vector<std::string> w = Words(line);
    if (!w.empty() && w[0] == "level") {
      // A second `level` line is refused once a level other than 0 has been set.
      if (w.size() != 2 || route.level)
        throw RouteError(path + ":" + std::to_string(number) + ": one 'level N' line names the level");
      route.level = static_cast<int>(Number(w[1], path + ":" + std::to_string(number)));
    }
  }
  if (!route.level) {
    std::smatch m;
    // Without a slash find_last_of gives npos, and npos + 1 is 0, so a bare file name is kept
    // whole.
    const std::string name = path.substr(path.find_last_of('/') + 1);
    // Leading zeros stay outside the group: `level_03.route` gives 3 and `level_10.route` gives
    // 10.
    if (std::regex_match(name, m, std::regex(R"(level_0*(\d+)\.route)")))
      route.level = std::stoi(m[1]);
    else
      throw RouteError(path + ": no 'level N' line, and the file name is not level_NN.route");
  }
  return route;
}

} // namespace

int main(int argc, char** argv)
{
  std::string path, out;
  bool trace = false;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--out" && i + 1 < argc)
      out = argv[++i];
    else if (a == "--trace")
      trace = true;
    else if (!a.empty() && a[0] != '-' && path.empty())
      path = a;
    else {
      std::fprintf(stderr, "usage: level-route ROUTE [--out FILE.replay] [--trace]\n");
      return 2;
    }
  }
  if (path.empty()) {
    std::fprintf(stderr, "usage: level-route ROUTE [--out FILE.replay] [--trace]\n");
    return 2;
  }
  // `.route` has six characters, so `level_03.route` becomes `level_03.replay`. A path with
  // another ending keeps it: `a.txt` becomes `a.txt.replay`.
  if (out.empty())
    out = (path.size() > 6 && path.ends_with(".route") ? path.substr(0, path.size() - 6) : path) + ".replay";
  try {
    // Reads the lines and settles the level, but a mistake in a step shows up only when play
    // reaches it.
    const Route route = Load(path);
    Player_ player(path, route.level, trace);
    for (std::size_t n = 0; n < route.lines.size(); ++n)
      player.Line(static_cast<int>(n + 1), route.lines[n]);
    const LevelRunner::Result result = player.Finish();
    std::printf("%s\n", result.Json().c_str());
    // Stops before the output is opened, so a route that no longer wins leaves the earlier replay
    // as it was.
    if (result.status != "win") {
      std::fprintf(stderr, "level-route: %s: the route ends without a win; nothing written\n", path.c_str());
      return 1;
    }
    std::string name = path.substr(path.find_last_of('/') + 1);
    std::ostringstream text;
    Replay replay = player.replay;
    std::string body = replay.Serialise();
    // The header line first, then where the replay comes from.
    const auto eol = body.find('\n');
    body.insert(eol + 1, "# Made from " + name + " by level-route: edit the route, then run `make replays`.\n");
    // Written under a temporary name and renamed once complete, so a failed write does not damage
    // an existing replay. The file is closed before the test because buffered text may fail only
    // when it is flushed.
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
