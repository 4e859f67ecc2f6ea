#include "GameObjects/Helicopter.h"

#include "GameObjects/Player.h"
#include "GameObjects/ScoreAndSound.h"
#include "Types/GeomType.h"
#include "Types/LevelStatus.h"
#include "Types/Materials.h"
#include "engine/Level.h"
#include "engine/PolygonShapes.h"
#include "play/Input.h"
#include "shell/SoundChannel.h"
#include "shell/SoundID.h"

#include <initializer_list>

namespace {

// The hull, facing right: main rotor bar, mast, the cabin shell (open on its right), the tail
// boom and fin, the skids with their struts. The tail rotor disc is added as a circle.
const engine::PolygonList HULL{
    {{-18.5, -39.25}, {84, -39.25}, {84, -35.15}, {-18.5, -35.15}},
    {{30, -35.15}, {36, -35.15}, {37, -24}, {29, -24}},
    {{60, 19}, {52, 22.5}, {49.5, 17.2}, {56, 16}},
    {{52, 22.5}, {42, 24.3}, {41, 18.7}, {49.5, 17.2}},
    {{42, 24.3}, {30, 24.6}, {30, 18.9}, {41, 18.7}},
    {{30, 24.6}, {19, 21.8}, {21, 16.4}, {30, 18.9}},
    {{19, 21.8}, {10.5, 14.5}, {15, 10.8}, {21, 16.4}},
    {{10.5, 14.5}, {7.4, 3}, {13, 2.5}, {15, 10.8}},
    {{7.4, 3}, {8.5, -8}, {14, -6.8}, {13, 2.5}},
    {{8.5, -8}, {14, -17}, {18.5, -14}, {14, -6.8}},
    {{14, -17}, {23, -22.6}, {25.5, -18.4}, {18.5, -14}},
    {{23, -22.6}, {34, -24.7}, {34.5, -19.6}, {25.5, -18.4}},
    {{34, -24.7}, {48, -24.7}, {47, -19.6}, {34.5, -19.6}},
    {{-20, -8}, {10, -13}, {10, 5}, {-20, 2}},
    {{-66, -4}, {-20, -8}, {-20, 2}, {-66, 1}},
    {{-83.95, -28}, {-76, -30}, {-60, -5}, {-70, -2}},
    {{9.1, 35.4}, {64, 35.4}, {70, 37}, {66, 39.25}, {13.5, 39.25}, {10.2, 38.2}},
    {{64, 35.4}, {71.85, 30.35}, {70, 37}},
    {{22, 22}, {26, 22.5}, {27, 35.4}, {23, 35.4}},
    {{49, 21.5}, {53, 20.5}, {56, 35.4}, {52, 35.4}}};
const engine::Circle TAIL_ROTOR{34, {-66.4, 6.8}};
// The door: the nose that closes the cabin's right side.
const engine::PolygonList DOOR{
    {{48, -24.7}, {56, -23.2}, {53.5, -18.3}, {47, -19.6}},
    {{56, -23.2}, {63.5, -18.5}, {59, -14.2}, {53.5, -18.3}},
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
    {-18.5, -39.25}, {-6.7, -39.25},  {5.11, -39.25},  {16.91, -39.25}, {28.72, -39.25}, {40.52, -39.25},
    {52.33, -39.25}, {64.13, -39.25}, {75.93, -39.25}, {84, -35.51},    {72.56, -35.15}, {60.75, -35.15},
    {48.95, -35.15}, {37.15, -35.15}, {37.16, -24.7},  {48.95, -24.52}, {59.92, -20.74}, {67.76, -12.23},
    {70.73, -0.98},  {66.97, 9.87},   {60, 18.35},     {55.67, 28.03},  {65.81, 30.22},  {70.2, 35.87},
    {59.9, 39.25},   {48.1, 39.25},   {36.3, 39.25},   {24.49, 39.25},  {12.73, 39},     {15.25, 35.4},
    {22.7, 31.36},   {19.59, 21.84},  {10.5, 14.49},   {6.02, 4.79},    {-5.72, 3.53},   {-17.45, 2.27},
    {-29.24, 1.85},  {-41.04, 1.65},  {-50.58, 4.29},  {-52.97, 15.85}, {-63.07, 21.86}, {-73.42, 20.08},
    {-81.43, 12.48}, {-81.5, 1.33},   {-81.13, -10.14}, {-82.97, -21.8}, {-78.59, -29.35}, {-71.08, -22.31},
    {-64.71, -12.37}, {-56.95, -5.23}, {-45.18, -6.11}, {-33.41, -6.99}, {-21.64, -7.88}, {-9.93, -9.39},
    {1.76, -11},     {12.18, -15.18}, {21.84, -21.88}, {29.39, -28.76}, {24.62, -35.15}, {12.81, -35.15},
    {1.01, -35.15},  {-10.8, -35.15}}};

