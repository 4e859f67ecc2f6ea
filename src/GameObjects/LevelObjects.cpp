/*
 * Connects the game's object classes to the engine through two registries. ObjectRegistry takes
 * factories that make an object from a clip: avatars, exit, checkpoints and stars. KindRegistry
 * takes the kinds a map can place, with their properties, symbol and build function. The exit,
 * checkpoints, stars and player appear in both. Registering only stores these descriptions and
 * functions; game objects are made later, when the engine calls them.
 */
#include "GameObjects/LevelObjects.h"

#include "GameObjects/AngularSpring.h"
#include "GameObjects/CheckPoint.h"
#include "GameObjects/Exit.h"
#include "GameObjects/GoldStar.h"
#include "GameObjects/Helicopter.h"
#include "GameObjects/HideLand.h"
#include "GameObjects/Killer.h"
#include "GameObjects/KillerBody.h"
#include "GameObjects/Lever.h"
#include "GameObjects/LinearSpring.h"
#include "GameObjects/Platform.h"
#include "GameObjects/Player.h"
#include "GameObjects/Presser.h"
#include "GameObjects/SilverStar.h"
#include "GameObjects/Water.h"
#include "engine/KindRegistry.h"
#include "engine/Level.h"
#include "engine/LevelFile.h"
#include "engine/MapBuild.h"
#include "engine/ObjectRegistry.h"

namespace objects {

void RegisterAvatars()
{
  using engine::ObjectRegistry;
  // The factory hands ownership to its caller through the unique_ptr. Player and Climber are the
  // same class, told apart by the look passed in.
  ObjectRegistry::Register("Player", [](Level& level, display::ClipPtr clip) -> std::unique_ptr<GameObject> {
    return std::make_unique<Player>(level, std::move(clip));
  });
  ObjectRegistry::Register("Climber", [](Level& level, display::ClipPtr clip) -> std::unique_ptr<GameObject> {
    return std::make_unique<Player>(level, std::move(clip), Player::Look::Climber);
  });
}

namespace {

// The kinds the level's base builds by name (the ball on `playerMC`, the exit, numbered
// checkpoints and stars): they draw their symbol; further balls are built from the map.
void RegisterGoalKinds()
{
  using namespace engine::props;
  const std::pair<const char*, const char*> goals[] = {
      {"CheckPoint", "aCheckPoint"}, {"SilverStar", "aSilverStar"}, {"GoldStar", "aGoldStar"}};
  // These kinds get a symbol and properties but no build function here, in contrast to Exit and
  // Player below.
  for (auto [name, symbol] : goals) {
    engine::KindDecl kind = engine::props::Kind(name, "found by its name: checkPoint1.., silverStar1.., goldStar1..",
                                                "#ffd700", {Text("symbol", ""), Text("frame", "")});
    kind.symbol = symbol;
    engine::KindRegistry::Register(kind);
  }
  // The exit may ride on a body of its own (body none: it stands where it is).
  engine::KindDecl exit = engine::props::Kind("Exit", "the flag that wins the level, named exit", "#ffd700",
                                              engine::PieceProperties("none", "SENSOR"));
  exit.symbol = "aExit";
  // Makes only the body; the Exit object itself comes from the exit factory set in
  // RegisterLevelObjects.
  exit.build = [](engine::MapBuild& build, const engine::LevelObject& o) { build.MakeBody(o); };
  engine::KindRegistry::Register(exit);
  engine::KindDecl ball = engine::props::Kind(
      "Player", "a ball: on playerMC the one the player steers, elsewhere one more (a friend, an opponent)", "#ff8000",
      {Bool("cries", true, "its death plays the death cry"), Text("symbol", ""), Text("frame", "")});
  ball.symbol = "playerMC";
  ball.build = [](engine::MapBuild& build, const engine::LevelObject& o) {
    // This name stands for the level's own player, so the entry is bound to that object and only
    // its cries setting is passed on. Creating a ball here, as is done for other names, would add
    // a second one beside it.
    if (o.name == "playerMC") {
      if (build.level.player)
        build.level.player->cries = build.Bool(o, "cries");
      build.SetObject(o, build.level.player);
      return;
    }
    auto* ball = build.level.CreateObject(std::make_unique<Player>(build.level, build.Clip(o)));
    ball->cries = build.Bool(o, "cries");
    build.SetObject(o, ball);
  };
  engine::KindRegistry::Register(ball);
}

} // namespace

void RegisterLevelObjects()
{
  using engine::ObjectRegistry;
  RegisterAvatars();
  RegisterGoalKinds();
  engine::KindRegistry::RegisterChoice({"MoveType", {"ENGINE", "STATE"}});
  engine::KindRegistry::RegisterChoice({"Direction", {"HORISONTAL", "VERTICAL", "ANGULAR"}});
  // The elements of an initializer list are const, so the loop variable is a copy, and the move
  // below takes from that copy.
  for (engine::KindDecl kind : {Platform::Kind(), Lever::Kind(), Presser::Kind(), LinearSpring::Kind(), AngularSpring::Kind(),
                                Water::Kind(), Killer::Kind(), KillerBody::Kind(), HideLand::Kind(), Helicopter::Kind(),
                                Helicopter::PadKind()})
    engine::KindRegistry::Register(std::move(kind));
  ObjectRegistry::SetExitFactory([](Level& level, display::ClipPtr clip) -> std::unique_ptr<GameObject> {
    return std::make_unique<Exit>(level, std::move(clip));
  });
  ObjectRegistry::SetCheckPointFactory([](Level& level, display::ClipPtr clip, int n) -> std::unique_ptr<GameObject> {
    return std::make_unique<CheckPoint>(level, std::move(clip), n);
  });
  // Silver and gold share one setter and differ only by the key, so each needs its own call.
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
