#pragma once
#include <memory>

class SoundChannel;

namespace objects {

/// Plays a sound through the program's sound manager; none when there is none or it plays nothing.
std::shared_ptr<SoundChannel> PlaySound(const char* id);
/// Adds to the series' points through the play screen, or straight to Level::score when no
/// play screen runs (tools, tests).
void ChangeScore(int points);

} // namespace objects
