#pragma once
#include <string>

class Level;

/// The lines a headless run prints: one JSON summary when the run ends and, with --trace,
/// one JSON line per frame of play. Positions in level pixels, velocities in m/s.
class RunReport {
public:
  /// {"level":N,"status":"win"|"lose"|"play","frames":F,"attempts":A,"score":S,"checkPoint":C,
  ///  "takenStars":[...],["assisted":true,]"player":{"x":..,"y":..,"live":..,"fall":..},
  ///  "timeFrames":T (the series' time: frames of play up to the ball reaching the exit),"end":..}
  /// `end` says why the run ended: "win", "replay ended", "frames", "time limit" or "quit".
  static std::string Summary(const Level* level, int levelNumber, int status, long long frames, int attempts = 1,
                             const std::string& end = "win");
  /// {"frame":F,"x":..,"y":..,"vx":..,"vy":..,"condition":..,"live":..,"status":..,"score":S,
  ///  "hash":"16 hex digits of Level::StateHash"}, racing a ghost also "ghost":{"x","y"} and
  ///  "ball":{"x","y"}, where each is drawn
  static std::string Trace(const Level& level, long long frame);
  static const char* StatusName(int status);
};
