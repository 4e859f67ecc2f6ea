#include "GameObjects/Killer.h"
#include <memory>
#include "engine/MapBuild.h"
#include "engine/LevelFile.h"
#include "engine/KindRegistry.h"

#include "GameObjects/Player.h"
#include "engine/Level.h"

Killer::Killer(Level& level, display::ClipPtr clip) : GameObject(level, std::move(clip))
{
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
  using namespace engine::props;
  engine::KindDecl kind = engine::props::Kind("Killer", "spikes or saws drawn from the outline: touching it kills", "#e03030",
                                              engine::DrawProperties());
  kind.build = [](engine::MapBuild& build, const engine::LevelObject& o) {
    build.SetObject(o, build.level.CreateObject(std::make_unique<Killer>(build.level, build.Clip(o))));
  };
  return kind;
}
