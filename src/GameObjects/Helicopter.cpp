/*
 * Builds the helicopter's bodies and sensors and runs its cycle of boarding, flight, landing and
 * loss. While control is on, Update first lets Fly turn the keys into velocities, using the pad
 * contact found in the previous update. Then it checks water and health, and last it reads the
 * cabin and skid sensors afresh; changes in them call Turn, which passes control between ball and
 * helicopter. The pad kind at the end fills airStops, without which hos stays false and the ball
 * can neither board nor get out by landing.
 */
#include "GameObjects/Helicopter.h"

#include "GameObjects/LevelObjects.h"
#include "GameObjects/Player.h"
#include "Types/GeomType.h"
#include "Types/LevelStatus.h"
#include "Types/Materials.h"
#include "Types/SoundID.h"
#include "engine/KindRegistry.h"
#include "engine/Level.h"
#include "engine/LevelFile.h"
#include "engine/MapBuild.h"
#include "platform/Input.h"
#include "platform/KeyCodes.h"
#include "sound/SoundChannel.h"

#include <initializer_list>
#include <memory>

namespace {

// The hull, facing right: main rotor bar, engine housing, the cabin shell (open on its right),
// the tank under it, tail boom and fin, the skids, the tail stinger. The tail rotor disc is
// added as a circle. The cabin end is built heavy so that the hull stands on its skids: its
// centre of mass lies some 3 px inside their back end; the stinger, 5 px off the ground, stops
// a landing that rocks it back before it would settle on its tail.
const engine::PolygonList HULL{
    {{-18.5, -39.25}, {84, -39.25}, {84, -35.15}, {-18.5, -35.15}},
    {{10, -35.15}, {58, -35.15}, {56, -27}, {12, -27}},
    {{61, 20.5}, {53, 24.5}, {49.5, 17.2}, {56, 16}},
    {{53, 24.5}, {42, 26.5}, {41, 18.7}, {49.5, 17.2}},
    {{42, 26.5}, {30, 26.8}, {30, 18.9}, {41, 18.7}},
    {{30, 26.8}, {18, 24}, {21, 16.4}, {30, 18.9}},
    {{18, 24}, {8, 16}, {15, 10.8}, {21, 16.4}},
    {{8, 16}, {4.5, 3}, {13, 2.5}, {15, 10.8}},
    {{4.5, 3}, {5.5, -9}, {14, -6.8}, {13, 2.5}},
    {{5.5, -9}, {11.5, -19.5}, {18.5, -14}, {14, -6.8}},
    {{11.5, -19.5}, {22, -25.5}, {25.5, -18.4}, {18.5, -14}},
    {{22, -25.5}, {34, -27}, {34.5, -19.6}, {25.5, -18.4}},
    {{34, -27}, {50.4, -27}, {50.4, -19.6}, {34.5, -19.6}},
    {{16, 24}, {58, 24}, {58, 35.4}, {18, 35.4}},
    {{-20, -7}, {6, -11}, {6, 3}, {-20, 1}},
    {{-62, -2.5}, {-20, -6}, {-20, 0.5}, {-62, 0}},
    {{-83.95, -26}, {-78, -28}, {-64, -5}, {-72, -2.5}},
    {{9.1, 35.4}, {64, 35.4}, {70, 37}, {66, 39.25}, {9.1, 39.25}},
    {{64, 35.4}, {71.85, 30.35}, {70, 37}},
    {{-47, 0.2}, {-40, -0.3}, {-43, 34.5}, {-46.5, 34.5}}};
const engine::Circle TAIL_ROTOR{32, {-66.4, 6.8}};
// The door: the nose that closes the cabin's right side.
const engine::PolygonList DOOR{
    {{50.4, -24.7}, {56, -23.5}, {53.5, -18.3}, {50.4, -19.6}},
    {{56, -23.5}, {63.5, -18.5}, {59, -14.2}, {53.5, -18.3}},
    {{63.5, -18.5}, {68.6, -11}, {62.5, -8}, {59, -14.2}},
    {{68.6, -11}, {70.9, -2}, {64, -1.5}, {62.5, -8}},
    {{70.9, -2}, {69.5, 6.5}, {63, 4.5}, {64, -1.5}},
    {{69.5, 6.5}, {65, 12.5}, {60, 9.5}, {63, 4.5}},
    {{65, 12.5}, {60, 15.85}, {56, 13}, {60, 9.5}}};
const engine::Polygon CABIN{{17.6, -10.25}, {25.6, -15.25}, {34.35, -16.6}, {46.35, -15.25}, {54.35, -9.75},
                            {57.85, -2},    {56.85, 6.15},  {51, 12.75},    {39.75, 16.15},  {29.5, 16},
                            {21.35, 11.9},  {15.6, 5.4},    {15, -2.5}};
const engine::Polygon SKIDS{{65.75, 35}, {67.6, 39.25}, {13.5, 39.25}, {15.25, 35}};
// Even steps along the outline of hull and door.
const std::array<display::Point, Helicopter::HIT_NUMBER> OUTLINE{{
    {-18.5, -39.25}, {-8.01, -39.25}, {2.47, -39.25}, {12.96, -39.25}, {23.44, -39.25}, {33.93, -39.25},
    {44.42, -39.25}, {54.9, -39.25}, {65.39, -39.25}, {75.87, -39.25}, {84, -36.89}, {75.26, -35.15},
    {64.77, -35.15}, {57.11, -31.54}, {57.92, -22.22}, {65.63, -15.37}, {69.89, -5.96}, {69.86, 4.31},
    {64.66, 13.19}, {59.5, 22.25}, {58, 32.18}, {65.07, 34.71}, {71.2, 32.68}, {64.58, 39.25},
    {54.1, 39.25}, {43.61, 39.25}, {33.13, 39.25}, {22.64, 39.25}, {12.15, 39.25}, {12.68, 35.4},
    {17.11, 30.31}, {13.12, 21.12}, {7.15, 12.86}, {4.23, 2.98}, {-6.22, 2.12}, {-16.68, 1.27},
    {-27.15, 0.84}, {-37.63, 0.6}, {-48.12, 0.35}, {-52.06, 8.25}, {-57.55, 16.33}, {-66.02, 22.52},
    {-75.29, 18.19}, {-81.23, 10.53}, {-79.71, 0.8}, {-79.58, -9.12}, {-82.21, -19.27}, {-80.6, -27.13},
    {-73.97, -21.38}, {-68.52, -12.43}, {-62.88, -3.6}, {-52.96, -3.36}, {-42.53, -4.35}, {-32.09, -5.35},
    {-21.65, -6.34}, {-11.21, -7.36}, {-0.78, -8.38}, {7.57, -12.63}, {11.25, -22.06}, {10.25, -32.5},
    {2.26, -36.26}, {-8.12, -37.76}}};

constexpr int BACK_SCREW_REST = 60, UP_SCREW_REST = 60, DOOR_OPEN = 11;

} // namespace

