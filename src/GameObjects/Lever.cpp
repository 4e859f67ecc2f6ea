/*
 * Builds a lever that topples about a hinge and turns its angle into an on/off state. The
 * constructor makes the handle, looks for a body under it, hinges the two within limits and leans
 * the handle to suit the starting state. From then on Update only reads the joint's angle, so
 * whatever pushes the handle works the switch.
 */
#include "GameObjects/Lever.h"

#include "Types/Angle.h"
#include "Types/GeomType.h"
#include "Types/SoundID.h"
#include "engine/KindRegistry.h"
#include "engine/Level.h"
#include "engine/LevelFile.h"
#include "engine/MapBuild.h"

#include <memory>

Lever::Lever(Level& level, display::ClipPtr clip, bool state) : Button(level, clip, MakeBody(level, clip), state)
{
  const double scale = Level::PHYS_SCALE;
  const b2Vec2 origin = body->GetPosition();
  // The probe point lies PROBE_DEPTH pixels below the hinge; dividing by the scale turns that into
  // metres.
  b2Body* base = level.GetBodyAtPoint(origin + b2Vec2(0.0f, static_cast<float>(PROBE_DEPTH / scale)), true);
  if (!base || base == body)
    base = level.ground; // nothing under it (or only its own handle): hinged to the world
  joint = static_cast<b2RevoluteJoint*>(level.CreateJoint(1, body, base, false, {origin}));
  if (!joint)
    return;
  joint->SetLimits(static_cast<float>(-DegToRad(LIMIT_DEG)), static_cast<float>(DegToRad(LIMIT_DEG)));
  joint->EnableLimit(true);
  // The lean comes after the joint is made, so the joint's zero stays at the pose the handle was
  // built in and the limits count from there.
  body->SetTransform(origin, static_cast<float>(DegToRad(state ? -1.0 : LIMIT_DEG)));
  // Brings the artwork to the leaned body at once instead of at the first update.
  GamePhysicsObject::Update();
}

b2Body* Lever::MakeBody(Level& level, const display::ClipPtr& clip)
{
  // A thin handle with a knob on top, over a disc just below the hinge.
  const engine::PolygonList pieces{
      {{3.7, -24.35}, {2.2, -20.8}, {-0.1, -28.15}, {2.8, -26.7}},
      {{2.2, -20.8}, {1.55, -1.95}, {-2.3, -20.8}, {-2.75, -27}, {-0.1, -28.15}},
      {{-3.95, -24.05}, {-2.75, -27}, {-2.3, -20.8}},
      {{-2.3, -20.8}, {1.55, -1.95}, {-1.45, -1.75}},
      {{1.55, -1.95}, {4.25, -0.3}, {5.65, 2.15}, {5.65, 5.25}, {4.6, 7.6}, {1.25, 9.25}, {-1.05, 9.25}, {-3.6, 8.3},
       {-5.5, 5.9}, {-5.9, 2.7}, {-4.35, -0.2}, {-1.45, -1.75}},
  };
  return level.CreateBody(clip, b2_dynamicBody, false, Material(10, 0.4, 0), GeomType::POLYGON, pieces);
}

void Lever::Update()
{
  Button::Update();
  if (!joint)
    return;
  const double a = joint->GetJointAngle();
  // Between the two thresholds neither branch runs and state keeps its value, so a handle wobbling
  // near the middle does not flicker. The sound plays only when state changes, not on each frame
  // past a threshold.
  if (a < -DegToRad(SWITCH_DEG)) {
    if (state)
      levelIn->PlaySound(SoundID::FX_LEVER);
    state = false;
  }
  if (a > DegToRad(SWITCH_DEG)) {
    if (!state)
      levelIn->PlaySound(SoundID::FX_LEVER);
    state = true;
  }
}

engine::KindDecl Lever::Kind()
{
  using namespace engine::props;
  engine::KindDecl kind = engine::props::Kind(
      "Lever", "a toppling lever hinged on the body below its origin", "#3080d0",
      {Bool("state", false, "true leans it to the right at the start"),
       Float("angularDamping", 0, 0, 1000, "brakes its swing"), Text("symbol", ""), Text("frame", "")});
  kind.symbol = "aLever";
  kind.build = [](engine::MapBuild& build, const engine::LevelObject& o) {
    auto* lever = build.level.CreateObject(std::make_unique<Lever>(build.level, build.Clip(o), build.Bool(o, "state")));
    // Zero, the default, leaves the body's damping as it was built.
    if (const double damping = build.Number(o, "angularDamping"); damping != 0 && lever->body)
      lever->body->SetAngularDamping(static_cast<float>(damping));
    build.SetObject(o, lever);
  };
  return kind;
}
