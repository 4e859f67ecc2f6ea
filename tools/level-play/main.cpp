// level-play: plays a level headless on the fixed clock, from a replay or by a simple bot
// that holds right and jumps where the way ahead is blocked or breaks off, and reports the
// outcome as one JSON line. The bot's key presses can be written out as the level's replay.
//
//   level-play --level N --replay FILE [--expect-win] [--expect-all-stars] [--frames N]
//   level-play --level N --auto [--jump-at X,X,...] [--record FILE] [--trace]
//   level-play --render level:N[@X,Y] --out FILE.png [--size WxH]

#include "GameObjects/Player.h"
#include "Levels/LevelRunner.h"
#include "play/RenderLevel.h"
#include "Types/PlayerCondition.h"
#include "engine/Level.h"
#include "platform/Replay.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Run plays a level in one of two ways and then judges the outcome. With --auto, Bot looks at the
// level before a step, presses or releases keys on the LevelRunner and records the change under
// the current frame number in a Replay. With --replay, the loaded file is handed to the runner,
// which plays it through. Both ways end in the same checks: body numbers, the printed result, then
// the expectations. A picture request returns before a runner is built. Exit code 1 means an unmet
// expectation, a replay of another level or broken numbers; 2 means bad arguments, a failed save
// or an exception.
constexpr int KEY_RIGHT = 39;
constexpr int KEY_UP = 38;

struct Options {
  int level = 0;
  std::string replay;
  std::string record;
  bool autoPlay = false;
  bool trace = false;
  int traceEvery = 5;
  bool expectWin = false;
  bool expectAllStars = false;
  // Frames, not seconds: 30 * 300 = 9000, five minutes at thirty frames a second. The limit holds
  // for --auto and --replay alike.
  std::int64_t frames = 30 * 300;
  std::vector<double> jumpAt;
  std::string render;
  std::string out;
  int width = 630, height = 420;
};

// Leaves through std::exit, so callers need no return after it and the catch in main plays no
// part.
[[noreturn]] void Usage(const std::string& why)
{
  std::fprintf(stderr,
               "level-play: %s\n"
               "usage: level-play --level N --replay FILE [--expect-win] [--expect-all-stars] [--frames N]\n"
               "       level-play --level N --auto [--jump-at X,X,...] [--record FILE] [--trace] [--frames N]\n"
               "       level-play --render level:N[@X,Y] --out FILE.png [--size WxH]\n",
               why.c_str());
  std::exit(2);
}

Options Parse(int argc, char** argv)
{
  Options o;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    // Moves i on to the value, so the loop's own ++i lands on the next option: in `--level 3
    // --auto`, i goes from 1 to 2 here and the loop goes on at 3.
    auto value = [&]() -> std::string {
      if (i + 1 >= argc)
        Usage(a + " needs a value");
      return argv[++i];
    };
    // Text that is no number becomes 0 in atoi, and Run turns level 0 away.
    if (a == "--level")
      o.level = std::atoi(value().c_str());
    else if (a == "--replay")
      o.replay = value();
    else if (a == "--record")
      o.record = value();
    else if (a == "--auto")
      o.autoPlay = true;
    else if (a == "--trace")
      o.trace = true;
    else if (a == "--trace-every") {
      o.trace = true;
      o.traceEvery = std::atoi(value().c_str());
    }
    else if (a == "--expect-win")
      o.expectWin = true;
    else if (a == "--expect-all-stars")
      o.expectAllStars = true;
    else if (a == "--frames")
      o.frames = std::atoll(value().c_str());
    else if (a == "--jump-at") {
      std::stringstream list(value());
      std::string item;
      while (std::getline(list, item, ','))
        o.jumpAt.push_back(std::atof(item.c_str()));
    } else if (a == "--render")
      o.render = value();
    else if (a == "--out")
      o.out = value();
    else if (a == "--size") {
      const std::string s = value();
      if (std::sscanf(s.c_str(), "%dx%d", &o.width, &o.height) != 2)
        Usage("--size takes WxH");
    } else
      Usage("unknown argument '" + a + "'");
  }
  return o;
}