constexpr int BACK_SCREW_REST = 60, UP_SCREW_REST = 60, DOOR_OPEN = 11;

// Every convex piece of `polygon` as a sensor on `body`; the cabin has more corners than one
// physics polygon takes.
std::vector<b2Fixture*> SensorPieces(b2Body* body, const engine::Polygon& polygon)
{
  std::vector<b2Fixture*> out;
  const auto& m = Materials::params[Materials::SENSOR];
  b2FixtureDef def;
  def.density = static_cast<float>(m[0]);
  def.friction = static_cast<float>(m[1]);
  def.restitution = static_cast<float>(m[2]);
  def.isSensor = true;
  for (const std::vector<b2Vec2>& piece : engine::PhysicsPieces(polygon, Level::PHYS_SCALE)) {
    b2PolygonShape shape;
    shape.Set(piece.data(), static_cast<int32>(piece.size()));
    def.shape = &shape;
    out.push_back(body->CreateFixture(&def));
  }
  return out;
}

bool AnyKey(std::initializer_list<int> codes)
{
  for (int code : codes)
    if (Input::isKeyPressed(code))
      return true;
  return false;
}

} // namespace

Helicopter::Helicopter(Level& level, display::ClipPtr clip)
  : GamePhysicsObject(level, clip, MakeHull(level, clip)), loseTimer(LOSE_DELAY_MS)
{
  sensor = SensorPieces(body, CABIN);
  const std::vector<b2Fixture*> skids = SensorPieces(body, SKIDS);
  foot = skids.empty() ? nullptr : skids.front();
  door = level.CreateBody(this->clip, b2_dynamicBody, false, Material(1.5, 0.4, 0), GeomType::POLYGON, DOOR);
  level.CreateJoint(8, body, door, false, {door->GetPosition()});
  hitPoints = OUTLINE;
  Turn(false, false);
  if (display::Clip* back = Part("backScrew"))
    back->GotoAndStop(BACK_SCREW_REST);
  if (display::Clip* up = Part("upScrew"))
    up->GotoAndStop(UP_SCREW_REST);
  if (display::Clip* d = Part("door"))
    d->GotoAndStop(DOOR_OPEN);
  Level* owner = &level;
  loseTimer.SetHandler([owner] {
    if (owner->status != LevelStatus::WIN)
      owner->status = LevelStatus::LOSE;
  });
}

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
      objects::PlaySound(SoundID::FX_HEL_CLOSE);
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
    objects::PlaySound(SoundID::FX_HEL_OPEN);
  StopRotorSound();
}

void Helicopter::Kill()
{
  if (!live)
    return;
  Turn(false, false);
  live = false;
  if (body) {
    levelIn->DestroyBody(body);
    body = nullptr;
    sensor.clear();
    foot = nullptr;
  }
  if (clip)
    clip->GotoAndPlay("kill");
  loseTimer.Start();
  objects::PlaySound(SoundID::FX_HEL_DIE);
}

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

void Helicopter::Fly()
{
  const bool L = AnyKey({37, 65});
  const bool R = AnyKey({39, 68});
  const bool U = AnyKey({38, 87, 32});

  b2Vec2 v = body->GetLinearVelocity();
  double vx = v.x, vy = v.y;
  double va = body->GetAngularVelocity();
  if (L && !R && !hos) {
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
    va *= STOP_K;
  } else if (!L && !R) {
    va *= SLOW_K;
  }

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
    label = back->CurrentLabel();
    if (RightRelease && !Left && (label == "right loop" || label == "right start"))
      back->GotoAndPlay("right stop");
    if (Left && Right && back->CurrentLabel() != "right stop")
      back->GotoAndPlay("right stop");
  }

  if (UpPress)
    if (display::Clip* up = Part("upScrew"))
      up->GotoAndPlay("up start");
  if (channel && !channel->Playing())
    channel.reset(); // played to its end: the next frame with Up held starts it again
  if (Up && !channel)
    channel = objects::PlaySound(SoundID::FX_HEL_WORK);
  if (UpRelease) {
    if (display::Clip* up = Part("upScrew"))
      up->GotoAndPlay("up stop");
    StopRotorSound();
  }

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
  if (control && ball && ball->condition == PlayerCondition::WATER) {
    Turn(false);
    loseTimer.Start();
  }
  if (health < 0)
    Kill();
  if (live && ball && ball->live && ball->body && body) {
    const bool oldPih = pih, oldHos = hos;
    const b2Vec2 centre = ball->body->GetPosition();
    pih = false;
    for (b2Fixture* piece : sensor)
      pih = pih || piece->TestPoint(centre);
    hos = false;
    for (b2Fixture* pad : airStops)
      hos = hos || (foot && levelIn->contactListener.Touch(foot, pad));
    if (hos && pih && !oldPih)
      Turn(true);
    if (pih && hos && !oldHos)
      Turn(false);
  }
}
