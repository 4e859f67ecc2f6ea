// heli-pilot: flies level 18 headless on the fixed clock and writes what it pressed as the
// level's replay; or measures how the helicopter flies.
//
//   heli-pilot --route tests/replays/level_18.route [--trace]   (then build/level-route on it)
//   heli-pilot --record FILE.replay
//   heli-pilot --measure
//   heli-pilot --play FILE      (the ball's place every frame under a replay)
//   heli-pilot --time [--play FILE]   (rough build and update times)
//
// The route is a list of waypoints for the helicopter's origin (level pixels). On foot the
// pilot runs right along the dock to the flag, then left over the lever into the cabin. In the
// air it holds Up while it is below its target height or sinking toward it, and Right or Left
// while it is slower than the speed that brings it to the next waypoint. After landing it rolls
// the ball out and right to the exit.

#include "GameObjects/Helicopter.h"
#include "GameObjects/Player.h"
#include "Levels/LevelRunner.h"
#include "Levels/Level_18.h"
#include "engine/Level.h"
#include "platform/Replay.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

namespace {

constexpr int LEFT = 37, UP = 38, RIGHT = 39;

struct Waypoint {
  double x, y;
  double speed; ///< horizontal speed (m/s) to hold on the way to this point
};

// Through the level: up off the pad, over the first peak, across the lake, over the ice spire
// (low for the gold star), down into the slot, up under the icicles for the second gold star,
// through the gates, up to the third gold star, down onto the second pad.
const std::vector<Waypoint> ROUTE{
    {130, 190, 0},    {175, 110, 1.5},  {560, 100, 4},    {940, 110, 4},   {1094, 80, 3},   {1160, 88, 2.5},
    {1226, 118, 1.5}, {1300, 125, 2.5}, {1400, 135, 3},   {1460, 185, 3},  {1514, 243, 3},  {1624, 262, 3},
    {1690, 244, 2},   {1720, 243, 1.5}, {1790, 262, 2},   {1900, 250, 2.5}, {2084, 246, 3}, {2200, 150, 3},
    {2384, 70, 3},    {2340, 200, 1.5}, {2330, 330, 0.8}};

class Pilot {
public:
  Pilot(LevelRunner& runner, Replay& out, bool trace) : runner(runner), out(out), trace(trace) {}

  void Set(int code, bool down)
  {
    bool& held = keys[code];
    if (held == down)
      return;
    held = down;
    if (down)
      runner.Press(code);
    else
      runner.Release(code);
    out.Record(runner.Frame(), down, code);
  }

  /// What the pilot was doing from which frame, for the route's comments.
  std::vector<std::pair<std::int64_t, std::string>> notes;

  void Note(const std::string& text)
  {
    if (notes.empty() || notes.back().second != text)
      notes.emplace_back(runner.Frame(), text);
  }

  void Keys(bool left, bool right, bool up)
  {
    Set(LEFT, left);
    Set(RIGHT, right);
    Set(UP, up);
  }

  // One frame's decision, before the frame runs.
  void Decide()
  {
    auto& level = static_cast<Level_18&>(runner.level());
    Helicopter& heli = *level.helicopter1Object;
    Player& ball = *level.player;
    if (!ball.clip)
      return;
    const double bx = ball.clip->x;
    switch (phase) {
    case Phase::Dock:
      Note("along the dock to the flag");
      // Right along the dock to the flag, then back left over the lever into the cabin. A key
      // pressed on frame 0 acts from frame 1: press it there, where it acts.
      Keys(false, runner.Frame() >= 1, false);
      if (bx > 545)
        phase = Phase::Board;
      break;
    case Phase::Board:
      Note("back over the lever into the cabin");
      Keys(true, false, false);
      if (heli.control)
        phase = Phase::Fly;
      break;
    case Phase::Fly:
      Fly(heli);
      if (!heli.control && next > 0) {
        phase = Phase::Out;
        Keys(false, false, false);
      }
      break;
    case Phase::Out:
      Note("out of the cabin and on to the exit");
      Keys(false, true, bx < 2420 && ball.condition == 1 && runner.Frame() % 40 == 0);
      break;
    }
    if (trace && runner.Frame() % 5 == 0 && heli.body) {
      const b2Vec2 v = heli.body->GetLinearVelocity();
      std::fprintf(stderr, "frame %5lld  heli %7.1f %6.1f  v %5.2f %5.2f  angle %6.3f  health %5.1f  wp %zu  stars %d\n",
                   static_cast<long long>(runner.Frame()), heli.clip->x, heli.clip->y, v.x, v.y, heli.body->GetAngle(),
                   heli.health, next, runner.Current().stars);
    }
  }

private:
  enum class Phase { Dock, Board, Fly, Out };

