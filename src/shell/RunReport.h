#pragma once
#include <string>

class Level;

/// The lines a headless run prints: one JSON summary when the run ends and, with --trace,
/// one JSON line per frame of play. Positions in level pixels, velocities in m/s.
class RunReport {
public:
  /// {"level":N,"status":"win"|"lose"|"play","frames":F,"attempts":A,"score":S,"checkPoint":C,
  ///  "takenStars":[...],"player":{"x":..,"y":..,"live":..,"fall":..}}
  static std::string Summary(const Level* level, int levelNumber, int status, long long frames, int attempts = 1);
  /// {"frame":F,"x":..,"y":..,"vx":..,"vy":..,"condition":..,"live":..,"status":..,"score":S}
  static std::string Trace(const Level& level, long long frame);
  static const char* StatusName(int status);
};
