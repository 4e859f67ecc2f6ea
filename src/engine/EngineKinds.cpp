// The map kinds the engine builds itself: pieces and their extra fixtures, joints, collision
// filters, decor, plain artwork and regions. Game objects declare theirs beside their classes.
#include "engine/KindRegistry.h"

#include "Types/GeomType.h"
#include "engine/Level.h"
#include "engine/LevelFile.h"
#include "engine/MapBuild.h"

#include <cmath>

namespace engine {

using namespace props;

namespace {

// The kinds whose objects carry a body of their own or through their game object.
const std::vector<std::string>& BodyKinds()
{
  // Built once, on the first call, and shared by reference. The joints and Filter pass this list
  // to their body references as the accepted kinds, so a new kind that carries a body has to be
  // added here before those references will take it. Fixture is absent because it adds to another
  // piece's body.
  static const std::vector<std::string> kinds{"Piece", "Platform", "KillerBody", "HideLand", "Lever", "Presser",
                                              "LinearSpring", "AngularSpring", "Player", "Helicopter", "Exit"};
  return kinds;
}

// ---- joints ----

constexpr double PX = Level::PHYS_SCALE;

// An anchor: the joint object's own point `point`, or a body's origin moved by (dx, dy) px.
b2Vec2 Anchor(MapBuild& build, const LevelObject& o, const char* mode, const char* dx, const char* dy, b2Body* a,
              b2Body* b, std::size_t point)
{
  // The property names come in as arguments so that one function serves both ends of a rope:
  // DistanceStep calls it with at, dx, dy and again with atB, dxB, dyB.
  const std::string at = build.Text(o, mode);
  // Point 0 is the object's own position and needs no outline; a higher index picks that outline
  // vertex, falling back to the object's position when the outline is empty. The offsets are not
  // read in this mode.
  if (at == "here")
    return point == 0 || o.outline.empty() ? build.Metres(o) : build.Metres(o, point);
  // Any mode other than "here" and "bodyA" ends up at body B. The chosen body is dereferenced at
  // once, so it must not be null.
  b2Body* body = at == "bodyA" ? a : b;
  b2Vec2 v = body->GetPosition();
  // Pixels in the map, metres in the world: at 30 px to the metre, dx = 60 moves the anchor 2 m to
  // the right. The offset runs along the world's axes and does not turn with the body's angle.
  const double x = build.Number(o, dx), y = build.Number(o, dy);
  if (x != 0 || y != 0)
    v += b2Vec2(static_cast<float>(x / PX), static_cast<float>(y / PX));
  return v;
}

// The part common to the joints that have an anchor. The names must stay the same as those the
// step functions read. Pulley and gear joints declare their own lists, since neither calls Anchor.
std::vector<PropertyDecl> JointProperties()
{
  return {Ref("bodyA", BodyKinds(), false, "first body (unset: the world)"),
          Ref("bodyB", BodyKinds(), false, "second body (unset: the world)"),
          Bool("collide", false, "the joined bodies still collide"),
          Choice("at", "Anchor", "here", "the anchor: this object's point, or body A's or B's origin moved by dx, dy"),
          Float("dx", 0, -100000, 100000, "anchor offset from the body's origin, px"),
          Float("dy", 0, -100000, 100000, "anchor offset from the body's origin, px")};
}

// CreateJoint refuses a joint it cannot make with a LevelError, which MapBuild names the object in.
void Made(MapBuild& build, const LevelObject& o, b2Joint* joint) { build.SetJoint(o, joint); }

void RevoluteStep(MapBuild& build, const LevelObject& o)
{
  b2Body* a = build.RefBody(o, "bodyA");
  b2Body* b = build.RefBody(o, "bodyB");
  b2Joint* joint = build.level.CreateJoint(JointKind::Revolute, a, b, build.Bool(o, "collide"),
                                           {Anchor(build, o, "at", "dx", "dy", a, b, 0)});
  Made(build, o, joint);
  // The cast is unchecked and relies on JointKind::Revolute having been asked for above; the two
  // must change together.
  auto* revolute = static_cast<b2RevoluteJoint*>(joint);
  // Limits are written in degrees and Box2D wants radians: lower = -90 becomes about -1.571. Box2D
  // requires lower not to exceed upper. Both values are ignored while "limit" is off.
  if (build.Bool(o, "limit")) {
    constexpr double RAD = 3.141592653589793 / 180;
    revolute->SetLimits(static_cast<float>(build.Number(o, "lower") * RAD), static_cast<float>(build.Number(o, "upper") * RAD));
    revolute->EnableLimit(true);
  }
  // The speed is already in radians per second, so unlike the limits it is not converted. Torque
  // is what lets the motor act: with maxMotorTorque at its default of 0 an enabled motor turns
  // nothing.
  if (build.Bool(o, "motor")) {
    revolute->SetMaxMotorTorque(static_cast<float>(build.Number(o, "maxMotorTorque")));
    revolute->SetMotorSpeed(static_cast<float>(build.Number(o, "motorSpeed")));
    revolute->EnableMotor(true);
  }
}

void PrismaticStep(MapBuild& build, const LevelObject& o)
{
  b2Body* a = build.RefBody(o, "bodyA");
  b2Body* b = build.RefBody(o, "bodyB");
  // The default axis (0, 1) points down the screen, y being down, so an untouched joint slides
  // vertically.
  const b2Vec2 axis(static_cast<float>(build.Number(o, "axisX")), static_cast<float>(build.Number(o, "axisY")));
  b2Joint* joint = build.level.CreateJoint(JointKind::Prismatic, a, b, build.Bool(o, "collide"),
                                           {Anchor(build, o, "at", "dx", "dy", a, b, 0), axis});
  Made(build, o, joint);
  auto* prismatic = static_cast<b2PrismaticJoint*>(joint);
  // These limits are distances along the axis, hence pixels to metres and not degrees to radians:
  // upper = 90 gives 3 m at 30 px to the metre. The motor speed below is in metres per second and
  // passes through unchanged.
  if (build.Bool(o, "limit")) {
    prismatic->SetLimits(static_cast<float>(build.Number(o, "lower") / PX), static_cast<float>(build.Number(o, "upper") / PX));
    prismatic->EnableLimit(true);
  }
  if (build.Bool(o, "motor")) {
    prismatic->SetMaxMotorForce(static_cast<float>(build.Number(o, "maxMotorForce")));
    prismatic->SetMotorSpeed(static_cast<float>(build.Number(o, "motorSpeed")));
    prismatic->EnableMotor(true);
  }
}

void DistanceStep(MapBuild& build, const LevelObject& o)
{
  b2Body* a = build.RefBody(o, "bodyA");
  b2Body* b = build.RefBody(o, "bodyB");
  // Each end chooses its anchor separately. With both on "here" the rope runs between the first
  // and second points of the object's line; with at = "bodyA" and atB = "here" it runs from body
  // A's origin to the line's second point.
  const b2Vec2 anchorA = Anchor(build, o, "at", "dx", "dy", a, b, 0);
  const b2Vec2 anchorB = Anchor(build, o, "atB", "dxB", "dyB", a, b, 1);
  b2Joint* joint = build.level.CreateJoint(JointKind::Distance, a, b, build.Bool(o, "collide"), {anchorA, anchorB});
  Made(build, o, joint);
  // At frequency 0 the joint stays as CreateJoint made it, and dampingRatio is not read.
  if (const double hz = build.Number(o, "frequency"); hz > 0)
    build.level.SetRopeSpring(joint, hz, build.Number(o, "dampingRatio"));
}

void PulleyStep(MapBuild& build, const LevelObject& o)
{
  // No anchors here: the wheels are given by heights above the two bodies, which are handed to
  // CreateJoint in pixels, without the division by PX that anchors get.
  b2Body* a = build.RefBody(o, "bodyA", false);
  b2Body* b = build.RefBody(o, "bodyB", false);
  Made(build, o,
       build.level.CreateJoint(JointKind::Pulley, a, b, build.Bool(o, "collide"),
                               {build.Number(o, "heightA"), build.Number(o, "heightB"), build.Number(o, "ratio")}));
}

// A weld has nothing to tune after its creation, so the new joint goes straight to Made with no
// cast.
void WeldStep(MapBuild& build, const LevelObject& o)
{
  b2Body* a = build.RefBody(o, "bodyA");
  b2Body* b = build.RefBody(o, "bodyB");
  Made(build, o,
       build.level.CreateJoint(JointKind::Weld, a, b, build.Bool(o, "collide"), {Anchor(build, o, "at", "dx", "dy", a, b, 0)}));
}

void FrictionStep(MapBuild& build, const LevelObject& o)
{
  b2Body* a = build.RefBody(o, "bodyA");
  b2Body* b = build.RefBody(o, "bodyB");
  b2Joint* joint =
      build.level.CreateJoint(JointKind::Friction, a, b, build.Bool(o, "collide"), {Anchor(build, o, "at", "dx", "dy", a, b, 0)});
  Made(build, o, joint);
  auto* friction = static_cast<b2FrictionJoint*>(joint);
  // The force resists sliding and the torque resists turning. Both default to 0, at which the
  // joint has no effect, so a map has to set at least one of them.
  friction->SetMaxForce(static_cast<float>(build.Number(o, "maxForce")));
  friction->SetMaxTorque(static_cast<float>(build.Number(o, "maxTorque")));
}

void GearStep(MapBuild& build, const LevelObject& o)
{
  // A gear couples joints, not bodies, which is why both body arguments are null. The two joints
  // must already exist, which the earlier flags set in RegisterEngineKinds ask for. Box2D's gear
  // keeps pointers to them, so it has to be destroyed before either one.
  b2Joint* joint1 = build.RefJoint(o, "joint1");
  b2Joint* joint2 = build.RefJoint(o, "joint2");
  Made(build, o,
       build.level.CreateJoint(JointKind::Gear, nullptr, nullptr, build.Bool(o, "collide"), {joint1, joint2, build.Number(o, "ratio")}));
}

// ---- pieces ----

void PieceStep(MapBuild& build, const LevelObject& o) { build.MakeBody(o); }

// An extra outline of another piece's body, moved from its own origin into that body's frame.
void FixtureStep(MapBuild& build, const LevelObject& o)
{
  // Two lookups of the same reference: the map object leads to the clip whose origin is needed,
  // the body receives the fixtures. A Piece may have body type "none", so finding the object does
  // not prove there is a body.
  const LevelObject* owner = build.Ref(o, "body");
  b2Body* body = build.RefBody(o, "body", false);
  if (!owner || !body)
    build.Fail(o, "its 'body' must point at a piece built before it");
  const display::ClipPtr piece = build.Clip(o), bodyClip = build.Clip(*owner);
  // The loop takes each polygon by value, so the shift leaves the level's stored outline alone.
  // The shift is the difference between the two origins: with this piece at x = 130 and the owner
  // at x = 100, a vertex at x = 5 becomes 35.
  for (Polygon polygon : build.level.Outline(o.name)) {
    for (display::Point& p : polygon) {
      p.x += piece->x - bodyClip->x;
      p.y += piece->y - bodyClip->y;
    }
    // One polygon can yield several fixtures, so the sensor flag is applied to the whole returned
    // list.
    const std::vector<b2Fixture*> made = build.level.CreateFixtures(body, build.MaterialOf(o), GeomType::POLYGON, polygon);
    if (build.Bool(o, "sensor"))
      build.level.SetSensor(made, true);
  }
  build.level.RasterisePiece(piece.get(), build.level.PieceKey(o.name));
}

void FilterStep(MapBuild& build, const LevelObject& o)
{
  std::vector<b2Body*> bodies;
  if (build.Bool(o, "rightWall"))
    bodies.push_back(build.level.rightFrameBody);
  // Unset slots are skipped, so gaps are fine: body1 and body3 alone give a list of two. The count
  // of 8 and the "body" prefix must match the loop that declares these properties in
  // RegisterEngineKinds.
  for (int n = 1; n <= 8; ++n)
    if (b2Body* body = build.RefBody(o, "body" + std::to_string(n), false))
      bodies.push_back(body);
  build.level.SetCollide(bodies, static_cast<int>(build.Number(o, "group")), static_cast<int>(build.Number(o, "category")),
                         static_cast<int>(build.Number(o, "mask")));
}

void DecorStep(MapBuild& build, const LevelObject& o)
{
  // The frame has to be chosen before rasterising, because the picture is taken from the clip as
  // it stands at that moment.
  build.ShowFrame(o);
  build.level.RasterisePiece(build.Clip(o).get(), build.level.PieceKey(o.name));
}

// Unlike DecorStep this does not rasterise, so the clip stays live for a script to animate.
void FrameStep(MapBuild& build, const LevelObject& o) { build.ShowFrame(o); }

} // namespace

// The order is kept, base first. Fixture relies on this when it reaches its "body" reference as
// properties[0].
std::vector<PropertyDecl> Join(std::vector<PropertyDecl> base, const std::vector<PropertyDecl>& more)
{
  base.insert(base.end(), more.begin(), more.end());
  return base;
}

std::vector<PropertyDecl> DrawProperties()
{
  return {Choice("look", "Look", "", "how an outline is drawn: the material it shows"),
          Colour("fill", "the outline's fill, over the look's own"),
          Colour("line", "the outline's edge colour"),
          Float("alpha", 1, 0, 1, "opacity"),
          Text("symbol", "the game's symbol that draws it (empty: the kind's own, or the outline)"),
          Text("frame", "the frame (a number) or label its symbol shows at the start")};
}

// The arguments are only the starting values of the two choices, so another kind can reuse the
// list with a different body type or material.
std::vector<PropertyDecl> PieceProperties(const std::string& body, const std::string& material)
{
  return Join({Choice("body", "BodyType", body, "static, kinematic, dynamic, or none for no body"),
               Choice("material", "Material", material, "density, friction and restitution; custom: the three below"),
               Float("density", 0, 0, 1000, "with material custom"),
               Float("friction", 0, 0, 10, "with material custom"),
               Float("restitution", 0, 0, 10, "with material custom"),
               Bool("object", false, "the artwork follows the body"),
               Bool("sensor", false, "reports touches, never collides"),
               Ref("outline", {}, false, "the body's outline is this object's (same origin) instead of its own"),
               Ref("placedBy", {}, false, "the body stands at this piece's origin, the outline where it is drawn"),
               Float("diameter", 0, 0, 10000, "a circle of this diameter, px, in place of the outline"),
               Float("linearDamping", 0, 0, 1000, ""),
               Float("angularDamping", 0, 0, 1000, ""),
               Bool("fixedRotation", false, "never turns"),
               Bool("bullet", false, "continuous collision against moving bodies"),
               Bool("oneSide", false, "bodies from below pass up through it"),
               Bool("breakable", false, "a one-sided ledge that breaks when a body lands on it")},
              DrawProperties());
}

void RegisterEngineKinds()
{
  KindRegistry::RegisterChoice({"BodyType", {"static", "kinematic", "dynamic", "none"}});
  KindRegistry::RegisterChoice({"Material", {"NONE", "SENSOR", "PLAYER", "GROUND", "STEEL", "WOOD", "STONE", "custom"}});
  KindRegistry::RegisterChoice({"Look", {"", "grass", "earth", "wood", "steel", "sandstone", "stone", "ice", "water", "killer"}});
  // Anchor compares these words literally. A value added here without a branch there would be
  // treated as "bodyB".
  KindRegistry::RegisterChoice({"Anchor", {"here", "bodyA", "bodyB"}});

  KindDecl piece = Kind("Piece", "a piece of the level with a body", "#6db33f", PieceProperties());
  piece.build = &PieceStep;
  KindRegistry::Register(piece);

  KindDecl fixture = Kind("Fixture", "an extra outline of another piece's body", "#8fc46a",
                   Join({Ref("body", {"Piece", "Platform", "KillerBody", "HideLand"}, true, "the piece it belongs to"),
                         Choice("material", "Material", "GROUND", ""), Float("density", 0, 0, 1000, ""),
                         Float("friction", 0, 0, 10, ""), Float("restitution", 0, 0, 10, ""),
                         Bool("sensor", false, "")},
                        DrawProperties()));
  // Marks the "body" reference by position. Putting another property in front of it would flag the
  // wrong one and lose the rule that the owner is built first.
  fixture.properties[0].earlier = true;
  fixture.build = &FixtureStep;
  KindRegistry::Register(fixture);

  // The units named here are the ones RevoluteStep converts from, so change them together. The
  // limit range of 36000 degrees is 100 full turns each way.
  KindDecl revolute = Kind("RevoluteJoint", "two bodies turn about its point", "#e0b020",
                    Join(JointProperties(), {Bool("limit", false, ""), Float("lower", 0, -36000, 36000, "degrees"),
                                             Float("upper", 0, -36000, 36000, "degrees"), Bool("motor", false, ""),
                                             Float("motorSpeed", 0, -1000, 1000, "radians per second"),
                                             Float("maxMotorTorque", 0, 0, 1e6, "newton metres")}));
  revolute.drawn = false;
  revolute.build = &RevoluteStep;
  KindRegistry::Register(revolute);

  KindDecl prismatic = Kind("PrismaticJoint", "body B slides along an axis through its point", "#e0b020",
                     Join(JointProperties(), {Float("axisX", 0, -1, 1, ""), Float("axisY", 1, -1, 1, ""),
                                              Bool("limit", false, ""), Float("lower", 0, -100000, 100000, "px"),
                                              Float("upper", 0, -100000, 100000, "px"), Bool("motor", false, ""),
                                              Float("motorSpeed", 0, -1000, 1000, "metres per second"),
                                              Float("maxMotorForce", 0, 0, 1e6, "newtons")}));
  prismatic.drawn = false;
  prismatic.build = &PrismaticStep;
  KindRegistry::Register(prismatic);

  KindDecl distance = Kind("DistanceJoint", "a rope (a line of two points) from anchor A to anchor B, drawn", "#e0b020",
                    Join(JointProperties(),
                         {Choice("atB", "Anchor", "here", "anchor B: this line's second point, or a body's origin moved"),
                          Float("dxB", 0, -100000, 100000, "px"), Float("dyB", 0, -100000, 100000, "px"),
                          Float("frequency", 0, 0, 1000, "a spring of this many hertz; 0: a rigid rope"),
                          Float("dampingRatio", 0, 0, 100, "")}));
  distance.drawn = false;
  distance.build = &DistanceStep;
  KindRegistry::Register(distance);

  // The ratio's lower bound stays above zero because Box2D does not accept a zero pulley ratio.
  KindDecl pulley = Kind("PulleyJoint", "one body rises as the other sinks; drawn as ropes", "#e0b020",
                  {Ref("bodyA", BodyKinds(), true, ""), Ref("bodyB", BodyKinds(), true, ""), Bool("collide", false, ""),
                   Float("heightA", 0, 0, 100000, "px from body A's centre of mass up to its wheel"),
                   Float("heightB", 0, 0, 100000, "px from body B's centre of mass up to its wheel"),
                   Float("ratio", 1, 0.001, 1000, "")});
  pulley.drawn = false;
  pulley.build = &PulleyStep;
  KindRegistry::Register(pulley);

  KindDecl weld = Kind("WeldJoint", "fixes body B to body A at its point", "#e0b020", JointProperties());
  weld.drawn = false;
  weld.build = &WeldStep;
  KindRegistry::Register(weld);

  KindDecl friction = Kind("FrictionJoint", "drags body B against body A", "#e0b020",
                    Join(JointProperties(), {Float("maxForce", 0, 0, 1e6, "newtons"), Float("maxTorque", 0, 0, 1e6, "newton metres")}));
  friction.drawn = false;
  friction.build = &FrictionStep;
  KindRegistry::Register(friction);

  KindDecl gear = Kind("GearJoint", "couples two revolute or prismatic joints", "#e0b020",
                {Ref("joint1", {"RevoluteJoint", "PrismaticJoint"}, true, ""),
                 Ref("joint2", {"RevoluteJoint", "PrismaticJoint"}, true, ""), Float("ratio", 1, -1000, 1000, ""),
                 Bool("collide", false, "")});
  // Positions 0 and 1 are joint1 and joint2, so both must stay at the front of the list.
  gear.properties[0].earlier = gear.properties[1].earlier = true;
  gear.drawn = false;
  gear.build = &GearStep;
  KindRegistry::Register(gear);

  // The ranges are those of Box2D's 16-bit filter fields: signed for the group, unsigned for the
  // two bit masks. The defaults equal Box2D's own, so a Filter left untouched collides with
  // everything. A shared nonzero group overrides category and mask.
  std::vector<PropertyDecl> filter{Bool("rightWall", false, "the level's right wall comes first"),
                                   Int("group", 0, -32768, 32767, "a common negative group never collides"),
                                   Int("category", 1, 0, 65535, "collision category bits"),
                                   Int("mask", 65535, 0, 65535, "the categories it collides with")};
  for (int n = 1; n <= 8; ++n)
    filter.push_back(Ref("body" + std::to_string(n), BodyKinds(), false, ""));
  KindDecl filterKind = Kind("Filter", "sets the collision filter of up to eight bodies", "#c04040", filter);
  filterKind.drawn = false;
  filterKind.build = &FilterStep;
  KindRegistry::Register(filterKind);

  KindDecl decor = Kind("Decor", "artwork drawn once into a picture; never moves", "#808080", DrawProperties());
  decor.build = &DecorStep;
  KindRegistry::Register(decor);

  KindDecl art = Kind("Art", "artwork the level's script animates or moves", "#a080c0", DrawProperties());
  art.build = &FrameStep;
  KindRegistry::Register(art);

  // This kind gets no build step here: it is registered for the properties it carries.
  KindDecl rules = Kind("Level", "the level as a whole: the map's own properties", "#ffffff",
                        {Text("levelClass", "the level class whose script runs with it (Level_6); empty: none"),
                         Text("player", "what the player steers: Player, or Climber"),
                         Bool("followX", true, "the view follows the ball sideways"),
                         Bool("followY", true, "the view follows the ball up and down"),
                         Float("maxY", 1e6, -1e6, 1e6, "the lowest the view goes, px"),
                         Bool("regionsSetX", true, "a camera region sets the view's x too"),
                         Int("firstRegion", -1, -1, 49, "the camera region the level starts in; -1 none"),
                         Int("background", 1, 1, 3, "1 sunny, 2 the second sky, 3 dusk"),
                         Bool("noFront", false, "the backdrop has no near layer"),
                         Bool("net", false, "the climbing net over the backdrop"),
                         Bool("music", true, "the game's music plays")});
  rules.drawn = false;
  KindRegistry::Register(rules);
  KindRegistry::Register(Kind("Region", "an invisible rectangle: the level's frame, a camera region", "#4080ff", {}));
}

} // namespace engine