// Whether anything solid lies under the point `aheadPx` pixels in front of the ball,
// within `depthPx` below its centre.
bool GroundAhead(const Level& level, const Player& ball, double aheadPx, double depthPx)
{
  struct Ray : b2RayCastCallback {
    const b2Body* self;
    bool hit = false;
    float ReportFixture(b2Fixture* f, const b2Vec2&, const b2Vec2&, float fraction) override
    {
      // Returning -1 makes Box2D carry on as if the fixture were not there. The ball must not
      // count as its own ground, and a sensor holds nothing up.
      if (f->GetBody() == self || f->IsSensor())
        return -1;
      hit = true;
      // Cuts the ray off at this hit, so fixtures farther away drop out; one hit already settles
      // the answer.
      return fraction;
    }
  } ray;
  ray.self = ball.body;
  const b2Vec2 p = ball.body->GetPosition();
  // Pixels divided by PHYS_SCALE give world units. World y grows downwards, which is why the depth
  // is added to p.y.
  const float ahead = static_cast<float>(aheadPx / Level::PHYS_SCALE);
  const b2Vec2 from(p.x + ahead, p.y);
  const b2Vec2 to(p.x + ahead, p.y + static_cast<float>(depthPx / Level::PHYS_SCALE));
  level.world->RayCast(&ray, from, to);
  return ray.hit;
}

// Holds right; jumps (holding up to the top of the jump) when blocked, before a drop and at
// the given x positions.
class Bot {
public:
  Bot(LevelRunner& runner, Replay& out, std::vector<double> jumpAt) : runner(runner), out(out), jumpAt(std::move(jumpAt))
  {
    used.assign(this->jumpAt.size(), false);
  }

  // Must run once before each step the bot plays: `slow` counts calls, and Key stamps a change
  // with the frame about to be played.
  void BeforeFrame()
  {
    const std::int64_t f = runner.Frame();
    if (f == 0)
      Key(true, KEY_RIGHT);
    const Player* ball = runner.level().player;
    if (!ball || !ball->body)
      return;
    const b2Vec2 v = ball->body->GetLinearVelocity();
    const double x = ball->clip->x;
    if (up) {
      // Upward speed is negative, so v.y >= 0 marks the top of the jump. That test waits until
      // more than three frames have passed, since just after the press the ball may not be rising
      // yet. Pressed at frame 100, up is released at 104 at the earliest and at 146 at the latest.
      if ((v.y >= 0 && f - upSince > 3) || f - upSince > 45)
        Key(false, KEY_UP);
      return;
    }
    // Blocked: on the ground and hardly moving on although right is held.
    slow = (ball->condition == PlayerCondition::LAND && x - lastX < 0.6) ? slow + 1 : 0;
    lastX = x;
    if (ball->condition != PlayerCondition::LAND || ball->jumpTimer.Running())
      return;
    // One slow frame is not enough: the fourth in a row that gains less than 0.6 px counts as
    // blocked. The other test looks 34 px ahead for ground within 70 px.
    bool jump = slow >= 4 || !GroundAhead(runner.level(), *ball, 34, 70);
    // Each given position works once. One passed in the air stays unused until the ball can jump
    // again: with 500 and 520 given and a landing at 530, a single jump uses up both.
    for (std::size_t i = 0; i < jumpAt.size(); ++i)
      if (!used[i] && x >= jumpAt[i]) {
        used[i] = true;
        jump = true;
      }
    if (jump) {
      Key(true, KEY_UP);
      slow = 0;
    }
  }

private:
  void Key(bool down, int code)
  {
    const std::int64_t f = runner.Frame();
    if (down)
      runner.Press(code);
    else
      runner.Release(code);
    out.Record(f, down, code);
    // Up alone has its state kept, because BeforeFrame has to find the moment to let go of it;
    // right stays held from frame 0.
    if (code == KEY_UP) {
      up = down;
      upSince = f;
    }
  }

  LevelRunner& runner;
  Replay& out;
  std::vector<double> jumpAt;
  std::vector<bool> used;
  bool up = false;
  std::int64_t upSince = 0;
  int slow = 0;
  double lastX = 0;
};

