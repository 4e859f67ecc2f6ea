#include "Levels/Level_14.h"

#include "GameObjects/HideLand.h"
#include "GameObjects/LinearSpring.h"
#include "GameObjects/Platform.h"
#include "GameObjects/Player.h"
#include "GameObjects/Presser.h"
#include "Levels/LevelArt.h"
#include "Types/Direction.h"
#include "Types/GeomType.h"
#include "Types/Materials.h"
#include "Types/MoveType.h"
#include "Types/SoundID.h"
#include "sound/SoundChannel.h"

#include <string>

Level_14::Level_14() : Level(NUMBER, LevelArt::Create(NUMBER)) {}

void Level_14::init()
{
  Level::init();
  const auto piece = [this](const char* name, b2BodyType type, bool object, const Material& material) {
    return CreateBody(Piece(name), type, object, material, GeomType::POLYGON, Outline(name));
  };
  piece("land1", b2_staticBody, false, Materials::GROUND);
  piece("land2", b2_staticBody, false, Materials::GROUND);
  heavyBody = CreateBody(Piece("ball1"), b2_dynamicBody, true, Material(HEAVY_DENSITY, HEAVY_FRICTION, 0), GeomType::CIRCLE,
                         CircleOf("ball1"));
  b2Body* lift = piece("lift1", b2_kinematicBody, true, Materials::WOOD);
  triangleBody = piece("triangle1", b2_staticBody, true, Materials::WOOD);
  plankBody = piece("plat1", b2_dynamicBody, true, Materials::WOOD);
  piece("plat2", b2_staticBody, false, Materials::WOOD);
  // The cover draws the whole haystack; its body is the passage (`tunel1Area`, same origin).
  b2Body* cover = CreateBody(Piece("tunel1"), b2_staticBody, false, Materials::SENSOR, GeomType::POLYGON, Outline("tunel1Area"));
  svinBody = piece("svin", b2_staticBody, false, Materials::WOOD);

  // The plank tilts freely on the triangle's apex.
  seesawJoint = CreateJoint(1, plankBody, triangleBody, false, {plankBody->GetPosition()});

  presser1 = CreateObject(std::make_unique<Presser>(*this, Piece("presser1"), false));
  // Down by the ramp while the plate is up; held down, up at the loft.
  lift1 = CreateObject(std::make_unique<Platform>(*this, Piece("lift1"), lift, MoveType::STATE, Direction::VERTICAL,
                                                  std::array<double, 2>{LIFT_HIGH, LIFT_LOW}, LIFT_SPEED, -1, presser1));
  tunel1 = CreateObject(std::make_unique<HideLand>(*this, Piece("tunel1"), cover));
  for (int i = 0; i < 9; ++i)
    jumps[i] = CreateObject(std::make_unique<LinearSpring>(*this, Piece("jump" + std::to_string(i + 1))));
  LevelArt::RasteriseDecor(*this);
}

void Level_14::Update()
{
  Level::Update();
  if (busekChannel && !busekChannel->Playing())
    busekChannel.reset();
  // One grunt at a time: a touch while he grunts is not heard again.
  if (!busekChannel && player && player->body && svinBody && contactListener.Touch(player->body, svinBody))
    busekChannel = PlaySound(SoundID::FX_BUSEK);
}
