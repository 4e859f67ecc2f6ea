/*
 * Kills the ball by testing its outline against the artwork each frame, so no physics contact is
 * involved.
 */
#include "GameObjects/Killer.h"

#include "GameObjects/Player.h"
#include "engine/Level.h"

Killer::Killer(Level& level, display::ClipPtr clip) : GameObject(level, std::move(clip))
{
  if (this->clip)
    level.Rasterise(*this->clip);
}

void Killer::Update()
{
  GameObject::Update();
  Player* ball = levelIn->player;
  if (ball && ball->live && ball->HitTest(*this, true))
    ball->Kill();
}
