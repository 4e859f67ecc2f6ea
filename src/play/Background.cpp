#include "play/Background.h"

#include "Levels/LevelRegistry.h"
#include "artwork/SymbolLibrary.h"
#include "engine/Level.h"

#include <exception>
#include <string>

namespace {
constexpr int DUSK = 3;
}

Background::Background(const Scenery& scenery) : scenery(scenery)
{
  const std::string symbol = "aBackground_" + std::to_string(scenery.background);
  graphic = artwork::SymbolLibrary::Game().CreateAs<display::Clip>(symbol);
  still = scenery.background == DUSK;
  if (!scenery.noFront)
    front = graphic->ChildByName("frontMC");
  if (auto* sky = graphic->Child<display::Container>("sky"))
    sun = sky->ChildByName("sun");
  if (sun)
    sunRotation = sun->rotation;
  if (front) {
    frontX = front->x;
    frontY = front->y;
  }
}

bool Background::Shows(const Scenery& other) const
{
  return other.background == scenery.background && other.noFront == scenery.noFront && other.net == scenery.net;
}

void Background::Reset()
{
  if (sun)
    sun->rotation = sunRotation;
  if (front) {
    front->x = frontX;
    front->y = frontY;
  }
}

Background::Background(int levelId) : Background(SceneryOf(levelId)) {}

Scenery Background::SceneryOf(int levelId)
{
  try {
    if (const auto level = LevelRegistry::Create(levelId))
      return level->scenery;
  } catch (const std::exception&) {
    // A level that cannot be made shows the first backdrop; the play screen reports it.
  }
  return {};
}

void Background::Update(const display::DisplayObject* levelView)
{
  if (front && levelView && !still) {
    front->x = levelView->x / 2;
    front->y = levelView->y / 2;
  }
  if (sun) {
    sun->rotation += 0.5;
    if (sun->rotation > 180)
      sun->rotation -= 360;
  }
}
