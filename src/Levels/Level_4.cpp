/*
 * Builds the playground once in init(), with no per-frame code of its own. Bodies are created
 * first, because the joints and the platforms take them as arguments, and the game objects that
 * drive them follow. The lever, lift and bridge are kept in members; the other objects are created
 * without keeping a pointer.
 */
#include "Levels/Level_4.h"

#include "GameObjects/Killer.h"
#include "GameObjects/Lever.h"
#include "GameObjects/Platform.h"
#include "Levels/LevelArt.h"
#include "Types/Direction.h"
#include "Types/GeomType.h"
#include "Types/Materials.h"
#include "Types/MoveType.h"

#include <memory>

Level_4::Level_4() : Level(NUMBER, LevelArt::Create(NUMBER)) {}

void Level_4::init()
{
  Level::init();
  for (const char* land : {"land1", "land2", "land3", "land4"})
    LevelArt::StaticPiece(*this, land, Materials::GROUND);
  b2Body* swings[3];
  const char* swingNames[3] = {"swing1", "swing2", "swing3"};
  for (int i = 0; i < 3; ++i) {
    swings[i] = CreateBody(Piece(swingNames[i]), b2_dynamicBody, true, Material(3, 0.4, 0.2), GeomType::POLYGON,
                           Outline(swingNames[i]));
    // Damping of 2 takes most of a swing's spin away within about a second, so it settles soon
    // after the ball leaves it.
    swings[i]->SetAngularDamping(SWING_DAMPING);
  }
  b2Body* lift = CreateBody(Piece("plat1"), b2_kinematicBody, false, Materials::WOOD, GeomType::POLYGON, Outline("plat1"));
  b2Body* bridge = CreateBody(Piece("plat2"), b2_kinematicBody, false, Material(1, 0.5, 0), GeomType::POLYGON,
                              Outline("plat2"));
  CreateBody(Piece("stand1"), b2_kinematicBody, false, Materials::WOOD, GeomType::POLYGON, Outline("stand1"));
  CreateBody(Piece("box1"), b2_dynamicBody, true, Material(0.3, 0.5, 0.2), GeomType::POLYGON, Outline("box1"));

  // Each swing hangs from the world at its own pivot, free to turn.
  for (b2Body* swing : swings)
    CreateJoint(1, swing, ground, false, {swing->GetPosition()});

  // The lever has to exist before plat2, whose constructor receives it.
  lever1 = CreateObject(std::make_unique<Lever>(*this, Piece("lever1"), false));
  // The run is 202 - 32 = 170 px, about 2.3 s each way at 75 px/s.
  plat1 = CreateObject(std::make_unique<Platform>(*this, Piece("plat1"), lift, MoveType::ENGINE, Direction::VERTICAL,
                                                  std::array<double, 2>{LIFT_TOP, LIFT_BOTTOM}, LIFT_SPEED, 1));
  // The same ENGINE movement as the lift, but tied to lever1. Its 269 px take about 3.6 s each
  // way.
  plat2 = CreateObject(std::make_unique<Platform>(*this, Piece("plat2"), bridge, MoveType::ENGINE,
                                                  Direction::HORISONTAL,
                                                  std::array<double, 2>{BRIDGE_LEFT, BRIDGE_RIGHT}, BRIDGE_SPEED, -1,
                                                  lever1));
  CreateObject(std::make_unique<Killer>(*this, Piece("killer1")));
  LevelArt::RasteriseDecor(*this);
}
