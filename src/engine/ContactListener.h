#pragma once
#include <box2d/box2d.h>

#include <vector>

struct BodyData;

/// The contact callbacks of a level's world: keeps the contacts that touch now, in the order
/// they began, answers which bodies and fixtures touch, and makes one-sided and breakable
/// platforms give way in pre-solve. Never changes the world, nor anything else, from a
/// callback: a ledge that begins to break is only recorded, and the level acts after the step.
/// Queries read the flags of the last world step, so ask after the step.
class ContactListener : public b2ContactListener {
public:
  /// Contacts that have begun and not yet ended. The world removes entries itself when it
  /// ends a contact, also from inside DestroyBody, so never keep an index across such a call.
  std::vector<b2Contact*> contacts;

  void BeginContact(b2Contact* contact) override;
  void EndContact(b2Contact* contact) override;
  void PreSolve(b2Contact* contact, const b2Manifold* oldManifold) override;

  /// Some enabled contact has `body` as one of its two bodies.
  bool IsTouching(const b2Body* body) const;
  /// Some enabled contact has `fixture` as one of its two fixtures.
  bool IsTouching(const b2Fixture* fixture) const;
  /// Some enabled contact joins these two bodies, in either order.
  bool Touch(const b2Body* first, const b2Body* second) const;
  /// Some enabled contact joins these two fixtures, in either order.
  bool Touch(const b2Fixture* first, const b2Fixture* second) const;
  /// Some enabled contact joins a fixture of `body` to `fixture`.
  bool Touch(const b2Body* body, const b2Fixture* fixture) const;
  /// Put the body first.
  bool Touch(const b2Fixture*, const b2Body*) const = delete;

  /// The breakable ledges a falling body landed on since the last call, each once, in the
  /// order they were hit; empties the record.
  std::vector<BodyData*> TakeBreaking();

private:
  std::vector<BodyData*> breaking;
};
