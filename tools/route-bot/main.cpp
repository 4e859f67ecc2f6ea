// route-bot: plays a level headless along a route file and records the key presses as the
// level's replay, so that a changed level gets its replay back by one command:
//
//   route-bot --level N --route tests/replays/level_NN.route --record tests/replays/level_NN.replay
//             [--trace] [--watch PIECE] [--frames N]
//
// A route is one step per line ('#' starts a comment): KEYS [until CONDITION].
//   KEYS: right | left | stop (neither) | wait (keys as they are) | jump (up, held while the
//         ball rises) | tap (up for two frames); jump and tap may follow right/left: "right jump".
//   CONDITION: VALUE OP NUMBER with OP one of >= <= > <, VALUE x | y | vx | vy (the ball, px and
//         m/s) or PIECE.x | PIECE.y | PIECE.r (a piece of the level: position, rotation);
//         or "frames N" (N frames from the step's start), "land", "air".
// Without a condition a step lasts one frame. After the last step the keys stay as they are
// until the level is won or lost.

#include "GameObjects/Player.h"
#include "Levels/LevelRunner.h"
#include "Types/LevelStatus.h"
#include "Types/PlayerCondition.h"
#include "engine/Level.h"
#include "shell/Replay.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

constexpr int KEY_LEFT = 37, KEY_UP = 38, KEY_RIGHT = 39;

struct Step {
  std::string keys;
  std::string value; // empty: one frame
  std::string op;
  double number = 0;
  int line = 0;
  std::string text;
};

std::vector<Step> ReadRoute(const std::string& path)
{
  std::ifstream in(path);
  if (!in)
    throw std::runtime_error("cannot read " + path);
  std::vector<Step> steps;
  std::string line;
  for (int n = 1; std::getline(in, line); ++n) {
    if (auto hash = line.find('#'); hash != std::string::npos)
      line.erase(hash);
    std::istringstream words(line);
    std::vector<std::string> w;
    for (std::string s; words >> s;)
      w.push_back(s);
    if (w.empty())
      continue;
    Step step;
    step.line = n;
    step.text = line;
    std::size_t i = 0;
    for (; i < w.size() && w[i] != "until"; ++i)
      step.keys += (step.keys.empty() ? "" : " ") + w[i];
    if (i < w.size()) {
      const std::string where = path + ":" + std::to_string(n) + ": ";
      if (i + 1 >= w.size())
        throw std::runtime_error(where + "'until' needs a condition");
      step.value = w[i + 1];
      if (step.value == "frames") {
        if (i + 2 >= w.size())
          throw std::runtime_error(where + "'frames' needs a number");
        step.number = std::atof(w[i + 2].c_str());
      } else if (step.value != "land" && step.value != "air") {
        if (i + 3 >= w.size())
          throw std::runtime_error(where + "a condition is VALUE OP NUMBER");
        step.op = w[i + 2];
        step.number = std::atof(w[i + 3].c_str());
        if (step.op != ">=" && step.op != "<=" && step.op != ">" && step.op != "<")
          throw std::runtime_error(where + "unknown comparison '" + step.op + "'");
      }
    }
    steps.push_back(step);
  }
  return steps;
}

class Driver {
public:
  Driver(LevelRunner& runner, Replay& out) : runner(runner), out(out) {}

  void Key(int code, bool down)
  {
    bool& held = code == KEY_LEFT ? left : code == KEY_RIGHT ? right : up;
    if (held == down)
      return;
    held = down;
    if (down)
      runner.Press(code);
    else
      runner.Release(code);
    out.Record(runner.Frame(), down, code);
  }

  void Begin(const Step& s)
  {
    start = runner.Frame();
    std::istringstream words(s.keys);
    for (std::string w; words >> w;) {
      if (w == "right") {
        Key(KEY_LEFT, false);
        Key(KEY_RIGHT, true);
      } else if (w == "left") {
        Key(KEY_RIGHT, false);
        Key(KEY_LEFT, true);
      } else if (w == "stop") {
        Key(KEY_LEFT, false);
        Key(KEY_RIGHT, false);
      } else if (w == "jump" || w == "tap") {
        Key(KEY_UP, false);
        Key(KEY_UP, true);
        jumpSince = runner.Frame();
        tap = w == "tap";
      } else if (w != "wait") {
        throw std::runtime_error("line " + std::to_string(s.line) + ": unknown keys '" + w + "'");
      }
    }
  }

  // Lets go of up at the top of a jump (or after two frames for a tap).
  void Tick()
  {
    if (!up)
      return;
    const Player* ball = runner.level().player;
    const double vy = ball && ball->body ? ball->body->GetLinearVelocity().y : 0;
    const std::int64_t held = runner.Frame() - jumpSince;
    if ((tap && held >= 2) || (!tap && ((vy >= 0 && held > 3) || held > 45)))
      Key(KEY_UP, false);
  }

