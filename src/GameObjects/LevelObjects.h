#pragma once

#include "engine/KindRegistry.h"
#include "engine/Level.h"
#include "engine/LevelFile.h"
#include "engine/MapBuild.h"

#include <memory>
#include <string>
#include <vector>

namespace objects {

/// The kind of an object made from its clip alone, `T(level, clip)`, drawn by `symbol` unless
/// the map names another.
template <class T>
engine::KindDecl ClipKind(std::string name, std::string help, std::string colour, std::vector<engine::PropertyDecl> properties,
                          std::string symbol = {})
{
  engine::KindDecl kind = engine::props::Kind(std::move(name), std::move(help), std::move(colour), std::move(properties));
  kind.symbol = std::move(symbol);
  kind.build = [](engine::MapBuild& build, const engine::LevelObject& o) {
    build.SetObject(o, build.level.CreateObject(std::make_unique<T>(build.level, build.Clip(o))));
  };
  return kind;
}

/// Tells the level engine how to make what the player steers ("Player", "Climber").
void RegisterAvatars();
/// Tells the level engine how to make the avatars, the exit, the checkpoints and the stars from their
/// artwork children (engine::ObjectRegistry). Call once at start-up; calling again is harmless.
void RegisterLevelObjects();

} // namespace objects
