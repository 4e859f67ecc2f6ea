#pragma once
#include <iosfwd>
#include <string>
#include <vector>

/// The level lint: builds level `number` headless with a LevelLint recording, lets it run a
/// few seconds without input (so its script asks for what it needs too), and returns one
/// line per fault: pieces or frame labels the class or its script asks for and the map or
/// the symbol lacks, outlines the physics world had to drop, no stars, no exit (unless the
/// level ends otherwise), two map objects of one name. None for a sound level.
std::vector<std::string> CheckLevel(int number);

/// CheckLevel for the map at `path`, played as --map plays it: its kinds and properties
/// first, then its build.
std::vector<std::string> CheckMap(const std::string& path);

/// Checks level `number`, or every level for 0, writing "level N: ..." lines to `out`, and
/// "level N: fine" for a sound one. Returns the number of faults.
int CheckLevels(int number, std::ostream& out);
