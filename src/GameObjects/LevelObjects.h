#pragma once

namespace objects {

/// Tells the level engine how to make what the player steers ("Player", "Climber").
void RegisterAvatars();
/// Tells the level engine how to make the avatars, the exit, the checkpoints and the stars from their
/// artwork children (engine::ObjectRegistry). Call once at start-up; calling again is harmless.
void RegisterLevelObjects();

} // namespace objects