// The clip is copied to the base, not moved, because MakeHull reads it in the same argument list,
// where the order of evaluation is not fixed.
Helicopter::Helicopter(Level& level, display::ClipPtr clip)
  : GamePhysicsObject(level, clip, MakeHull(level, clip)), loseTimer(LOSE_DELAY_MS)
{
  // The cabin has more corners than one physics polygon takes: it comes in pieces.
  sensor = level.CreateFixtures(body, Materials::SENSOR, GeomType::POLYGON, CABIN);
  level.SetSensor(sensor, true);
  foot = level.CreateFixture(body, Materials::SENSOR, GeomType::POLYGON, SKIDS);
  if (foot)
    foot->SetSensor(true);
  // The door is a body of its own, so Turn can switch it between sensor and solid while the hull
  // stays as it is.
  door = level.CreateBody(this->clip, b2_dynamicBody, false, Material(1.5, 0.4, 0), GeomType::POLYGON, DOOR);
  level.CreateJoint(8, body, door, false, {door->GetPosition()});
  hitPoints = OUTLINE;
  // Turn starts the door and rotor animations; the lines after it jump to the parked frames, so
  // they must come second.
  Turn(false, false);
  if (display::Clip* back = Part("backScrew"))
    back->GotoAndStop(BACK_SCREW_REST);
  if (display::Clip* up = Part("upScrew"))
    up->GotoAndStop(UP_SCREW_REST);
  if (display::Clip* d = Part("door"))
    d->GotoAndStop(DOOR_OPEN);
  Level* owner = &level;
  // The status is read when the timer fires, not when it starts, so a win reached during the delay
  // stands.
  loseTimer.SetHandler([owner] {
    if (owner->status != LevelStatus::WIN)
      owner->status = LevelStatus::LOSE;
  });
}

// Static because it runs to supply the base class's body argument, before the object's own members
// exist.
b2Body* Helicopter::MakeHull(Level& level, const display::ClipPtr& clip)
{
  const Material hull(1, 0.4, 0);
  b2Body* body = level.CreateBody(clip, b2_dynamicBody, false, hull, GeomType::POLYGON, HULL);
  level.CreateFixture(body, hull, GeomType::CIRCLE, TAIL_ROTOR);
  return body;
}

display::Clip* Helicopter::Part(const char* name) const
{
  display::DisplayObject* child = clip ? clip->ChildByName(name) : nullptr;
  return child ? child->AsClip() : nullptr;
}

