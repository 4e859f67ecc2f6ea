#pragma once
#include <string>

class Replay;

namespace engine {

/// Marks `replay` with this game's version and the hash of its level's map as it is now.
void StampReplay(Replay& replay);
/// What is wrong with playing `replay` on the level's map as it is now: empty when the map is
/// the one it was recorded on (or the replay does not say), else a sentence saying which
/// map it was made on and that it may not play as recorded.
std::string ReplayMapWarning(const Replay& replay);

} // namespace engine
