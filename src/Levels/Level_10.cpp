#include "Levels/Level_10.h"

#include "GameObjects/HideLand.h"
#include "GameObjects/Killer.h"
#include "GameObjects/Lever.h"
#include "GameObjects/Platform.h"
#include "GameObjects/Player.h"
#include "GameObjects/Presser.h"
#include "Levels/LevelArt.h"
#include "Types/Direction.h"
#include "Types/GeomType.h"
#include "Types/Materials.h"
#include "Types/MoveType.h"
#include "Types/SoundID.h"

Level_10::Level_10() : Level(NUMBER, LevelArt::Create(NUMBER))
{
  scenery.background = 2;
}

void Level_10::init()
{
  Level::init();
  b2Body* land = CreateBody(Piece("land1"), b2_staticBody, false, Materials::STONE, GeomType::POLYGON, Outline("land1"));
  b2Body* sphinx = CreateBody(Piece("sphinx1"), b2_staticBody, false, Materials::STONE, GeomType::POLYGON, Outline("sphinx1"));
  b2Body* pyramid = CreateBody(Piece("pyramid1"), b2_staticBody, false, Materials::STONE, GeomType::POLYGON, Outline("pyramid1"));
  // The pyramid is one body: its steps, the capstone over the doorway, the court's gate.
  for (const char* part : {"pyramid1Cap", "pyramid1Gate"}) {
    const display::ClipPtr body = Piece("pyramid1"), piece = Piece(part);
    // Each part's outline is in its own frame: move it into the pyramid's.
    for (engine::Polygon polygon : Outline(part)) {
      for (display::Point& p : polygon) {
        p.x += piece->x - body->x;
        p.y += piece->y - body->y;
      }
      CreateFixtures(pyramid, Materials::STONE, GeomType::POLYGON, polygon);
    }
    RasterisePiece(piece.get(), std::string("level10/") + part);
  }
  CreateBody(Piece("ball1"), b2_dynamicBody, true, Material(BALL_DENSITY, BALL_FRICTION, BALL_RESTITUTION), GeomType::CIRCLE,
             CircleOf("ball1"));
  b2Body* hand = CreateBody(Piece("hand1"), b2_kinematicBody, true, Materials::STONE, GeomType::POLYGON, Outline("hand1"));
  beard1Body = CreateBody(Piece("beard1"), b2_kinematicBody, true, Materials::STONE, GeomType::POLYGON, Outline("beard1"));
  b2Body* tail = CreateBody(Piece("tail1"), b2_kinematicBody, true, Materials::STONE, GeomType::POLYGON, Outline("tail1"));
  // The cover draws the sphinx's side; its body is the passage alone (`tunel1Area`).
  b2Body* cover = CreateBody(Piece("tunel1"), b2_staticBody, false, Materials::SENSOR, GeomType::POLYGON, Outline("tunel1Area"));
  b2Body* door = CreateBody(Piece("door1"), b2_kinematicBody, true, Materials::STONE, GeomType::POLYGON, Outline("door1"));

  lever1 = CreateObject(std::make_unique<Lever>(*this, Piece("lever1"), false));
  presser1 = CreateObject(std::make_unique<Presser>(*this, Piece("presser1"), false));
  // The paw is raised at 0° and lies over the chasm at 45°; the script sets its state.
  hand1Object = CreateObject(std::make_unique<Platform>(*this, Piece("hand1"), hand, MoveType::STATE, Direction::ANGULAR,
                                                        std::array<double, 2>{0, 45}, 12, 1));
  hand1Object->state = false;
  // The tail lies over the pit at 0° while the lever is on, raised to 38° while it is off.
  tail1Object = CreateObject(std::make_unique<Platform>(*this, Piece("tail1"), tail, MoveType::STATE, Direction::ANGULAR,
                                                        std::array<double, 2>{0, 38}, 25, -1, lever1));
  // The door stands in the doorway at y -46 and rises 40 px while the plate is down.
  door1Object = CreateObject(std::make_unique<Platform>(*this, Piece("door1"), door, MoveType::STATE, Direction::VERTICAL,
                                                        std::array<double, 2>{-86, -46}, 30, -1, presser1));
  killer1 = CreateObject(std::make_unique<Killer>(*this, Piece("killer1")));
  tunel1 = CreateObject(std::make_unique<HideLand>(*this, Piece("tunel1"), cover));

  SetCollide({land, sphinx, hand, beard1Body, tail}, -1);
  LevelArt::RasteriseDecor(*this);
}

void Level_10::Update()
{
  Level::Update();
  if (!beard1Body || !hand1Object)
    return;
  if (player && player->body && contactListener.Touch(player->body, beard1Body)) {
    if (!beard1Touched)
      PlaySound(SoundID::FX_SPHINX);
    beard1Touched = true;
  }
  const display::ClipPtr beard = Piece("beard1");
  if (beard1Touched && beard && beard->rotation < BEARD_STOP)
    beard1Body->SetAngularVelocity(static_cast<float>(BEARD_SPEED));
  else
    beard1Body->SetAngularVelocity(0);
  hand1Object->state = beard1Touched;
}
