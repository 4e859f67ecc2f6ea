/*
 * Writes the state of play as single-line JSON: Summary for the end of a run, Trace for one frame.
 * Both take the ball from the level passed in, but the score from a static and the ghost or run
 * time from Game::current, so those describe the present moment whatever level is passed.
 */
#include "shell/RunReport.h"

#include "Types/LevelStatus.h"
#include "GameObjects/Player.h"
#include "engine/Level.h"
#include "display/Shape.h"
#include "play/BestRun.h"
#include "play/Game.h"

#include <box2d/box2d.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdio>

namespace {

// Rounded so that the lines stay short and compare across runs; NaN becomes null.
nlohmann::ordered_json Num(double v)
{
  if (!std::isfinite(v))
    return nullptr;
  // Three decimals: 1.23456 becomes 1235 / 1000, written as 1.235.
  return std::round(v * 1000.0) / 1000.0;
}

} // namespace

const char* RunReport::StatusName(int status)
{
  switch (status) {
  case LevelStatus::WIN:
    return "win";
  case LevelStatus::LOSE:
    return "lose";
  // Any status but WIN and LOSE reads as play.
  default:
    return "play";
  }
}

std::string RunReport::Summary(const Level* level, int levelNumber, int status, long long frames, int attempts,
                               const std::string& end)
{
  nlohmann::ordered_json j;
  j["level"] = levelNumber;
  j["status"] = StatusName(status);
  j["frames"] = frames;
  j["attempts"] = attempts;
  j["score"] = Level::score;
  j["checkPoint"] = Level::checkPoint;
  j["takenStars"] = Level::takenStars;
  // Only a slowed run says so, so the summaries of full-speed runs read as they always did.
  if (Game::speedPercent < 100)
    j["assisted"] = true;
  // Stays null, with its key still written, when there is no level, player or body; Trace leaves
  // its player keys out instead.
  nlohmann::ordered_json player = nullptr;
  if (level && level->player && level->player->body) {
    const b2Vec2 p = level->player->body->GetPosition();
    player = {{"x", Num(p.x * Level::PHYS_SCALE)}, {"y", Num(p.y * Level::PHYS_SCALE)},
              {"live", level->player->live}, {"fall", level->player->fall}};
  }
  j["player"] = player;
  j["timeFrames"] = Game::current ? Game::current->Run().Frames() : 0;
  j["end"] = end;
  return j.dump();
}

std::string RunReport::Trace(const Level& level, long long frame)
{
  nlohmann::ordered_json j;
  j["frame"] = frame;
  if (level.player && level.player->body) {
    const b2Vec2 p = level.player->body->GetPosition();
    const b2Vec2 v = level.player->body->GetLinearVelocity();
    j["x"] = Num(p.x * Level::PHYS_SCALE);
    j["y"] = Num(p.y * Level::PHYS_SCALE);
    // Velocities stay in physics units, while the positions above are scaled by PHYS_SCALE.
    j["vx"] = Num(v.x);
    j["vy"] = Num(v.y);
    j["condition"] = level.player->condition;
    j["live"] = level.player->live;
  }
  j["status"] = StatusName(level.status);
  j["score"] = Level::score;
  // Sixteen hex digits and the terminator. The hash goes out as a string because many JSON readers
  // hold numbers as doubles, exact only up to 2^53.
  char hash[17];
  std::snprintf(hash, sizeof hash, "%016llx", static_cast<unsigned long long>(level.StateHash()));
  j["hash"] = hash;
  // A race: where the ghost is drawn, beside where the ball is drawn.
  if (const display::Shape* ghost = Game::current ? Game::current->Run().GhostShape() : nullptr;
      ghost && ghost->visible && level.player && level.player->clip) {
    // Positions of the drawn objects themselves, so PHYS_SCALE is not applied.
    j["ghost"] = {{"x", Num(ghost->x)}, {"y", Num(ghost->y)}};
    j["ball"] = {{"x", Num(level.player->clip->x)}, {"y", Num(level.player->clip->y)}};
  }
  return j.dump();
}
