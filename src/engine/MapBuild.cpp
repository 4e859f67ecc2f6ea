/*
 * Turns the objects of a level map into bodies, joints and game objects by running the build step
 * of each object's kind. A step reads its settings through Text, Number and Bool, makes things
 * with helpers such as MakeBody, and records them by object id with SetBody, SetObject, SetDriver
 * or SetJoint. Steps for later objects look them up through RefBody, RefObject and RefJoint, so a
 * target has to come earlier in the build order than the object that refers to it. Faults in the
 * map are raised through Fail.
 */
#include "engine/MapBuild.h"

#include "Types/GeomType.h"
#include "Types/BodyData.h"
#include "Types/Materials.h"
#include "engine/GamePhysicsObject.h"
#include "engine/KindRegistry.h"
#include "engine/Level.h"
#include "engine/LevelError.h"
#include "engine/LevelFile.h"

#include <cstdlib>

namespace engine {

namespace {

// The position of a name is the id MaterialOf passes to Material, so the order matters: "STEEL" is
// at index 4 and gives Material(4).
constexpr const char* MATERIAL_NAMES[] = {"NONE", "SENSOR", "PLAYER", "GROUND", "STEEL", "WOOD", "STONE"};

} // namespace

MapBuild::MapBuild(Level& level, const LevelFile& file) : level(level), file(file) {}

void MapBuild::Run()
{
  for (std::size_t index : file.buildOrder) {
    const LevelObject& o = file.objects[index];
    const KindDecl* kind = KindOf(o);
    // An object the level declines gets neither its build step nor the ObjectBuilt call; one
    // without a kind or step still gets ObjectBuilt.
    if (!level.Builds(o))
      continue;
    if (kind && kind->build) {
      try {
        kind->build(*this, o);
      } catch (const LevelError& e) {
        // A fault found below the map (a joint refused) still names the file and the object.
        const std::string what = e.what();
        // Fail starts its messages with the file's source, so this prefix marks an error that
        // already names its object. Wrapping it again would repeat the file and object in the
        // message.
        if (what.compare(0, file.source.size(), file.source) == 0)
          throw;
        Fail(o, what);
      }
    }
    level.ObjectBuilt(o);
  }
}

const KindDecl* MapBuild::KindOf(const LevelObject& o) const { return KindRegistry::Find(o.className); }

bool MapBuild::Has(const LevelObject& o, std::string_view key) const { return o.Property(key) != nullptr; }

// The object's own text wins, even when empty; then comes the kind's initial value, and an empty
// string when the kind is unknown or does not declare the key.
std::string MapBuild::Text(const LevelObject& o, std::string_view key) const
{
  if (const LevelProperty* p = o.Property(key))
    return p->text;
  const KindDecl* kind = KindOf(o);
  const PropertyDecl* decl = kind ? kind->Property(key) : nullptr;
  return decl ? decl->initial : std::string();
}

bool MapBuild::Bool(const LevelObject& o, std::string_view key) const { return Text(o, key) == "true"; }

// The object's own value is already a number, while a kind's default is text and is parsed here:
// "0.5" gives 0.5, and a missing default gives 0.
double MapBuild::Number(const LevelObject& o, std::string_view key) const
{
  if (const LevelProperty* p = o.Property(key))
    return p->number;
  const std::string text = Text(o, key);
  return text.empty() ? 0.0 : std::strtod(text.c_str(), nullptr);
}

// Reads the object's own property without the kind's default. Id 0 means unset, so it gives null,
// while an id the map lacks throws.
const LevelObject* MapBuild::Ref(const LevelObject& o, std::string_view key) const
{
  const LevelProperty* p = o.Property(key);
  if (!p || p->number == 0)
    return nullptr;
  const LevelObject* target = file.FindId(static_cast<int>(p->number));
  if (!target)
    Fail(o, "its '" + std::string(key) + "' points at object " + p->text + ", which the map lacks");
  return target;
}

void MapBuild::SetBody(const LevelObject& o, b2Body* body) { bodies[o.id] = body; }
void MapBuild::SetObject(const LevelObject& o, GameObject* object) { objects[o.id] = object; }
void MapBuild::SetJoint(const LevelObject& o, b2Joint* joint) { joints[o.id] = joint; }

// A recorded body takes precedence. Otherwise the body is read from the game object at the time of
// the call, so one it gained after SetObject is found too.
b2Body* MapBuild::BodyOf(const LevelObject& o) const
{
  if (const auto it = bodies.find(o.id); it != bodies.end())
    return it->second;
  if (const auto it = objects.find(o.id); it != objects.end())
    if (const auto* physical = dynamic_cast<const GamePhysicsObject*>(it->second))
      return physical->body;
  return nullptr;
}

// The ground stands in for an unset reference alone; a target without a body throws whatever
// groundIfUnset says.
b2Body* MapBuild::RefBody(const LevelObject& o, std::string_view key, bool groundIfUnset) const
{
  const LevelObject* target = Ref(o, key);
  if (!target)
    return groundIfUnset ? level.ground : nullptr;
  b2Body* body = BodyOf(*target);
  if (!body)
    Fail(o, "its '" + std::string(key) + "' points at '" + target->name + "', which has no body (yet)");
  return body;
}

GameObject* MapBuild::ObjectOf(const LevelObject& o) const
{
  const auto it = objects.find(o.id);
  return it == objects.end() ? nullptr : it->second;
}

GameObject* MapBuild::RefObject(const LevelObject& o, std::string_view key) const
{
  const LevelObject* target = Ref(o, key);
  if (!target)
    return nullptr;
  GameObject* object = ObjectOf(*target);
  if (!object)
    Fail(o, "its '" + std::string(key) + "' points at '" + target->name + "', which is no game object (yet)");
  return object;
}

b2Joint* MapBuild::JointOf(const LevelObject& o) const
{
  const auto it = joints.find(o.id);
  return it == joints.end() ? nullptr : it->second;
}

// Unlike RefBody and RefObject, this throws for an unset reference as well, so the result is not
// null.
b2Joint* MapBuild::RefJoint(const LevelObject& o, std::string_view key) const
{
  const LevelObject* target = Ref(o, key);
  b2Joint* joint = target ? JointOf(*target) : nullptr;
  if (!joint)
    Fail(o, "its '" + std::string(key) + "' points at no joint made before it");
  return joint;
}

// Names match exactly, including case. With "custom", a number that is neither set nor given a
// default reads as 0.
Material MapBuild::MaterialOf(const LevelObject& o) const
{
  const std::string name = Text(o, "material");
  if (name == "custom")
    return Material(Number(o, "density"), Number(o, "friction"), Number(o, "restitution"));
  for (int id = 0; id < static_cast<int>(std::size(MATERIAL_NAMES)); ++id)
    if (name == MATERIAL_NAMES[id])
      return Material(id);
  Fail(o, "its material '" + name + "' is none of the game's");
}

// Fills only the member of geometry that belongs to the returned kind. A positive diameter wins
// over the drawn shape.
int MapBuild::GeometryOf(const LevelObject& o, Geometry& geometry) const
{
  const double diameter = Number(o, "diameter");
  if (diameter > 0) {
    geometry.circle = Circle{diameter, {0, 0}};
    return GeomType::CIRCLE;
  }
  if (o.shape == LevelObject::Shape::Ellipse) {
    geometry.circle = level.CircleOf(o.name);
    return GeomType::CIRCLE;
  }
  geometry.polygons = level.Outline(o.name);
  return GeomType::POLYGON;
}

display::ClipPtr MapBuild::Clip(const LevelObject& o) const { return level.Piece(o.name); }

b2Vec2 MapBuild::Metres(const LevelObject& o) const
{
  return b2Vec2(static_cast<float>(o.origin.x / Level::PHYS_SCALE), static_cast<float>(o.origin.y / Level::PHYS_SCALE));
}

b2Vec2 MapBuild::Metres(const LevelObject& o, std::size_t i) const
{
  // The message counts points from 1: index 2 on a two-point outline is reported as point 3.
  if (i >= o.outline.size())
    Fail(o, "its outline has no point " + std::to_string(i + 1));
  return b2Vec2(static_cast<float>((o.origin.x + o.outline[i].x) / Level::PHYS_SCALE),
                static_cast<float>((o.origin.y + o.outline[i].y) / Level::PHYS_SCALE));
}

b2Body* MapBuild::MakeBody(const LevelObject& o)
{
  const std::string type = Text(o, "body");
  // Nothing is recorded in this case, so BodyOf(o) can then only come from a game object set for
  // it.
  if (type == "none")
    return nullptr;
  const b2BodyType bodyType = type == "dynamic" ? b2_dynamicBody : type == "kinematic" ? b2_kinematicBody : b2_staticBody;
  if (type != "static" && type != "kinematic" && type != "dynamic")
    Fail(o, "its body '" + type + "' is none of static, kinematic, dynamic, none");
  ShowFrame(o);
  Geometry geometry;
  int kind = GeomType::POLYGON;
  // A borrowed outline keeps the kind at POLYGON, and the object's own diameter and shape are not
  // consulted.
  if (const LevelObject* shape = Ref(o, "outline"))
    geometry.polygons = level.Outline(shape->name);
  else
    kind = GeometryOf(o, geometry);
  b2Body* body = nullptr;
  if (const LevelObject* owner = Ref(o, "placedBy")) {
    // Stands where that piece stands; the outline keeps its place, moved into that frame.
    const display::ClipPtr own = Clip(o), at = Clip(*owner);
    // For unrotated pieces with own at (120, 80) and at at (100, 50), the shift is (20, 30):
    // outline point (5, 5) becomes (25, 35), which still lands on (125, 85).
    const double dx = own->x - at->x, dy = own->y - at->y;
    for (Polygon& polygon : geometry.polygons)
      for (display::Point& p : polygon) {
        p.x += dx;
        p.y += dy;
      }
    geometry.circle.centre.x += dx;
    geometry.circle.centre.y += dy;
    body = level.CreateBody2({at->x, at->y}, at->rotation, bodyType, MaterialOf(o), kind, geometry);
    // CreateBody2 is given a position and no clip, so the piece's artwork is attached here.
    Level::DataOf(body)->clip = own;
  } else {
    body = level.CreateBody(Clip(o), bodyType, Bool(o, "object"), MaterialOf(o), kind, geometry);
  }
  // Zero stands for unset too, and leaves the damping the new body came with.
  if (const double damping = Number(o, "linearDamping"); damping != 0)
    body->SetLinearDamping(static_cast<float>(damping));
  if (const double damping = Number(o, "angularDamping"); damping != 0)
    body->SetAngularDamping(static_cast<float>(damping));
  if (Bool(o, "fixedRotation"))
    body->SetFixedRotation(true);
  if (Bool(o, "bullet"))
    body->SetBullet(true);
  if (BodyData* data = Level::DataOf(body)) {
    data->oneSide = Bool(o, "oneSide");
    data->destroy = Bool(o, "breakable");
  }
  if (Bool(o, "sensor"))
    level.SetSensor(body, true);
  SetBody(o, body);
  return body;
}

const LevelObject& MapBuild::PieceOf(const LevelObject& o) const
{
  const LevelObject* piece = Ref(o, "piece");
  return piece ? *piece : o;
}

void MapBuild::SetDriver(const LevelObject& o, GameObject* object)
{
  SetObject(o, object);
  const LevelObject& piece = PieceOf(o);
  // PieceOf returns o itself when there is no piece, so comparing addresses tells whether a second
  // entry is needed. A later driver of the same piece replaces the earlier one.
  if (&piece != &o)
    SetObject(piece, object);
}

void MapBuild::ShowFrame(const LevelObject& o) const
{
  const LevelProperty* frame = o.Property("frame");
  if (!frame || frame->text.empty())
    return;
  display::ClipPtr clip = Clip(o);
  // Text made only of digits is a frame number, so "12" goes to frame 12, while "12a" is taken as
  // a label.
  if (frame->text.find_first_not_of("0123456789") == std::string::npos)
    clip->GotoAndStop(std::atoi(frame->text.c_str()));
  else
    clip->GotoAndStop(frame->text);
}

// Run recognises these messages by the source at their start, so that must stay first. An unnamed
// object with id 7 appears as '#7'.
void MapBuild::Fail(const LevelObject& o, const std::string& what) const
{
  const std::string name = o.name.empty() ? "#" + std::to_string(o.id) : o.name;
  throw LevelError(file.source + ": object '" + name + "' (" + (o.className.empty() ? "no class" : o.className) +
                   "): " + what);
}

} // namespace engine