  void Fly(Helicopter& heli)
  {
    if (!heli.body)
      return;
    const double x = heli.clip->x, y = heli.clip->y;
    const b2Vec2 v = heli.body->GetLinearVelocity();
    // A leg is done once the helicopter has passed its end (or, climbing straight, reached it).
    while (next + 1 < ROUTE.size()) {
      const Waypoint& w = ROUTE[next];
      const Waypoint& from = next ? ROUTE[next - 1] : Waypoint{130, 320, 0};
      const bool vertical = std::abs(w.x - from.x) < 1;
      const bool passed = vertical ? std::abs(w.y - y) < 15 : (w.x - from.x) * (x - w.x) >= 0;
      if (!passed)
        break;
      ++next;
    }
    const Waypoint& w = ROUTE[next];
    const Waypoint& from = next ? ROUTE[next - 1] : Waypoint{130, 320, 0};
    Note("fly to " + std::to_string(static_cast<int>(w.x)) + ", " + std::to_string(static_cast<int>(w.y)));
    // The height to hold: along the leg from its start to its end.
    double t = std::abs(w.x - from.x) < 1 ? 1 : std::clamp((x - from.x) / (w.x - from.x), 0.0, 1.0);
    const double targetY = from.y + (w.y - from.y) * t;
    const bool last = next + 1 == ROUTE.size();
    const double sink = last ? 1.2 : 3.0; // m/s downward at most; gently onto the pad
    const double wantVy = std::clamp((targetY - y) / 30.0 * 2.5, -4.0, sink);
    const bool up = v.y > wantVy;
    double wantVx = std::clamp((w.x - x) / 30.0 * 1.5, -w.speed, w.speed);
    if (!last && std::abs(wantVx) < 0.8 && std::abs(w.x - from.x) >= 1)
      wantVx = w.x > from.x ? 0.8 : -0.8; // never stall short of a leg's end
    Keys(v.x > wantVx + 0.25, v.x < wantVx - 0.25, up);
  }

  LevelRunner& runner;
  Replay& out;
  bool trace;
  Phase phase = Phase::Dock;
  std::size_t next = 0;
  bool keys[256] = {};
};

// Lift, speed and tilt, measured from the pad with the ball aboard.
int Measure()
{
  LevelRunner runner(18);
  Replay unused;
  Pilot pilot(runner, unused, false);
  auto& level = static_cast<Level_18&>(runner.level());
  Helicopter& heli = *level.helicopter1Object;
  while (!heli.control && runner.Frame() < 1200) {
    pilot.Decide();
    runner.Step();
  }
  pilot.Keys(false, false, true);
  double y0 = heli.clip->y, maxClimb = 0;
  for (int i = 0; i < 75; ++i) {
    runner.Step();
    maxClimb = std::max(maxClimb, -static_cast<double>(heli.body->GetLinearVelocity().y));
  }
  std::printf("climb with Up held: %.2f m/s (%.0f px/s) after 2.5 s, %.0f px risen in 2.5 s\n", maxClimb, maxClimb * 30,
              y0 - heli.clip->y);
  // Hover while pushing right, then left, to see the top speed and the tilt each way.
  const auto hover = [&](bool left, bool right, int frames, double& topVx, double& extremeAngle) {
    const double hold = heli.clip->y;
    for (int i = 0; i < frames; ++i) {
      pilot.Keys(left, right, heli.clip->y + heli.body->GetLinearVelocity().y * 13 > hold);
      runner.Step();
      const double vx = heli.body->GetLinearVelocity().x, a = heli.body->GetAngle();
      if (std::abs(vx) > std::abs(topVx))
        topVx = vx;
      if (std::abs(a) > std::abs(extremeAngle))
        extremeAngle = a;
    }
  };
  double vr = 0, ar = 0, vl = 0, al = 0, spinR = 0, spinL = 0;
  hover(false, true, 60, vr, ar);
  spinR = heli.body->GetAngularVelocity();
  hover(false, false, 45, spinL, spinL);
  spinL = 0;
  hover(true, false, 90, vl, al);
  spinL = heli.body->GetAngularVelocity();
  std::printf("Right held: top vx %.2f m/s (%.0f px/s), tilt up to %.3f rad (%.1f deg), spin %.3f rad/s at the end\n", vr,
              vr * 30, ar, ar * 180 / 3.141592653589793, spinR);
  std::printf("Left held:  top vx %.2f m/s (%.0f px/s), tilt down to %.3f rad (%.1f deg), spin %.3f rad/s at the end\n", vl,
              vl * 30, al, al * 180 / 3.141592653589793, spinL);
  return 0;
}

// The run as a route file: its key changes frame by frame, with what the pilot was doing.
bool WriteRoute(const std::string& path, const Replay& replay, const std::vector<std::pair<std::int64_t, std::string>>& notes)
{
  std::ofstream out(path);
  out << "# Level 18, flown by build/heli-pilot --route tests/replays/level_18.route (tools/heli-pilot:\n"
         "# its waypoints); build/level-route makes the replay from it.\n"
         "level 18\n";
  const auto name = [](int code) { return code == LEFT ? "left" : code == RIGHT ? "right" : code == UP ? "up" : "?"; };
  std::int64_t at = 0;
  std::size_t note = 0;
  for (const Replay::Event& e : replay.events) {
    if (e.frame > at) {
      out << "for " << (e.frame - at) << "\n";
      at = e.frame;
    }
    while (note < notes.size() && notes[note].first <= e.frame)
      out << "# " << notes[note++].second << "\n";
    out << (e.down ? "hold " : "release ") << name(e.code) << "\n";
  }
  out << "until status win\n";
  return static_cast<bool>(out);
}

// Presses and releases the keys of `replay` that are due by the runner's frame, from event `next` on.
void PressDue(LevelRunner& runner, const Replay& replay, std::size_t& next)
{
  for (; next < replay.events.size() && replay.events[next].frame <= runner.Frame(); ++next) {
    if (replay.events[next].down)
      runner.Press(replay.events[next].code);
    else
      runner.Release(replay.events[next].code);
  }
}

} // namespace

