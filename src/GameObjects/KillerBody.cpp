/*
 * Kills the ball on body contact; Player::Kill clears the ball's body, so the contact test is
 * skipped from then on.
 */
#include "GameObjects/KillerBody.h"

#include "GameObjects/Player.h"
#include "engine/Level.h"

KillerBody::KillerBody(Level& level, display::ClipPtr clip, b2Body* body) : GamePhysicsObject(level, std::move(clip), body) {}

void KillerBody::Update()
{
  GamePhysicsObject::Update();
  Player* ball = levelIn->player;
  if (body && ball && ball->body && levelIn->contactListener.Touch(body, ball->body))
    ball->Kill();
}
