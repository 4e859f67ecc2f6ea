/*
 * Kills the ball on overlap with drawn artwork, testing shapes on each update instead of physics
 * contacts, and only while the ball is live.
 */
#include "GameObjects/Killer.h"

#include "GameObjects/LevelObjects.h"
#include "GameObjects/Player.h"
#include "engine/KindRegistry.h"
#include "engine/Level.h"
#include "engine/LevelFile.h"
#include "engine/MapBuild.h"

#include <memory>

Killer::Killer(Level& level, display::ClipPtr clip) : GameObject(level, std::move(clip))
{
  // The parameter has been moved from, so the member is the one to test and use.
  if (this->clip)
    level.RasterisePiece(this->clip.get(), {});
}

void Killer::Update()
{
  GameObject::Update();
  Player* ball = levelIn->player;
  if (ball && ball->live && ball->HitTest(*this, true))
    ball->Kill();
}

engine::KindDecl Killer::Kind()
{
  return objects::ClipKind<Killer>("Killer", "spikes or saws drawn from the outline: touching it kills", "#e03030",
                                   engine::DrawProperties());
}