void Helicopter::StopRotorSound()
{
  if (channel)
    channel->Stop();
  channel.reset();
}

// Only switching on depends on live. Switching off works in any state, so the constructor can use
// it to park and Kill to hand control back.
void Helicopter::Turn(bool on, bool sound)
{
  Player* ball = levelIn->player;
  if (on) {
    if (!live)
      return;
    control = true;
    if (door)
      levelIn->SetSensor(door, false);
    if (display::Clip* d = Part("door"))
      d->GotoAndPlay("close");
    if (ball)
      ball->control = false;
    if (sound)
      levelIn->PlaySound(SoundID::FX_HEL_CLOSE);
    return;
  }
  control = false;
  if (door)
    levelIn->SetSensor(door, true);
  if (display::Clip* d = Part("door"))
    d->GotoAndPlay("open");
  if (ball)
    ball->control = true;
  if (clip)
    clip->GotoAndStop("fly");
  if (display::Clip* back = Part("backScrew"))
    back->GotoAndPlay("right stop");
  if (display::Clip* up = Part("upScrew"))
    up->GotoAndPlay("up stop");
  if (sound)
    levelIn->PlaySound(SoundID::FX_HEL_OPEN);
  StopRotorSound();
}

void Helicopter::Kill()
{
  if (!live)
    return;
  // Turn sends the clip to "fly", so it has to run before the "kill" animation starts below.
  Turn(false, false);
  live = false;
  // Box2D destroys a body's fixtures with it, so the cabin and skid pointers are dropped as well.
  // Update tests body before it flies or reads the sensors.
  if (body) {
    levelIn->DestroyBody(body);
    body = nullptr;
    sensor.clear();
    foot = nullptr;
  }
  if (clip)
    clip->GotoAndPlay("kill");
  loseTimer.Start();
  levelIn->PlaySound(SoundID::FX_HEL_DIE);
}

// Offsets are added to the clip's position in its parent's space. With the clip at (100, 200), the
// outline point (84, -36.89) is tested at (184, 163.11). The first hit ends the search.
bool Helicopter::HitTest(const GameObject& target, bool shapeFlag) const
{
  if (!clip || !target.clip)
    return false;
  const display::DisplayObject* space = clip->Parent();
  for (const display::Point& offset : hitPoints)
    if (target.clip->HitTestPoint({clip->x + offset.x, clip->y + offset.y}, space, shapeFlag))
      return true;
  return false;
}

// Adds small steps to the body's present velocity instead of setting a fixed one, so gravity and
// collisions still count. Side keys do nothing while the skids touch a pad; Up works there, which
// allows take-off. The caller must make sure that body exists.
void Helicopter::Fly()
{
  const bool L = Input::anyKeyPressed({platform::KEY_LEFT, platform::KEY_A});
  const bool R = Input::anyKeyPressed({platform::KEY_RIGHT, platform::KEY_D});
  const bool U = Input::anyKeyPressed({platform::KEY_UP, platform::KEY_W, platform::KEY_SPACE});

  b2Vec2 v = body->GetLinearVelocity();
  double vx = v.x, vy = v.y;
  double va = body->GetAngularVelocity();
  if (L && !R && !hos) {
    // The limit is tested before the step, so the speed can pass it by less than one step: -4.4
    // becomes -4.85, after which the key adds nothing more.
    if (vx > -MAX_VX)
      vx -= AX;
    if (va > -MAX_VA * 1.5)
      va -= AA * 2;
  } else if (R && !L && !hos) {
    if (vx < MAX_VX)
      vx += AX;
    if (va < MAX_VA)
      va += AA;
  } else if (L && R) {
    // Holding both keys brakes the spin harder than holding none: over ten frames a factor of 0.8
    // leaves about 11% of it, 0.925 about 46%, levelling aside.
    va *= STOP_K;
  } else if (!L && !R) {
    va *= SLOW_K;
  }

  // Edges compare the keys now with the stored ones, so they must be found before Left, Right and
  // Up are overwritten. A side key held through take-off counts as pressed on the first update off
  // the pad.
  LeftPress = L && !Left && !hos;
  RightPress = R && !Right && !hos;
  UpPress = U && !Up;
  LeftRelease = !L && Left;
  RightRelease = !R && Right;
  UpRelease = !U && Up;
  Left = L && !hos;
  Right = R && !hos;
  Up = U;

  if (display::Clip* back = Part("backScrew")) {
    if (LeftPress || (Left && RightRelease))
      back->GotoAndPlay("left start");
    if (RightPress || (Right && LeftRelease))
      back->GotoAndPlay("right start");
    std::string label = back->CurrentLabel();
    if (LeftRelease && !Right && (label == "left loop" || label == "left start"))
      back->GotoAndPlay("left stop");
    // Read again, since the step above may have moved the clip to another label.
    label = back->CurrentLabel();
    if (RightRelease && !Left && (label == "right loop" || label == "right start"))
      back->GotoAndPlay("right stop");
    // The label test keeps the stop animation from restarting on each frame while both keys stay
    // down and that label lasts.
    if (Left && Right && back->CurrentLabel() != "right stop")
      back->GotoAndPlay("right stop");
  }

  if (UpPress)
    if (display::Clip* up = Part("upScrew"))
      up->GotoAndPlay("up start");
  if (channel && !channel->Playing())
    channel.reset(); // played to its end: the next frame with Up held starts it again
  if (Up && !channel)
    channel = levelIn->PlaySound(SoundID::FX_HEL_WORK);
  if (UpRelease) {
    if (display::Clip* up = Part("upScrew"))
      up->GotoAndPlay("up stop");
    StopRotorSound();
  }

  // Works like a spring towards level: a tilt of 0.2 rad takes 0.06 off the spin per frame. Left's
  // push of 0.1 per frame is cancelled at a tilt of about 0.33 rad, Right's 0.05 at about 0.17.
  va -= LEVELLING_K * body->GetAngle();
  if (U && vy > -MAX_VY)
    vy -= AY;
  body->SetLinearVelocity(b2Vec2(static_cast<float>(vx), static_cast<float>(vy)));
  body->SetAngularVelocity(static_cast<float>(va));
}