void Trace(const LevelRunner& runner)
{
  const Player* ball = runner.level().player;
  if (!ball || !ball->clip)
    return;
  const b2Vec2 v = ball->body ? ball->body->GetLinearVelocity() : b2Vec2(0, 0);
  const auto r = runner.Current();
  std::fprintf(stderr, "frame %5lld  x %7.1f  y %6.1f  vx %5.2f  vy %6.2f  %s  score %d  stars %d\n",
               static_cast<long long>(runner.Frame()), ball->clip->x, ball->clip->y, v.x, v.y,
               ball->condition == PlayerCondition::LAND ? "land" : "air ", r.score, r.stars);
}

int Run(const Options& o)
{
  if (!o.render.empty()) {
    if (o.out.empty())
      Usage("--render needs --out FILE.png");
    const LevelPicture what = ParseLevelPicture(o.render);
    RenderLevelToPng(what.level, o.out, o.width, o.height, what.view);
    return 0;
  }
  if (o.level < 1)
    Usage("--level N is required");
  LevelRunner runner(o.level);
  Replay replay;
  replay.level = o.level;
  LevelRunner::Result result;
  if (o.autoPlay) {
    Bot bot(runner, replay, o.jumpAt);
    while (runner.Frame() < o.frames && runner.level().status == LevelStatus::PLAY) {
      // While either timer runs the bot has no more say: held keys stay held and nothing is
      // recorded until the status leaves PLAY or the frames run out.
      if (runner.level().winTimer.Running() || runner.level().loseTimer.Running()) {
        runner.Step();
        continue;
      }
      bot.BeforeFrame();
      // The lower bound of 1 keeps `--trace-every 0` from dividing by zero.
      if (o.trace && runner.Frame() % std::max(1, o.traceEvery) == 0)
        Trace(runner);
      runner.Step();
    }
    result = runner.Current();
    // Written whatever the outcome, so a lost run can be recorded too.
    if (!o.record.empty() && !replay.Save(o.record)) {
      std::fprintf(stderr, "level-play: could not write %s\n", o.record.c_str());
      return 2;
    }
  } else {
    if (o.replay.empty())
      Usage("give --replay FILE or --auto");
    const Replay loaded = Replay::Load(o.replay);
    if (loaded.level != o.level) {
      std::fprintf(stderr, "level-play: %s is a replay of level %d, not %d\n", o.replay.c_str(), loaded.level, o.level);
      return 1;
    }
    // A loss plays on in the same series, as in the game.
    runner.PlayOn(true);
    result = runner.Play(loaded, o.frames);
  }
  // Checked ahead of the output, so a broken run prints no result line.
  if (runner.HasNaN()) {
    std::fprintf(stderr, "level-play: a body of level %d has a position or speed that is not a number\n", o.level);
    return 1;
  }
  std::printf("%s\n", result.Json().c_str());
  if (result.stars != result.starsTotal)
    for (const char* prefix : {"silverStar", "goldStar"})
      for (int n = 1; n <= 50; ++n) {
        // Counts up until a number is neither on the level nor taken. With silverStar1 taken and
        // silverStar2 still in place, 2 is reported and 3 ends the search.
        const std::string name = prefix + std::to_string(n);
        if (!runner.level().HasPiece(name) && std::find(Level::takenStars.begin(), Level::takenStars.end(), name) == Level::takenStars.end())
          break;
        if (std::find(Level::takenStars.begin(), Level::takenStars.end(), name) == Level::takenStars.end())
          std::fprintf(stderr, "level-play: %s not taken\n", name.c_str());
      }
  if (o.expectWin && result.status != "win")
    return 1;
  if (o.expectAllStars && result.stars != result.starsTotal)
    return 1;
  return 0;
}

} // namespace

int main(int argc, char** argv)
{
  try {
    return Run(Parse(argc, argv));
  } catch (const std::exception& e) {
    std::fprintf(stderr, "level-play: %s\n", e.what());
    return 2;
  }
}
