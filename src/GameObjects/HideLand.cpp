/*
 * Moves a cover's opacity one step a frame toward shown or hidden. With a body, contact with the
 * ball decides which on every update; without one, `visible` keeps whatever was last written to
 * it.
 */
#include "GameObjects/HideLand.h"

#include "GameObjects/Player.h"
#include "engine/Level.h"
#include "Types/SoundID.h"

#include <algorithm>

HideLand::HideLand(Level& level, display::ClipPtr clip, b2Body* body) : GamePhysicsObject(level, std::move(clip), body)
{
  if (this->clip)
    level.Rasterise(*this->clip);
  if (body)
    level.SetSensor(body, true);
}

void HideLand::Update()
{
  GamePhysicsObject::Update();
  if (body) {
    const Player* ball = levelIn->player;
    if (ball && ball->body && levelIn->contactListener.Touch(body, ball->body)) {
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
  // Repeated steps of 0.05 need not sum to exactly 1, so the clamp ends the fade on the bound.
  clip->alpha = std::clamp(alpha, 0.0, 1.0);
}
