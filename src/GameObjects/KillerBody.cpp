/*
 * Kills the ball through a physics contact between two bodies, so both must exist for the test to
 * run. The base update comes first, then the contact is read from the level's listener.
 */
#include "GameObjects/KillerBody.h"

#include "GameObjects/Player.h"
#include "engine/KindRegistry.h"
#include "engine/Level.h"
#include "engine/LevelFile.h"
#include "engine/MapBuild.h"

#include <memory>

KillerBody::KillerBody(Level& level, display::ClipPtr clip, b2Body* body) : GamePhysicsObject(level, std::move(clip), body) {}

void KillerBody::Update()
{
  GamePhysicsObject::Update();
  Player* ball = levelIn->player;
  if (body && ball && ball->body && levelIn->contactListener.Touch(body, ball->body))
    ball->Kill();
}

engine::KindDecl KillerBody::Kind()
{
  using namespace engine::props;
  engine::KindDecl kind = engine::props::Kind("KillerBody", "a piece whose body kills what it touches", "#e03030",
                                              engine::Join(engine::PieceProperties("dynamic", "WOOD"), {Ref("piece", {"Piece"}, false, "the piece it drives; unset: itself")}));
  kind.build = [](engine::MapBuild& build, const engine::LevelObject& o) {
    // A piece named by the map brings its own body. Only an object that is its own piece needs one
    // made here, and it must be made before BodyOf asks for it below.
    if (&build.PieceOf(o) == &o)
      build.MakeBody(o);
    build.SetDriver(o, build.level.CreateObject(std::make_unique<KillerBody>(build.level, build.Clip(build.PieceOf(o)), build.BodyOf(build.PieceOf(o)))));
  };
  return kind;
}
