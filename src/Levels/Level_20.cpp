/*
 * Stages the last fight and the rescue that follows as two phases of one level. init() builds the
 * hall with the doors' state off, then reads killBlack, a static that outlives the level object,
 * to start with the opponent or straight with the rescue. Update() runs the base step, then
 * Fight() while an opponent exists and the player has control, then Rescue() once black->live is
 * false or killBlack is set. Rescue() sets killBlack itself, so later frames and attempts stay in
 * that phase until ClearSeriesFlags() runs.
 */
#include "Levels/Level_20.h"

#include "GameObjects/HideLand.h"
#include "GameObjects/Platform.h"
#include "GameObjects/Player.h"
#include "Levels/LevelArt.h"
#include "Types/Direction.h"
#include "Types/GeomType.h"
#include "Types/Materials.h"
#include "Types/MoveType.h"
#include "Types/PlayerCondition.h"
#include "Types/SoundID.h"
#include "engine/GamePhysicsObject.h"
#include "sound/SoundManager.h"

#include <string>

bool Level_20::killBlack = false;

Level_20::Level_20() : Level(NUMBER, LevelArt::Create(NUMBER)), kickTimer(KICK_MS), waitTimer(WAIT_MS)
{
  camera.followY = false;
  scenery.music = false;
}

Level_20::~Level_20()
{
  // The timers belong to this attempt: none may fire into a level that is gone.
  kickTimer.Stop();
  waitTimer.Stop();
}

void Level_20::ClearSeriesFlags()
{
  killBlack = false;
}

void Level_20::init()
{
  Level::init();
  const auto body = [&](const char* name, b2BodyType type, bool object, const Material& material) {
    return CreateBody(Piece(name), type, object, material, GeomType::POLYGON, Outline(name));
  };
  land1Body = body("land1", b2_staticBody, false, Materials::GROUND);
  body("land2", b2_staticBody, false, Materials::GROUND);
  std::array<b2Body*, 4> doorBodies{};
  for (int i = 0; i < 4; ++i)
    doorBodies[i] = body(("door" + std::to_string(i + 1)).c_str(), b2_kinematicBody, false, Materials::GROUND);
  Piece("cage1")->GotoAndStop("ok");
  cage1Body = body("cage1", b2_dynamicBody, true, Material(0.25, 0.4, 0));

  using Limits = std::array<double, 2>;
  const auto door = [&](int i, int direction, Limits limits, double speed, int way) {
    doors[i] = CreateObject(std::make_unique<Platform>(*this, Piece("door" + std::to_string(i + 1)), doorBodies[i],
                                                       MoveType::STATE, direction, limits, speed, way));
  };
  // The two sliding ranges are 73 long and meet at 316, the two turning ones span 90, and each
  // pair has opposite signs for way, so its halves mirror one another.
  door(0, Direction::HORISONTAL, {243, 316}, 25, -1);
  door(1, Direction::HORISONTAL, {316, 389}, 25, 1);
  door(2, Direction::ANGULAR, {0, 90}, 30, 1);
  door(3, Direction::ANGULAR, {-90, 0}, 30, -1);

  killer1Body = body("killer1", b2_dynamicBody, true, Materials::STEEL);
  killer2Body = body("killer2", b2_dynamicBody, true, Materials::STEEL);
  healthShow = Piece("healthShow");
  healthRed = healthShow->ChildByName("red");
  healthBlack = healthShow->ChildByName("black");
  nail1Clip = Piece("nail1");
  nail1Body = CreateBody(nail1Clip, b2_kinematicBody, true, Material(2, 0.4, 0.2), GeomType::CIRCLE,
                         engine::Circle{10, {0, 0}});
  // Links go in from rope0 to rope9 because CreateChain() below takes them as an ordered run from
  // the nail to the magnet.
  for (int i = 0; i < 10; ++i)
    rope.push_back(body(("rope" + std::to_string(i)).c_str(), b2_dynamicBody, true, Material(2, 0.4, 0)));
  Piece("magnet1")->GotoAndStop(61);
  magnet1Body = body("magnet1", b2_dynamicBody, true, Material(0.25, 0.4, 0));

  for (auto [saw, speed] : {std::pair{killer1Body, SAW_SPEED}, std::pair{killer2Body, -SAW_SPEED}}) {
    // The cast is unchecked, so the kind asked for here must stay Revolute; the motor calls below
    // exist on that joint type alone.
    auto* joint = static_cast<b2RevoluteJoint*>(CreateJoint(JointKind::Revolute, land1Body, saw, false, {saw->GetPosition()}));
    joint->SetMaxMotorTorque(static_cast<float>(SAW_TORQUE));
    joint->SetMotorSpeed(static_cast<float>(speed));
    joint->EnableMotor(true);
  }
  CreateChain(nail1Body, rope, magnet1Body);
  cage1Joint = CreateJoint(JointKind::Weld, magnet1Body, cage1Body, true, {cage1Body->GetPosition()});

  hideLand1 = CreateObject(std::make_unique<HideLand>(*this, Piece("tunel1")));
  hideLand2 = CreateObject(std::make_unique<HideLand>(*this, Piece("tunel2")));
  pink = CreateObject(std::make_unique<Player>(*this, Piece("pinkMC")));
  // The doors hold until Rescue() turns their state on.
  for (Platform* d : doors)
    d->state = false;
  hideLand1->visible = hideLand2->visible = true;

  // With the opponent already beaten, black stays null, so Update() skips Fight() and goes to
  // Rescue() from the first frame.
  if (killBlack) {
    healthShow->visible = false;
    graphic->RemoveChild(Piece("blackMC").get());
    Piece("fight")->GotoAndPlay("help");
    // The old loop has to end before the help loop starts, or this call could silence the new one.
    StopMusic();
    helpChannel = PlaySound(SoundID::LOOP_HELP);
  } else {
    black = CreateObject(std::make_unique<Player>(*this, Piece("blackMC")));
    // Update() calls Fight() only when the player has control, so the opponent is not steered
    // during this wait either.
    avatar->control = false;
    display::ClipPtr fight = Piece("fight");
    fight->visible = false;
    fight->Stop();
    waitTimer.SetHandler([this] {
      display::ClipPtr fight = Piece("fight");
      fight->visible = true;
      fight->GotoAndPlay(1);
      // Much can happen in 750 ms: control is handed over only if the avatar still lives and the
      // level is still in play.
      if (avatar && avatar->live && status == LevelStatus::PLAY)
        avatar->control = true;
    });
    waitTimer.Start();
    PlaySound(SoundID::LOOP_BATTLE);
  }
  LevelArt::RasteriseDecor(*this);
}

