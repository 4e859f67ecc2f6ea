/*
 * Builds a level's backdrop clip from the symbol library and moves its parts with the level view.
 * Construction finds the optional front layer and sun and records their starting placement. Update
 * then shifts and turns them, and Reset restores that placement, so one clip can serve again where
 * Shows finds equal scenery.
 */
#include "play/Background.h"

#include "Levels/LevelRegistry.h"
#include "artwork/SymbolLibrary.h"
#include "display/Shape.h"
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
  // Stops only the front layer from following the level; a sun still turns.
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

namespace {
// Drawn afresh, as the new backdrop's would be: the renderer bakes it whole at its new angle
// instead of turning last frame's raster there.
void Renew(display::DisplayObject& object)
{
  if (auto* shape = dynamic_cast<display::Shape*>(&object))
    shape->graphics.Renew();
  if (auto* container = object.AsContainer()) {
    container->graphics.Renew();
    for (const display::DisplayPtr& child : container->Children())
      if (child)
        Renew(*child);
  }
}
} // namespace

void Background::Reset()
{
  if (sun) {
    sun->rotation = sunRotation;
    Renew(*sun);
  }
  if (front) {
    front->x = frontX;
    front->y = frontY;
  }
}

Background::Background(int levelId) : Background(SceneryOf(levelId)) {}

Scenery Background::SceneryOf(int levelId)
{
  try {
    // A null level falls through to the default scenery, just as an exception does.
    if (const auto level = LevelRegistry::Create(levelId))
      return level->scenery;
  } catch (const std::exception&) {
    // A level that cannot be made shows the first backdrop; the play screen reports it.
  }
  return {};
}

void Background::Update(const display::DisplayObject* levelView, display::Point shift)
{
  if (front && levelView && !still) {
    // Set outright, not added to frontX: a view at -200 with a shift of 10 puts the front at -95,
    // half the level's travel.
    front->x = (levelView->x + shift.x) / 2;
    front->y = (levelView->y + shift.y) / 2;
  }
  if (sun) {
    sun->rotation += 0.5;
    // Wraps past half a turn: 180.5 becomes -179.5.
    if (sun->rotation > 180)
      sun->rotation -= 360;
  }
}
