/*
 * Plays a flag's raising when the ball's clip touches it while it is down, and keeps the highest
 * number touched in Level's static checkPoint.
 */
#include "GameObjects/CheckPoint.h"

#include "GameObjects/Player.h"
#include "Types/SoundID.h"
#include "engine/Level.h"

CheckPoint::CheckPoint(Level& level, display::ClipPtr clip, int number) : GameObject(level, std::move(clip)), number(number)
{
  if (!this->clip)
    return;
  display::Clip* self = this->clip.get();
  // The script captures a raw pointer because a shared one, stored inside the clip itself, would
  // keep the clip alive forever.
  this->clip->AddFrameScript(RAISED_FRAME, [self] { self->Stop(); });
  this->clip->GotoAndStop("Off");
}

void CheckPoint::Update()
{
  GameObject::Update();
  const Player* ball = levelIn->player;
  if (!clip || !ball || !ball->clip || !clip->HitTestObject(*ball->clip))
    return;
  if (clip->CurrentLabel() == "Off") {
    levelIn->PlaySound(SoundID::FX_CHECKPOINT);
    // Straight on to the raising frames, so a paused timeline can't sound the flag twice.
    clip->GotoAndPlay(2);
  }
  if (number > Level::checkPoint)
    Level::checkPoint = number;
}