void Level_20::StopMusic()
{
  if (SoundManager::current)
    SoundManager::current->StopLoop();
}

void Level_20::Update()
{
  Level::Update();
  if (black && player && player->control)
    Fight();
  if (killBlack || (black && !black->live))
    Rescue();
}

void Level_20::Fight()
{
  // Fight() stands in for a keyboard here, setting the opponent's own movement flags.
  black->Up = true;
  if (black->clip && player->clip) {
    const bool toLeft = black->clip->x > player->clip->x;
    if (toLeft)
      black->Left = true;
    else
      black->Right = true;
    if (black->body && black->condition == PlayerCondition::LAND) {
      b2Vec2 v = black->body->GetLinearVelocity();
      const float dir = toLeft ? -1.0f : 1.0f;
      // The limit is tested before the push, on speed toward the player. At 6.9 m/s the ball still
      // gains 0.3 and reaches 7.2; at 7 it gains nothing. A ball rolling away counts as negative,
      // so it is always turned round.
      if (dir * v.x < BLACK_MAX_VX) {
        v.x += dir * static_cast<float>(BLACK_ROLL_AX);
        black->body->SetLinearVelocity(v);
      }
    }
  }
  // Touching balls stay in contact for many frames; the running kickTimer lets one blow count per
  // 500 ms.
  if (player->body && black->body && contactListener.Touch(player->body, black->body) && !kickTimer.Running()) {
    const bool onTop = player->clip->y < black->clip->y;
    if (onTop) {
      // The damage is twice the speed: from 100 health, a landing at 6 m/s leaves 88, and the bar
      // below shrinks to 0.88. The result is worked out first because it also picks the sound.
      const double health = black->health - 2 * player->body->GetLinearVelocity().Length();
      PlaySound(health > 0 ? SoundID::FX_KICK1 : SoundID::FX_KICK3);
      black->health = health;
    } else {
      player->health -= 2 * black->body->GetLinearVelocity().Length();
      PlaySound(SoundID::FX_KICK2);
    }
    kickTimer.Start();
    // The last blow throws nothing: the saws wake with the rescue, and nobody is tossed onto one.
    if (black->health > 0)
      Knock(onTop);
  }
  if (healthRed)
    healthRed->scaleX = player->health / 100;
  if (healthBlack)
    healthBlack->scaleX = black->health / 100;
}

