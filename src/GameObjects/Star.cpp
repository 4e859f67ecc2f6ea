#include "GameObjects/Star.h"

#include "GameObjects/Player.h"
#include "engine/Level.h"

Star::Star(Level& level, display::ClipPtr clip) : GameObject(level, std::move(clip))
{
  if (this->clip)
    this->clip->GotoAndStop("static");
}

void Star::Update()
{
  GameObject::Update();
  if (!clip)
    return;
  const Player* ball = levelIn->player;
  const display::Clip* ballClip = ball ? ball->clip.get() : nullptr;
  if (!takenNow && clip->CurrentFrame() == 1 && ballClip && clip->HitTestObject(*ballClip))
    takenNow = true;
  if (takenNow) {
    clip->GotoAndPlay(2);
    Level::takenStars.push_back(clip->name);
  }
  // Only true in the frame of collection, since the clip plays on: the sparkle stays put.
  if (clip->CurrentFrame() == 2 && ballClip) {
    clip->x = ballClip->x;
    clip->y = ballClip->y;
  }
  if (endFrame > 0 && clip->CurrentFrame() == endFrame)
    levelIn->DestroyObject(this);
}
