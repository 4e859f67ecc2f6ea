/*
 * The begin and end callbacks keep one list of contact pointers, and the query methods scan it
 * linearly, counting only contacts whose enabled flag is set. PreSolve clears that flag, so a
 * contact it switches off stays listed but reads as not touching. Ledges that start to break go
 * into a second list, which TakeBreaking hands to the caller.
 */
#include "engine/ContactListener.h"

#include "Types/BodyData.h"
#include "display/Clip.h"
#include "engine/Level.h"

#include <algorithm>

void ContactListener::BeginContact(b2Contact* contact) { contacts.push_back(contact); }

void ContactListener::EndContact(b2Contact* contact)
{
  const auto it = std::find(contacts.begin(), contacts.end(), contact);
  if (it != contacts.end())
    contacts.erase(it);
}

void ContactListener::PreSolve(b2Contact* contact, const b2Manifold*)
{
  // Box2D enables a contact again whenever it updates it, so the choice made here lasts for the
  // current step and is made anew on the next.
  b2Body* bodyA = contact->GetFixtureA()->GetBody();
  b2Body* bodyB = contact->GetFixtureB()->GetBody();
  BodyData* dataA = Level::DataOf(bodyA);
  BodyData* dataB = Level::DataOf(bodyB);
  b2Body* platform = nullptr;
  b2Body* other = nullptr;
  BodyData* record = nullptr;
  // When both bodies are one-sided, A counts as the platform and B's record is not read. Since y
  // grows downwards, a body at y 5 stands on a ledge at y 6, while one at y 7 passes through.
  if (dataA && dataA->oneSide) {
    platform = bodyA;
    other = bodyB;
    record = dataA;
  } else if (dataB && dataB->oneSide) {
    platform = bodyB;
    other = bodyA;
    record = dataB;
  } else {
    return;
  }
  // Origins, not centres of mass: a ledge's origin sits on its top surface.
  if (other->GetPosition().y > platform->GetPosition().y)
    contact->SetEnabled(false);
  // A breakable ledge holds nothing up, even from above; the downward speed only decides whether
  // the break is recorded.
  if (record->destroy && contact->IsEnabled()) {
    contact->SetEnabled(false);
    // The level sends the clip from "live" to "kill" after the step, so a ledge breaks once.
    if (other->GetLinearVelocity().y > 0 && record->clip && record->clip->CurrentLabel() == "live" &&
        std::find(breaking.begin(), breaking.end(), record) == breaking.end())
      breaking.push_back(record);
  }
}

bool ContactListener::IsTouching(const b2Body* body) const
{
  return std::any_of(contacts.begin(), contacts.end(), [&](const b2Contact* c) {
    return c->IsEnabled() && (c->GetFixtureA()->GetBody() == body || c->GetFixtureB()->GetBody() == body);
  });
}

bool ContactListener::IsTouching(const b2Fixture* fixture) const
{
  return std::any_of(contacts.begin(), contacts.end(), [&](const b2Contact* c) {
    return c->IsEnabled() && (c->GetFixtureA() == fixture || c->GetFixtureB() == fixture);
  });
}

bool ContactListener::Touch(const b2Body* first, const b2Body* second) const
{
  return std::any_of(contacts.begin(), contacts.end(), [&](const b2Contact* c) {
    const b2Body* a = c->GetFixtureA()->GetBody();
    const b2Body* b = c->GetFixtureB()->GetBody();
    return c->IsEnabled() && ((a == first && b == second) || (a == second && b == first));
  });
}

bool ContactListener::Touch(const b2Fixture* first, const b2Fixture* second) const
{
  return std::any_of(contacts.begin(), contacts.end(), [&](const b2Contact* c) {
    const b2Fixture* a = c->GetFixtureA();
    const b2Fixture* b = c->GetFixtureB();
    return c->IsEnabled() && ((a == first && b == second) || (a == second && b == first));
  });
}

bool ContactListener::Touch(const b2Body* body, const b2Fixture* fixture) const
{
  return std::any_of(contacts.begin(), contacts.end(), [&](const b2Contact* c) {
    const b2Fixture* a = c->GetFixtureA();
    const b2Fixture* b = c->GetFixtureB();
    return c->IsEnabled() && ((a->GetBody() == body && b == fixture) || (b->GetBody() == body && a == fixture));
  });
}

std::vector<BodyData*> ContactListener::TakeBreaking()
{
  // The swap empties the member, so a ledge is handed over once per recording.
  std::vector<BodyData*> taken;
  taken.swap(breaking);
  return taken;
}
