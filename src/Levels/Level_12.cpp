#include "Levels/Level_12.h"

#include "GameObjects/Lever.h"
#include "GameObjects/Platform.h"
#include "GameObjects/Presser.h"
#include "Levels/LevelArt.h"
#include "Types/BodyData.h"
#include "display/Clip.h"
#include "engine/GamePhysicsObject.h"

#include <cmath>

namespace {

constexpr double PI = 3.141592653589793;

bool Solid(const b2Contact* contact)
{
  return contact->IsTouching() && !contact->GetFixtureA()->IsSensor() && !contact->GetFixtureB()->IsSensor();
}

/// Whether the magnet may take hold of this body: a piece whose artwork's name says it is a box.
bool IsBox(const b2Body* body)
{
  const BodyData* data = Level::DataOf(body);
  return data && data->object && data->object->clip && data->object->clip->name.find("box") != std::string::npos;
}

} // namespace

Level_12::Level_12() : Level(NUMBER, LevelArt::Create(NUMBER)) {}

void Level_12::init()
{
  Level::init();
  magnet1Body = BodyNamed("magnet1");
  magnet1Clip = Piece("magnet1");
  magnet1Joint = dynamic_cast<b2DistanceJoint*>(JointNamed("magnet1Rope"));
  lever1Object = ObjectNamed<Lever>("lever1");
  presser2Object = ObjectNamed<Presser>("presser2");
  // The cabin's own wheels run on the rail with the two the platform finds by itself.
  if (auto* cabin = ObjectNamed<Platform>("cabine1"))
    for (const char* name : {"wheelIn3", "wheelIn4"})
      if (auto wheel = std::dynamic_pointer_cast<display::Clip>(cabin->clip->SharedChildByName(name)))
        cabin->wheels.push_back(wheel);
}

double Level_12::RopeLength() const
{
  return magnet1Joint ? magnet1Joint->GetLength() * PHYS_SCALE : 0;
}

void Level_12::Update()
{
  Level::Update();
  if (!magnet1Body || !magnet1Joint || !magnet1Clip || !lever1Object || !presser2Object)
    return;
  Upright();
  Winch(HoldOrDrop());
}

void Level_12::Upright()
{
  if (contactListener.IsTouching(magnet1Body))
    return;
  const double a = magnet1Body->GetAngle() * 180 / PI;
  if (std::abs(a) > UPRIGHT_DEG)
    magnet1Body->SetAngularVelocity(static_cast<float>(-a / 30));
}

// While the lever is on, welds the first box it touches (one at a time) and shows the magnet
// working; off, lets go. Returns the body of the last solid contact, or none with the lever off.
b2Body* Level_12::HoldOrDrop()
{
  display::Clip* clip = magnet1Clip.get();
  if (!lever1Object->state) {
    if (magnet1WeldJoint) {
      DestroyJoint(magnet1WeldJoint);
      magnet1WeldJoint = nullptr;
    }
    if (clip->CurrentLabel() != "off")
      clip->GotoAndPlay("off");
    return nullptr;
  }
  b2Body* other = nullptr;
  for (b2ContactEdge* edge = magnet1Body->GetContactList(); edge; edge = edge->next) {
    if (!Solid(edge->contact))
      continue;
    other = edge->other;
    if (IsBox(other) && !magnet1WeldJoint) {
      b2WorldManifold manifold;
      edge->contact->GetWorldManifold(&manifold);
      magnet1WeldJoint = CreateJoint(JointKind::Weld, magnet1Body, other, true, {manifold.points[0]});
    }
  }
  const std::string label = clip->CurrentLabel();
  if (label != "on" && label != "work")
    clip->GotoAndPlay("on");
  return other;
}

// Pays the rope out while presser2 is held, until the magnet touches something or its box
// rests on something; winds it back in while the plate is up.
void Level_12::Winch(b2Body* carried)
{
  const double length = RopeLength();
  if (presser2Object->state) {
    bool resting = false;
    if (magnet1WeldJoint && carried)
      for (b2ContactEdge* edge = carried->GetContactList(); edge && !resting; edge = edge->next)
        resting = Solid(edge->contact) && edge->other != magnet1Body;
    const bool free = !contactListener.IsTouching(magnet1Body);
    if (length < ROPE_LONGEST && (free || (magnet1WeldJoint && carried && !resting)))
      SetRopeLength(magnet1Joint, length + ROPE_STEP);
  } else if (length > ROPE_SHORTEST) {
    SetRopeLength(magnet1Joint, length - ROPE_STEP);
  }
}
