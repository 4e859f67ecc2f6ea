/*
 * Builds a level of moving platforms, then corrects two of them in each frame. init makes each
 * body before the platform object that drives it, and keeps the clips of the presses and their
 * pins. Update lets the base class go first, then reads where the presses are drawn, carries the
 * pins along and switches off a press that is back at its outer end. The presses' state flags link
 * the two methods: once cleared, they are not set again here.
 */
#include "Levels/Level_13.h"

#include "GameObjects/HideLand.h"
#include "GameObjects/Killer.h"
#include "GameObjects/LinearSpring.h"
#include "GameObjects/Platform.h"
#include "Levels/LevelArt.h"
#include "Types/Direction.h"
#include "Types/GeomType.h"
#include "Types/Materials.h"
#include "Types/MoveType.h"
#include "Types/SoundID.h"

Level_13::Level_13() : Level(NUMBER, LevelArt::Create(NUMBER)) {}

void Level_13::init()
{
  Level::init();
  const auto piece = [this](const char* name, b2BodyType type, bool object, const Material& material) {
    return CreateBody(Piece(name), type, object, material, GeomType::POLYGON, Outline(name));
  };
  LevelArt::StaticPiece(*this, "land1", Materials::GROUND);
  // The cover draws the arch's face; its body is the passage only (`tunel1Area`, from the same
  // origin), so it fades while the ball is inside.
  b2Body* cover = CreateBody(Piece("tunel1"), b2_staticBody, false, Materials::SENSOR, GeomType::POLYGON, Outline("tunel1Area"));
  LevelArt::StaticPiece(*this, "land2", Materials::GROUND);
  b2Body* press1 = piece("press1", b2_kinematicBody, false, Materials::STEEL);
  b2Body* press2 = piece("press2", b2_kinematicBody, false, Materials::STEEL);
  piece("box1", b2_dynamicBody, true, Material(0.3, 0.5, 0));
  b2Body* plat1 = piece("plat1", b2_kinematicBody, false, Materials::WOOD);
  b2Body* plat2 = piece("plat2", b2_kinematicBody, false, Materials::WOOD);
  b2Body* plat3 = piece("plat3", b2_kinematicBody, false, Materials::WOOD);
  for (const char* name : {"plan1", "plan2", "plan3"})
    piece(name, b2_dynamicBody, true, Materials::WOOD);
  exitPlatBody = piece("exitPlat", b2_dynamicBody, true, Material(2, 0.4, 0));
  // The flag's density is 0.01 against the plank's 2, so welding it on hardly changes how the
  // plank balances.
  exitBody = piece("exit", b2_dynamicBody, true, Material(0.01, 0, 0));
  // As a sensor the flag still reports contacts but blocks nothing, so the ball can pass into it.
  SetSensor(exitBody, true);

  // The flag rides on the plank; the plank tips freely about its pivot.
  exitWeldJoint = CreateJoint(JointKind::Weld, exitPlatBody, exitBody, false, {exitBody->GetPosition()});
  // The pivot is the plank body's own origin, so moving the piece in the artwork moves the hinge
  // with it.
  exitPivotJoint = CreateJoint(JointKind::Revolute, exitPlatBody, ground, false, {exitPlatBody->GetPosition()});

  jumper1Object = CreateObject(std::make_unique<LinearSpring>(*this, Piece("jumper1")));
  jumper2Object = CreateObject(std::make_unique<LinearSpring>(*this, Piece("jumper2")));
  killer1Object = CreateObject(std::make_unique<Killer>(*this, Piece("killer1")));
  const std::array<double, 2> platLimits{PLAT_LOW, PLAT_HIGH};
  plat1Object = CreateObject(std::make_unique<Platform>(*this, Piece("plat1"), plat1, MoveType::ENGINE, Direction::VERTICAL,
                                                        platLimits, PLAT_SPEED, 1));
  // The middle platform has the same limits and speed as its neighbours but sets off the opposite
  // way.
  plat2Object = CreateObject(std::make_unique<Platform>(*this, Piece("plat2"), plat2, MoveType::ENGINE, Direction::VERTICAL,
                                                        platLimits, PLAT_SPEED, -1));
  plat3Object = CreateObject(std::make_unique<Platform>(*this, Piece("plat3"), plat3, MoveType::ENGINE, Direction::VERTICAL,
                                                        platLimits, PLAT_SPEED, 1));
  // The presses set off toward each other.
  press1Object = CreateObject(std::make_unique<Platform>(*this, Piece("press1"), press1, MoveType::ENGINE, Direction::HORISONTAL,
                                                         std::array<double, 2>{PRESS1_LOW, PRESS1_HIGH}, PRESS_SPEED, 1));
  press2Object = CreateObject(std::make_unique<Platform>(*this, Piece("press2"), press2, MoveType::ENGINE, Direction::HORISONTAL,
                                                         std::array<double, 2>{PRESS2_LOW, PRESS2_HIGH}, PRESS_SPEED, -1));
  tunel1Object = CreateObject(std::make_unique<HideLand>(*this, Piece("tunel1"), cover));

  if (checkPoint < 1) {
    PlaySound(SoundID::FX_PRESS);
  } else {
    // The presses are still built at later checkpoints, since Update needs them to place the pins;
    // only their drive is off.
    press1Object->state = false;
    press2Object->state = false;
  }
  press1Clip = Piece("press1");
  press2Clip = Piece("press2");
  for (int i = 0; i < 4; ++i)
    pins[i] = Piece("pin" + std::to_string(i + 1));
  LevelArt::RasteriseDecor(*this);
}

void Level_13::Update()
{
  Level::Update();
  if (!press1Object || !press2Object || !press1Clip || !press2Clip)
    return;
  // The pins stand on the presses' faces.
  pins[0]->x = pins[1]->x = press1Clip->x + PIN_OFFSET;
  // The offset is subtracted here because this press faces left. At their closest the presses
  // stand at 209 and 229, which puts the pins at 218 and 220, so the two sets do not cross.
  pins[2]->x = pins[3]->x = press2Clip->x - PIN_OFFSET;
  // Back at its outer end, a press stays there for the rest of the attempt.
  if (press1Clip->x < PRESS1_STOP)
    press1Object->state = false;
  // The threshold lies half a pixel inside the limit of 335, so the press need not land exactly on
  // its end: 334.6 already stops it.
  if (press2Clip->x > PRESS2_STOP)
    press2Object->state = false;
}
