/*
 * Hides a cover while the ball touches its sensor body and brings it back afterwards. Update sets
 * visible from the contact, then moves the clip's opacity one step towards it; without a body,
 * visible keeps whatever value it was given.
 */
#include "GameObjects/HideLand.h"

#include "GameObjects/Player.h"
#include "Types/SoundID.h"
#include "engine/KindRegistry.h"
#include "engine/Level.h"
#include "engine/LevelFile.h"
#include "engine/MapBuild.h"

#include <algorithm>
#include <memory>

HideLand::HideLand(Level& level, display::ClipPtr clip, b2Body* body) : GamePhysicsObject(level, std::move(clip), body)
{
  if (this->clip)
    level.RasterisePiece(this->clip.get(), {});
  if (body)
    level.SetSensor(body, true);
}

void HideLand::Update()
{
  GamePhysicsObject::Update();
  if (body) {
    const Player* ball = levelIn->player;
    if (ball && ball->body && levelIn->contactListener.Touch(body, ball->body)) {
      // Tested before visible is cleared, so the sound plays once per entry.
      if (visible)
        levelIn->PlaySound(SoundID::FX_HIDE_LAND);
      visible = false;
    } else {
      visible = true;
    }
  }
  if (!clip)
    return;
  double alpha = clip->alpha;
  if (visible && alpha < 1)
    alpha += FADE_STEP;
  else if (!visible && alpha > 0)
    alpha -= FADE_STEP;
  // The clip's own alpha carries the fade from frame to frame, 20 steps for a full one. The clamp
  // catches a partial last step: 0.03 - 0.05 becomes 0.
  clip->alpha = std::clamp(alpha, 0.0, 1.0);
}

engine::KindDecl HideLand::Kind()
{
  using namespace engine::props;
  engine::KindDecl kind = engine::props::Kind(
      "HideLand", "a cover that fades while the ball is inside its body (body none: it never fades by itself)", "#b0b060",
      engine::Join(engine::PieceProperties("static", "SENSOR"), {Ref("piece", {"Piece", "Art"}, false, "the cover piece, with its body if it has one; unset: itself")}));
  kind.build = [](engine::MapBuild& build, const engine::LevelObject& o) {
    if (&build.PieceOf(o) == &o)
      build.MakeBody(o);
    build.SetDriver(o, build.level.CreateObject(std::make_unique<HideLand>(build.level, build.Clip(build.PieceOf(o)), build.BodyOf(build.PieceOf(o)))));
  };
  return kind;
}
