/*
 * Registers the factories through which the registry turns a piece of artwork into a game object.
 * Each one is a lambda without captures that moves its clip into the new object and hands
 * ownership to whoever called it.
 */
#include "GameObjects/LevelObjects.h"

#include "GameObjects/CheckPoint.h"
#include "GameObjects/Exit.h"
#include "GameObjects/GoldStar.h"
#include "GameObjects/Player.h"
#include "GameObjects/SilverStar.h"
#include "engine/ObjectRegistry.h"

namespace objects {

void RegisterAvatars()
{
  using engine::ObjectRegistry;
  // The stated return type converts the derived pointer, so each factory yields a GameObject
  // whatever class it builds.
  ObjectRegistry::Register("Player", [](Level& level, display::ClipPtr clip) -> std::unique_ptr<GameObject> {
    return std::make_unique<Player>(level, std::move(clip));
  });
  // Builds the same class as "Player"; the look argument alone gives it fixed rotation and the
  // left and right poses.
  ObjectRegistry::Register("Climber", [](Level& level, display::ClipPtr clip) -> std::unique_ptr<GameObject> {
    return std::make_unique<Player>(level, std::move(clip), Player::Look::Climber);
  });
}

void RegisterLevelObjects()
{
  using engine::ObjectRegistry;
  RegisterAvatars();
  ObjectRegistry::SetExitFactory([](Level& level, display::ClipPtr clip) -> std::unique_ptr<GameObject> {
    return std::make_unique<Exit>(level, std::move(clip));
  });
  // Unlike the other factories, this one also receives a number, which goes to the constructor
  // unchanged.
  ObjectRegistry::SetCheckPointFactory([](Level& level, display::ClipPtr clip, int n) -> std::unique_ptr<GameObject> {
    return std::make_unique<CheckPoint>(level, std::move(clip), n);
  });
  ObjectRegistry::SetStarFactory(ObjectRegistry::Star::Silver,
                                 [](Level& level, display::ClipPtr clip) -> std::unique_ptr<GameObject> {
                                   return std::make_unique<SilverStar>(level, std::move(clip));
                                 });
  ObjectRegistry::SetStarFactory(ObjectRegistry::Star::Gold,
                                 [](Level& level, display::ClipPtr clip) -> std::unique_ptr<GameObject> {
                                   return std::make_unique<GoldStar>(level, std::move(clip));
                                 });
}

} // namespace objects
