/*
 * Tests on each update whether the ball overlaps the flag's drawn shape; contact reports the win
 * and raises the flag, which a frame script stops at the top.
 */
#include "GameObjects/Exit.h"

#include "GameObjects/Player.h"
#include "Types/SoundID.h"
#include "engine/Level.h"

Exit::Exit(Level& level, display::ClipPtr clip) : GameObject(level, std::move(clip))
{
  if (!this->clip)
    return;
  display::Clip* self = this->clip.get();
  this->clip->AddFrameScript(RAISED_FRAME, [self] { self->Stop(); });
  this->clip->GotoAndStop("Off");
}

void Exit::Update()
{
  GameObject::Update();
  Player* ball = levelIn->player;
  if (!work || !clip || !ball || !ball->HitTest(*this, true))
    return;
  levelIn->Win();
  // Win is called on each touching update, but sound and rise start only from Off.
  if (clip->CurrentLabel() == "Off") {
    levelIn->PlaySound(SoundID::FX_FLAG);
    clip->GotoAndPlay(2);
  }
}