int main(int argc, char** argv)
{
  std::string record;
  std::string play, route;
  bool trace = false, measure = false, timing = false;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--record" && i + 1 < argc)
      record = argv[++i];
    else if (a == "--trace")
      trace = true;
    else if (a == "--measure")
      measure = true;
    else if (a == "--route" && i + 1 < argc)
      route = argv[++i];
    else if (a == "--time")
      timing = true;
    else if (a == "--play" && i + 1 < argc)
      play = argv[++i];
    else {
      std::fprintf(stderr, "usage: heli-pilot [--route FILE] [--record FILE] [--trace] | --measure | --time | --play FILE\n");
      return 2;
    }
  }
  if (measure)
    return Measure();
  if (timing) {
    // Rough figures: an attempt's construction (the map cached after the first) and the
    // slowest frame while the replay flies the route.
    using Clock = std::chrono::steady_clock;
    const auto ms = [](Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); };
    { LevelRunner warm(18); }
    double build = 0;
    for (int i = 0; i < 10; ++i) {
      const auto t0 = Clock::now();
      LevelRunner r(18);
      build = std::max(build, ms(Clock::now() - t0));
    }
    LevelRunner runner(18);
    const Replay loaded = Replay::Load(play.empty() ? "tests/replays/level_18.replay" : play);
    std::size_t e = 0;
    double worst = 0, total = 0;
    std::int64_t worstFrame = 0;
    while (runner.Frame() < 3000 && runner.level().status == LevelStatus::PLAY) {
      PressDue(runner, loaded, e);
      const auto t0 = Clock::now();
      runner.Step(); // timers, timelines and the level's update
      const double t = ms(Clock::now() - t0);
      total += t;
      if (t > worst) {
        worst = t;
        worstFrame = runner.Frame();
      }
    }
    std::printf("attempt built in %.2f ms at most; level update %.3f ms at most (frame %lld), %.3f ms on average\n",
                build, worst, static_cast<long long>(worstFrame), total / std::max<std::int64_t>(1, runner.Frame()));
    return 0;
  }
  if (!play.empty()) {
    // The ball frame by frame under a replay, to compare with the game's own --trace.
    LevelRunner runner(18);
    const Replay loaded = Replay::Load(play);
    std::size_t e = 0;
    while (runner.Frame() < 3000 && runner.level().status == LevelStatus::PLAY) {
      PressDue(runner, loaded, e);
      const std::int64_t f = runner.Frame();
      runner.Step();
      const Player* ball = runner.level().player;
      std::printf("%lld %.3f %.3f\n", static_cast<long long>(f), ball->clip->x, ball->clip->y);
    }
    return 0;
  }
  LevelRunner runner(18);
  Replay replay;
  replay.level = 18;
  Pilot pilot(runner, replay, trace);
  while (runner.Frame() < 9000 && runner.level().status == LevelStatus::PLAY) {
    if (!runner.level().winTimer.Running() && !runner.level().loseTimer.Running())
      pilot.Decide();
    runner.Step();
  }
  const LevelRunner::Result result = runner.Current();
  std::printf("%s\n", result.Json().c_str());
  if (!route.empty() && !WriteRoute(route, replay, pilot.notes)) {
    std::fprintf(stderr, "heli-pilot: could not write %s\n", route.c_str());
    return 2;
  }
  if (!record.empty()) {
    std::string text = replay.Serialise();
    const std::size_t eol = text.find('\n');
    text.insert(eol + 1, "# Recorded by build/heli-pilot --record tests/replays/level_18.replay (tools/heli-pilot):\n"
                         "# along the dock, over the lever into the cabin, the flight, out on the second pad.\n");
    std::ofstream(record) << text;
  }
  return result.status == "win" ? 0 : 1;
}