// Relies on Fight() having checked both bodies. With the opponent to the right, away is 1: it
// leaves at 7 m/s and the player at -7. The ball on top also gets -5 vertically, which is upward,
// while the other keeps its vertical speed.
void Level_20::Knock(bool playerOnTop)
{
  // Left on top of each other, the one below keeps steering back under the one above and the
  // blows would come every half second; thrown apart, each blow is an exchange of its own.
  const float away = black->body->GetPosition().x > player->body->GetPosition().x ? 1.0f : -1.0f;
  const auto throwBall = [](b2Body* body, float vx, bool up) {
    b2Vec2 v = body->GetLinearVelocity();
    v.x = vx;
    if (up)
      v.y = -static_cast<float>(KNOCK_VY);
    body->SetLinearVelocity(v);
  };
  throwBall(black->body, away * static_cast<float>(KNOCK_VX), !playerOnTop);
  throwBall(player->body, -away * static_cast<float>(KNOCK_VX), playerOnTop);
}

// Runs every frame of the rescue, so each one-time action needs its own guard: helpChannel for the
// music, killBlack for the sign, cage1Joint for the release.
void Level_20::Rescue()
{
  if (!helpChannel)
    helpChannel = PlaySound(SoundID::LOOP_HELP);
  // This test has to come before killBlack is set below, or the sign would not switch when the
  // opponent falls.
  if (!killBlack)
    Piece("fight")->GotoAndPlay("help");
  killBlack = true;
  for (Platform* d : doors)
    d->state = true;
  hideLand1->visible = hideLand2->visible = false;
  healthShow->visible = false;

  if (nail1Body) {
    // The nail sinks while its clip is above -160 and the weld holds. Clearing cage1Joint at the
    // release also rules this branch out for good, so the nail keeps rising instead of sinking
    // again once it is back above -160.
    if (nail1Clip->y < NAIL_LOW_Y && cage1Joint) {
      nail1Body->SetLinearVelocity(b2Vec2(0.0f, static_cast<float>(NAIL_SPEED)));
    } else {
      nail1Body->SetLinearVelocity(b2Vec2(0.0f, static_cast<float>(-NAIL_SPEED)));
      if (cage1Joint) {
        DestroyJoint(cage1Joint);
        cage1Joint = nullptr;
        StopMusic();
        PlaySound(SoundID::FX_HELP_END);
      }
    }
  }
  if (cage1Body && (contactListener.Touch(cage1Body, land1Body) || contactListener.Touch(cage1Body, killer1Body) ||
                    contactListener.Touch(cage1Body, killer2Body))) {
    // The object's body pointer is cleared before DestroyBody(), so it is not left pointing at a
    // destroyed body.
    if (BodyData* data = DataOf(cage1Body)) {
      if (data->object)
        data->object->body = nullptr;
      if (data->clip)
        data->clip->GotoAndPlay("kill");
    }
    // The weld may still hold when the cage lands before the nail lets it go.
    if (cage1Joint) {
      // Box2D destroys a body's joints along with it, so the weld goes first and its pointer is
      // cleared; the nail code above tests that pointer every frame.
      DestroyJoint(cage1Joint);
      cage1Joint = nullptr;
    }
    DestroyBody(cage1Body);
    cage1Body = nullptr;
  }
  // The saws turn from the start, but their touch is tested only here, so they do not kill during
  // the fight.
  for (b2Body* saw : {killer1Body, killer2Body}) {
    if (player && player->body && contactListener.Touch(player->body, saw))
      player->Kill();
    if (pink->body && contactListener.Touch(pink->body, saw))
      pink->Kill();
  }
  if (player && player->body && pink->body && contactListener.Touch(player->body, pink->body)) {
    // The touch may last several frames; while winTimer runs, the kiss sound is not started again.
    if (!winTimer.Running())
      PlaySound(SoundID::FX_KISS);
    Win();
  }
  if (!pink->live)
    Lose();
}
