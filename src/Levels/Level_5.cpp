/*
 * Builds the quarry in one pass of init() and leaves its running to the game objects. Bodies come
 * first, grouped in arrays so that ropes, platforms and the collision list can pick them by index.
 * Levers are created before the lifts that receive them, and the collision setup follows once the
 * hammers are in place. Decor is rasterised last.
 */
#include "Levels/Level_5.h"

#include "GameObjects/HideLand.h"
#include "GameObjects/Killer.h"
#include "GameObjects/Lever.h"
#include "GameObjects/Platform.h"
#include "GameObjects/Water.h"
#include "Levels/LevelArt.h"
#include "Types/Direction.h"
#include "Types/GeomType.h"
#include "Types/Materials.h"
#include "Types/MoveType.h"

#include <memory>
#include <vector>

Level_5::Level_5() : Level(NUMBER, LevelArt::Create(NUMBER)) {}

void Level_5::init()
{
  Level::init();
  std::array<b2Body*, 4> lands{};
  for (int i = 0; i < 4; ++i) {
    const std::string name = "land" + std::to_string(i + 1);
    // The names count from 1 and the array from 0, so lands[1] is land2, the pit floor that the
    // collision list at the end refers to.
    lands[static_cast<std::size_t>(i)] =
        CreateBody(Piece(name), b2_staticBody, false, Materials::GROUND, GeomType::POLYGON, Outline(name));
  }
  b2Body* boxes[2];
  const char* boxNames[2] = {"box1", "box2"};
  for (int i = 0; i < 2; ++i) {
    boxes[i] = CreateBody(Piece(boxNames[i]), b2_dynamicBody, true, Material(0.4, 0.6, 0), GeomType::POLYGON,
                          Outline(boxNames[i]));
    // Damps the blocks' own turning, so a knocked one does not go on rocking about its tie.
    boxes[i]->SetAngularDamping(static_cast<float>(BOX_DAMPING));
  }
  b2Body* liftBodies[2];
  const char* liftNames[2] = {"lift1", "lift2"};
  for (int i = 0; i < 2; ++i)
    liftBodies[i] = CreateBody(Piece(liftNames[i]), b2_kinematicBody, true, Materials::WOOD, GeomType::POLYGON,
                               Outline(liftNames[i]));
  // These bodies are used twice: each goes to its Platform, and all three go into the collision
  // list.
  b2Body* hammerBodies[3];
  const char* hammerNames[3] = {"hammer1", "hammer2", "hammer3"};
  for (int i = 0; i < 3; ++i)
    hammerBodies[i] = CreateBody(Piece(hammerNames[i]), b2_kinematicBody, true, Materials::STEEL, GeomType::POLYGON,
                                 Outline(hammerNames[i]));
  // The tunnel bodies are made with the sensor material and handed to the HideLand objects below.
  b2Body* tunnel1 = CreateBody(Piece("tunel1"), b2_staticBody, false, Materials::SENSOR, GeomType::POLYGON,
                               Outline("tunel1"));
  b2Body* tunnel2 = CreateBody(Piece("tunel2"), b2_staticBody, false, Materials::SENSOR, GeomType::POLYGON,
                               Outline("tunel2"));

  // Each box hangs from the world on a rope of 85 px, tied 25 px above its middle.
  const float scale = static_cast<float>(PHYS_SCALE);
  for (int i = 0; i < 2; ++i) {
    const b2Vec2 centre = boxes[i]->GetPosition();
    // Up is negative y, and the pixel distances are divided by the scale because Box2D works in
    // metres. For a middle at y = 300 px the tie is at 275 and the anchor at 190, which gives the
    // 85 px. Tying above the middle lets the block's weight pull it upright.
    const b2Vec2 tie = centre - b2Vec2(0, static_cast<float>(ROPE_BOX_END) / scale);
    const b2Vec2 anchor = centre - b2Vec2(0, static_cast<float>(ROPE_ANCHOR) / scale);
    ropes[static_cast<std::size_t>(i)] = CreateJoint(JointKind::Distance, boxes[i], ground, false, {tie, anchor});
  }

  CreateObject(std::make_unique<Killer>(*this, Piece("killer1")));
  CreateObject(std::make_unique<Water>(*this, Piece("water1")));
  lever1 = CreateObject(std::make_unique<Lever>(*this, Piece("lever1"), false));
  lever2 = CreateObject(std::make_unique<Lever>(*this, Piece("lever2"), false));
  // Both lifts share one run and differ in the sign before the lever: 1 here, -1 for lift2. That
  // sign is what makes them answer their levers in opposite senses. The run of 296 px takes about
  // 4 s at 75 px/s.
  lift1 = CreateObject(std::make_unique<Platform>(*this, Piece("lift1"), liftBodies[0], MoveType::STATE,
                                                  Direction::VERTICAL, std::array<double, 2>{LIFT_TOP, LIFT_BOTTOM},
                                                  LIFT_SPEED, 1, lever1));
  lift2 = CreateObject(std::make_unique<Platform>(*this, Piece("lift2"), liftBodies[1], MoveType::STATE,
                                                  Direction::VERTICAL, std::array<double, 2>{LIFT_TOP, LIFT_BOTTOM},
                                                  LIFT_SPEED, -1, lever2));
  // The hammers take no lever and run by themselves. The stroke is 232 - 155 = 77 px, about half a
  // second at 150 px/s.
  for (int i = 0; i < 3; ++i)
    hammers[static_cast<std::size_t>(i)] = CreateObject(std::make_unique<Platform>(
        *this, Piece(hammerNames[i]), hammerBodies[i], MoveType::ENGINE, Direction::VERTICAL,
        std::array<double, 2>{HAMMER_TOP, HAMMER_BOTTOM}, HAMMER_SPEED, 1));
  CreateObject(std::make_unique<HideLand>(*this, Piece("tunel1"), tunnel1));
  CreateObject(std::make_unique<HideLand>(*this, Piece("tunel2"), tunnel2));

  // The hammers stamp through the pit floor, and never meet one another.
  SetCollide({hammerBodies[0], hammerBodies[1], hammerBodies[2], lands[1]}, -1);
  LevelArt::RasteriseDecor(*this);
}