void Helicopter::Update()
{
  GamePhysicsObject::Update();
  Player* ball = levelIn->player;
  if (control && body)
    Fly();
  // Turn clears control, so this does not run again on the next frame and restart the timer.
  if (control && ball && ball->condition == PlayerCondition::WATER) {
    Turn(false);
    loseTimer.Start();
  }
  // A health of exactly 0 still flies. Kill clears live, so later calls return at once.
  if (health < 0)
    Kill();
  if (live && ball && ball->live && ball->body && body) {
    // The old values make the code act on changes only. After a landing the ball is still in the
    // cabin and pih stays true, so it must leave and come back in to board again.
    const bool oldPih = pih, oldHos = hos;
    const b2Vec2 centre = ball->body->GetPosition();
    pih = false;
    for (b2Fixture* piece : sensor)
      pih = pih || piece->TestPoint(centre);
    hos = false;
    for (b2Fixture* pad : airStops)
      hos = hos || (foot && levelIn->contactListener.Touch(foot, pad));
    // If both changes fall in one update, both calls run in this order and the helicopter ends up
    // parked.
    if (hos && pih && !oldPih)
      Turn(true);
    if (pih && hos && !oldHos)
      Turn(false);
  }
}

engine::KindDecl Helicopter::Kind()
{
  using namespace engine::props;
  return objects::ClipKind<Helicopter>("Helicopter", "the helicopter the ball boards and flies", "#d0d030",
                                       {Text("symbol", ""), Text("frame", "")}, "aHelicopter");
}

engine::KindDecl Helicopter::PadKind()
{
  using namespace engine::props;
  engine::KindDecl kind = engine::props::Kind(
      "HelicopterPad", "where the helicopter sets down and lets the ball out: a sensor on the land under it", "#d0d030",
      {Ref("body", {"Piece"}, true, "the land it lies on"), Ref("helicopter", {"Helicopter"}, true, "who lands on it")});
  // Both references are marked earlier because the build function uses the finished body and
  // helicopter straight away.
  kind.properties[0].earlier = kind.properties[1].earlier = true;
  kind.drawn = false;
  kind.build = [](engine::MapBuild& build, const engine::LevelObject& o) {
    b2Body* land = build.RefBody(o, "body", false);
    auto* helicopter = dynamic_cast<Helicopter*>(build.RefObject(o, "helicopter"));
    if (!land || !helicopter)
      build.Fail(o, "it needs the land under it and its helicopter, both built before it");
    // The outline moves from the pad's own frame into the land's.
    const display::ClipPtr region = build.Clip(o);
    // The land's position is in metres, the clip and outline in pixels, hence the scale. With the
    // pad's clip at x 300, a corner at 10 and the land at 250 pixels, the corner lands at 60.
    const b2Vec2 at = land->GetPosition();
    for (engine::Polygon pad : build.level.Outline(o.name)) {
      for (display::Point& p : pad)
        p = {region->x + p.x - at.x * Level::PHYS_SCALE, region->y + p.y - at.y * Level::PHYS_SCALE};
      b2Fixture* fixture = build.level.CreateFixture(land, Materials::SENSOR, GeomType::POLYGON, pad);
      if (!fixture)
        build.Fail(o, "its outline has no area");
      fixture->SetSensor(true);
      helicopter->airStops.push_back(fixture);
    }
  };
  return kind;
}
