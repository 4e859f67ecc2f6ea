/*
 * Sets up a helicopter flight between two landing pads, with two gates worked by one lever and
 * killers that wear the helicopter down. init() creates the land and gates, then the objects that
 * use them, and hands the helicopter its pads as sensor fixtures built by Pad(). Update() runs the
 * base level first and then takes health for each killer the helicopter overlaps.
 */
#include "Levels/Level_18.h"

#include "GameObjects/Helicopter.h"
#include "GameObjects/Killer.h"
#include "GameObjects/Lever.h"
#include "GameObjects/Platform.h"
#include "GameObjects/Water.h"
#include "Levels/LevelArt.h"
#include "Types/Direction.h"
#include "Types/GeomType.h"
#include "Types/Materials.h"
#include "Types/MoveType.h"
#include "engine/LevelError.h"

namespace {

// A landing pad: the map's region `name` as a sensor fixture of `land`, in the body's frame.
b2Fixture* Pad(Level& level, b2Body* land, const char* name)
{
  const display::ClipPtr region = level.Piece(name);
  const engine::PolygonList outline = level.Outline(name);
  // Outline points are relative to the region's clip, while a fixture needs them relative to the
  // body, so the loop adds the clip's position and subtracts the body's, converted to pixels. With
  // the region at x 130, a point at 5 and the land at 100, the result is 35. Rotation is not
  // undone, so the land must stand unrotated.
  const b2Vec2 at = land->GetPosition();
  engine::Polygon pad;
  for (const display::Point& p : outline.front())
    pad.push_back({region->x + p.x - at.x * Level::PHYS_SCALE, region->y + p.y - at.y * Level::PHYS_SCALE});
  b2Fixture* fixture = level.CreateFixture(land, Materials::SENSOR, GeomType::POLYGON, pad);
  // Throwing here keeps a null pad from ever reaching `airStops`.
  if (!fixture)
    throw engine::LevelError("level 18: the landing pad '" + std::string(name) + "' has no area");
  fixture->SetSensor(true);
  return fixture;
}

} // namespace

Level_18::Level_18() : Level(NUMBER, LevelArt::Create(NUMBER))
{
  camera.followY = false;
}

void Level_18::init()
{
  Level::init();
  const auto land = [&](const char* name) {
    return CreateBody(Piece(name), b2_staticBody, false, Materials::GROUND, GeomType::POLYGON, Outline(name));
  };
  b2Body* land1 = land("land1");
  land("land2");
  b2Body* land3 = land("land3");
  land("land4");
  b2Body* gate1 = CreateBody(Piece("gate1"), b2_kinematicBody, false, Materials::STEEL, GeomType::POLYGON, Outline("gate1"));
  b2Body* gate2 = CreateBody(Piece("gate2"), b2_kinematicBody, false, Materials::STEEL, GeomType::POLYGON, Outline("gate2"));

  Lever* lever = CreateObject(std::make_unique<Lever>(*this, Piece("lever1"), false));
  helicopter1Object = CreateObject(std::make_unique<Helicopter>(*this, Piece("helicopter1")));
  killer1Object = CreateObject(std::make_unique<Killer>(*this, Piece("killer1")));
  killer2Object = CreateObject(std::make_unique<Killer>(*this, Piece("killer2")));
  // Both gates take the same lever, so it must be created before them. Their ranges mirror each
  // other, -70 to 0 here and 0 to 70 for gate2, with opposite directions.
  CreateObject(std::make_unique<Platform>(*this, Piece("gate1"), gate1, MoveType::STATE, Direction::ANGULAR,
                                          std::array<double, 2>{-70, 0}, 20, -1, lever));
  CreateObject(std::make_unique<Platform>(*this, Piece("gate2"), gate2, MoveType::STATE, Direction::ANGULAR,
                                          std::array<double, 2>{0, 70}, 20, 1, lever));

  helicopter1Object->airStops.push_back(Pad(*this, land1, "pad1"));
  helicopter1Object->airStops.push_back(Pad(*this, land3, "pad2"));

  CreateObject(std::make_unique<Water>(*this, Piece("water1")));
  SetCollide({gate1, gate2, land3}, -1);
  LevelArt::RasteriseDecor(*this);
}

void Level_18::Update()
{
  Level::Update();
  // The killers are tested separately, so overlapping both costs 14 health in one frame.
  for (Killer* killer : {killer1Object, killer2Object})
    if (helicopter1Object && killer && helicopter1Object->HitTest(*killer))
      helicopter1Object->health -= KILLER_DAMAGE;
}