  bool Done(const Step& s) const
  {
    if (s.value.empty())
      return runner.Frame() > start;
    const Level& level = runner.level();
    const Player* ball = level.player;
    if (s.value == "frames")
      return runner.Frame() - start >= s.number;
    if (s.value == "land")
      return ball->condition == PlayerCondition::LAND;
    if (s.value == "air")
      return ball->condition == PlayerCondition::AIR;
    double v = 0;
    const b2Vec2 vel = ball->body ? ball->body->GetLinearVelocity() : b2Vec2(0, 0);
    if (s.value == "x")
      v = ball->clip->x;
    else if (s.value == "y")
      v = ball->clip->y;
    else if (s.value == "vx")
      v = vel.x;
    else if (s.value == "vy")
      v = vel.y;
    else {
      const auto dot = s.value.rfind('.');
      if (dot == std::string::npos)
        throw std::runtime_error("line " + std::to_string(s.line) + ": unknown value '" + s.value + "'");
      const display::ClipPtr piece = level.Piece(s.value.substr(0, dot));
      const std::string field = s.value.substr(dot + 1);
      v = field == "x" ? piece->x : field == "y" ? piece->y : piece->rotation;
    }
    if (s.op == ">=")
      return v >= s.number;
    if (s.op == "<=")
      return v <= s.number;
    if (s.op == ">")
      return v > s.number;
    return v < s.number;
  }

private:
  LevelRunner& runner;
  Replay& out;
  bool left = false, right = false, up = false, tap = false;
  std::int64_t start = 0, jumpSince = 0;
};

int Run(int argc, char** argv)
{
  int level = 0;
  std::string route, record;
  bool trace = false;
  int traceEvery = 10;
  std::string watch;
  std::int64_t maxFrames = 30 * 60 * 5;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    auto value = [&]() -> std::string {
      if (i + 1 >= argc)
        throw std::runtime_error(a + " needs a value");
      return argv[++i];
    };
    if (a == "--level")
      level = std::atoi(value().c_str());
    else if (a == "--route")
      route = value();
    else if (a == "--record")
      record = value();
    else if (a == "--trace")
      trace = true;
    else if (a == "--trace-every") {
      trace = true;
      traceEvery = std::max(1, std::atoi(value().c_str()));
    } else if (a == "--watch")
      watch = value();
    else if (a == "--frames")
      maxFrames = std::atoll(value().c_str());
    else
      throw std::runtime_error("unknown argument '" + a + "'");
  }
  if (level < 1 || route.empty())
    throw std::runtime_error("usage: route-bot --level N --route FILE [--record FILE] [--trace] [--frames N]");
  const std::vector<Step> steps = ReadRoute(route);
  LevelRunner runner(level);
  Replay replay;
  replay.level = level;
  Driver driver(runner, replay);
  std::size_t next = 0;
  bool begun = false;
  while (runner.Frame() < maxFrames && runner.level().status == LevelStatus::PLAY) {
    const Level& lv = runner.level();
    if (!lv.winTimer.Running() && !lv.loseTimer.Running()) {
      while (next < steps.size()) {
        if (!begun) {
          driver.Begin(steps[next]);
          begun = true;
          if (trace)
            std::fprintf(stderr, "frame %5lld  step %d:%s\n", static_cast<long long>(runner.Frame()),
                         steps[next].line, steps[next].text.c_str());
        }
        if (!driver.Done(steps[next]))
          break;
        ++next;
        begun = false;
      }
      driver.Tick();
    }
    if (trace && runner.Frame() % traceEvery == 0) {
      const Player* ball = lv.player;
      std::fprintf(stderr, "frame %5lld  x %7.1f  y %6.1f  %s  stars %d\n", static_cast<long long>(runner.Frame()),
                   ball->clip->x, ball->clip->y, ball->condition == PlayerCondition::LAND ? "land" : "air ",
                   runner.Current().stars);
      if (!watch.empty()) {
        const display::ClipPtr piece = lv.Piece(watch);
        std::fprintf(stderr, "             %s x %7.1f  y %6.1f  r %6.1f\n", watch.c_str(), piece->x, piece->y,
                     piece->rotation);
      }
    }
    runner.Step();
  }
  const LevelRunner::Result result = runner.Current();
  std::printf("%s\n", result.Json().c_str()); // level-play names the stars a replay misses
  if (next < steps.size())
    std::fprintf(stderr, "route-bot: stopped at line %d:%s\n", steps[next].line, steps[next].text.c_str());
  if (!record.empty()) {
    std::string text = replay.Serialise();
    const auto eol = text.find('\n');
    const std::string header = "# Made with: build/route-bot --level " + std::to_string(level) + " --route " + route +
                               " --record " + record + "\n";
    text.insert(eol + 1, header);
    std::ofstream out(record, std::ios::binary | std::ios::trunc);
    out << text;
    if (!out)
      throw std::runtime_error("cannot write " + record);
  }
  return result.status == "win" ? 0 : 1;
}

} // namespace

int main(int argc, char** argv)
{
  try {
    return Run(argc, argv);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "route-bot: %s\n", e.what());
    return 2;
  }
}
