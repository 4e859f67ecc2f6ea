/*
 * Finds the level's bodies, doors, plates and lever by name at the start of an attempt, then works
 * them each frame after the base update. The lever breaks the wrecking ball's joint, the two
 * plates set the speeds of their door pairs, and FollowTruck lines the deck and its coil up with
 * the truck. Pointers are tested before use, so a step whose pieces are absent is skipped.
 */
#include "Levels/Level_15.h"

#include "GameObjects/Lever.h"
#include "GameObjects/Platform.h"
#include "GameObjects/Player.h"
#include "GameObjects/Presser.h"
#include "Levels/LevelArt.h"

#include <cmath>
#include <string>

Level_15::Level_15() : Level(NUMBER, LevelArt::Create(NUMBER)) {}

void Level_15::init()
{
  Level::init();
  nail1Body = BodyNamed("nail1");
  rope.clear();
  // Links are numbered from 0 without gaps; the first name with no body ends the chain.
  for (int i = 0; b2Body* link = BodyNamed("rope" + std::to_string(i)); ++i)
    rope.push_back(link);
  lever1Object = ObjectNamed<Lever>("lever1");
  presser1Object = ObjectNamed<Presser>("presser1");
  presser2Object = ObjectNamed<Presser>("presser2");
  door1Object = ObjectNamed<Platform>("door1");
  door2Object = ObjectNamed<Platform>("door2");
  door3Object = ObjectNamed<Platform>("door3");
  door4Object = ObjectNamed<Platform>("door4");
  plat2Object = ObjectNamed<Platform>("plat2");
  plat2Body = BodyNamed("plat2");
  truck1Body = BodyNamed("truck1");
  box1Body = BodyNamed("box1");
  ball1Joint = JointNamed("ball1Hook");
  FollowTruck();
}

void Level_15::Update()
{
  Level::Update();
  // The lever drops the wrecking ball once, the first frame it is on.
  if (ball1Joint && lever1Object && lever1Object->state) {
    DestroyJoint(ball1Joint);
    // Cleared so that the lever, still on in the next frame, cannot destroy the joint twice.
    ball1Joint = nullptr;
  }
  if (presser1Object && door1Object && door2Object) {
    const double speed = presser1Object->state ? OPEN_SPEED : CLOSE_SPEED;
    door1Object->SetSpeed(speed);
    door2Object->SetSpeed(speed);
  }
  if (presser2Object && door3Object && door4Object) {
    const double speed = presser2Object->state ? OPEN_SPEED : CLOSE_SPEED;
    door3Object->SetSpeed(speed);
    door4Object->SetSpeed(speed);
  }
  FollowTruck();
}

void Level_15::FollowTruck()
{
  if (!plat2Body || !truck1Body)
    return;
  // The deck rides the truck: its speed along, and put back over it when it drifts.
  const b2Vec2 v = plat2Body->GetLinearVelocity();
  // Only x is taken from the truck; the deck keeps its own rise and fall.
  plat2Body->SetLinearVelocity(b2Vec2(truck1Body->GetLinearVelocity().x, v.y));
  const display::ClipPtr deck = plat2Object ? plat2Object->clip : nullptr;
  const BodyData* truckData = DataOf(truck1Body);
  const display::Clip* truck = truckData ? truckData->clip.get() : nullptr;
  if (!deck || !truck)
    return;
  // Clips are compared in pixels, but the body moves in metres: 3 px apart puts it back, 1.5 px
  // does not.
  if (std::abs(deck->x - truck->x) > DECK_SLACK) {
    const b2Vec2 p = plat2Body->GetPosition();
    plat2Body->SetTransform(b2Vec2(truck1Body->GetPosition().x, p.y), plat2Body->GetAngle());
  }
  // The coil under the deck: long and narrow with the deck up, short and wide with it down.
  if (HasPiece("spring1")) {
    const display::ClipPtr spring = Piece("spring1");
    const double top = plat2Object->limits[0], bottom = plat2Object->limits[1];
    // 0 at the upper limit, 1 at the lower; halfway, 0.5 gives scaleX 1.0 and scaleY 0.65.
    const double down = (deck->y - top) / (bottom - top);
    spring->x = truck->x;
    spring->scaleX = 0.8 + 0.4 * down;
    spring->scaleY = 1 - 0.7 * down;
  }
}
