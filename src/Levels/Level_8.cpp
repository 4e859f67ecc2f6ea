/*
 * Builds the skull cave and turns taken stars into lit lamps and an open gate. Update reads each
 * star clip's label, latches a flag, lights the matching lamp and hands the combined state to both
 * leaves. The flags are static, so a new attempt starts from them until ClearSeriesFlags runs.
 * init must run before Update, which uses the lamps unchecked.
 */
#include "Levels/Level_8.h"

#include "GameObjects/Platform.h"
#include "Levels/LevelArt.h"
#include "Types/Direction.h"
#include "Types/GeomType.h"
#include "Types/Materials.h"
#include "Types/MoveType.h"

#include <string>

bool Level_8::s1 = false;
bool Level_8::s2 = false;
bool Level_8::s3 = false;

Level_8::Level_8() : Level(NUMBER, LevelArt::Create(NUMBER))
{
  camera.followY = false;
}

void Level_8::ClearSeriesFlags()
{
  s1 = s2 = s3 = false;
}

void Level_8::init()
{
  Level::init();
  const display::ClipPtr landClip = Piece("land1");
  b2Body* land = CreateBody(landClip, b2_staticBody, false, Materials::GROUND, GeomType::POLYGON, Outline("land1"));
  CreateBody(Piece("skull1"), b2_dynamicBody, true, Materials::WOOD, GeomType::POLYGON, Outline("skull1"));
  b2Body* gate1 = CreateBody(Piece("gate1"), b2_kinematicBody, false, Materials::STEEL, GeomType::POLYGON, Outline("gate1"));
  b2Body* gate2 = CreateBody(Piece("gate2"), b2_kinematicBody, false, Materials::STEEL, GeomType::POLYGON, Outline("gate2"));

  // Shut (0°) while their state is off; open, the upper leaf up to the right, the lower
  // leaf down to the right, once it is on.
  gate1Object = CreateObject(std::make_unique<Platform>(*this, Piece("gate1"), gate1, MoveType::STATE, Direction::ANGULAR,
                                                        std::array<double, 2>{-70, 0}, GATE_SPEED, -1));
  // Open is the first limit for gate1 (-70) but the second for gate2 (70), hence the opposite last
  // arguments.
  gate2Object = CreateObject(std::make_unique<Platform>(*this, Piece("gate2"), gate2, MoveType::STATE, Direction::ANGULAR,
                                                        std::array<double, 2>{0, 70}, GATE_SPEED, 1));
  // Flags kept from an earlier attempt count at once, without waiting for the first Update.
  gate1Object->state = gate2Object->state = s1 && s2 && s3;
  for (int n = 0; n < 3; ++n) {
    lights[n] = Piece("starShow" + std::to_string(n + 1));
    lights[n]->GotoAndStop("off");
  }
  // The leaves swing through the rock they hang in.
  SetCollide({gate1, gate2, land}, -1);

  for (int n = 0; n < 3; ++n) {
    const std::string name = "goldStar" + std::to_string(n + 1);
    // A null entry makes Update skip the label test; a flag set earlier still lights its lamp.
    goldStars[n] = HasPiece(name) ? Piece(name) : nullptr;
  }
  LevelArt::RasteriseDecor(*this);
}

void Level_8::Update()
{
  Level::Update();
  bool* flags[3] = {&s1, &s2, &s3};
  for (int n = 0; n < 3; ++n) {
    // Any label but "static" counts as taken, and nothing in this loop clears the flag again.
    if (goldStars[n] && goldStars[n]->CurrentLabel() != "static")
      *flags[n] = true;
    if (*flags[n] && lights[n]->CurrentLabel() != "on")
      lights[n]->GotoAndStop("on");
  }
  // Comes after the loop so that the third star reaches both leaves in the same frame.
  if (gate1Object && gate2Object)
    gate1Object->state = gate2Object->state = s1 && s2 && s3;
}
