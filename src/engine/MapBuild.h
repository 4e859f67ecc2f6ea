#pragma once
#include "Types/Material.h"
#include "display/Clip.h"
#include "engine/Geometry.h"

#include <box2d/box2d.h>

#include <map>
#include <string>
#include <string_view>

class GameObject;
class Level;

namespace engine {

class LevelFile;
struct KindDecl;
struct LevelObject;

/// Builds one level from its map: each object, in build order, as its kind says, and keeps what each object became (a body, a joint, a game object), so that
/// later objects reach earlier ones through their object references and the level's script
/// finds them by name. Property reads fall back to the kind's defaults.
class MapBuild {
public:
  MapBuild(Level& level, const LevelFile& file);

  /// Builds every object. Throws LevelError naming the file and the object for a map the steps
  /// cannot build (a reference to nothing, a body missing where one is needed).
  void Run();

  Level& level;
  const LevelFile& file;

  // ---- properties, with the kind's defaults ----
  bool Bool(const LevelObject& o, std::string_view key) const;
  double Number(const LevelObject& o, std::string_view key) const;
  std::string Text(const LevelObject& o, std::string_view key) const;
  /// The map object an object property points at, or none when unset.
  const LevelObject* Ref(const LevelObject& o, std::string_view key) const;
  /// Whether the object sets this property itself.
  bool Has(const LevelObject& o, std::string_view key) const;

  // ---- what objects became ----
  /// The body made for `o`: its own (Bodies step) or its game object's; none if neither.
  b2Body* BodyOf(const LevelObject& o) const;
  /// The body an object property points at: none when unset and `groundIfUnset` is false,
  /// the level's ground when it is true. Throws LevelError when it points at an object
  /// without a body.
  b2Body* RefBody(const LevelObject& o, std::string_view key, bool groundIfUnset = true) const;
  GameObject* ObjectOf(const LevelObject& o) const;
  /// The game object a reference points at, or none; throws when it points at one without.
  GameObject* RefObject(const LevelObject& o, std::string_view key) const;
  b2Joint* JointOf(const LevelObject& o) const;
  /// The joint a reference points at; throws when it points at something that is no joint.
  b2Joint* RefJoint(const LevelObject& o, std::string_view key) const;
  void SetBody(const LevelObject& o, b2Body* body);
  void SetObject(const LevelObject& o, GameObject* object);
  void SetJoint(const LevelObject& o, b2Joint* joint);

  /// The material the object's properties name (`material`, or `custom` with `density`,
  /// `friction` and `restitution`).
  Material MaterialOf(const LevelObject& o) const;
  /// The physics outline: a circle of `diameter` when set, else the ellipse's width, else the
  /// outline's convex pieces. Returns the geometry kind (GeomType).
  int GeometryOf(const LevelObject& o, Geometry& geometry) const;
  /// The artwork child of `o`.
  display::ClipPtr Clip(const LevelObject& o) const;
  /// The position of `o` (its origin) in world metres, as a body made there would have it.
  b2Vec2 Metres(const LevelObject& o) const;
  /// A point of `o`'s outline (index `i`, own frame) in world metres.
  b2Vec2 Metres(const LevelObject& o, std::size_t i) const;

  /// The body of a piece as its properties say (`body`, `material`, `object`, `outline`,
  /// `diameter`, damping, `sensor` and the other flags; `placedBy`: the body stands where that
  /// piece stands); recorded as BodyOf(o). None for `body` "none".
  b2Body* MakeBody(const LevelObject& o);
  /// The piece an object drives: the one its `piece` property points at, or itself.
  const LevelObject& PieceOf(const LevelObject& o) const;
  /// Records `object` as what `o` made, and as its piece's object when it drives another.
  void SetDriver(const LevelObject& o, GameObject* object);
  /// Shows the frame or label that `frame` names, if any.
  void ShowFrame(const LevelObject& o) const;

  /// A LevelError naming the file and the object.
  [[noreturn]] void Fail(const LevelObject& o, const std::string& what) const;

private:
  const KindDecl* KindOf(const LevelObject& o) const;
  std::map<int, b2Body*> bodies;
  std::map<int, GameObject*> objects;
  std::map<int, b2Joint*> joints;
};

} // namespace engine
