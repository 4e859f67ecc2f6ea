/*
 * Runs the last fight and the rescue that follows. After the base update, Fight steers the
 * opponent and trades blows while the player has control; once the opponent is dead, Rescue runs
 * every frame, opening the doors, lowering the cage and testing the saws and the captive. The
 * static killBlack, set by the first Rescue, makes later attempts of the series start with the
 * rescue, until ClearSeriesFlags resets it.
 */
#include "Levels/Level_20.h"

#include "GameObjects/HideLand.h"
#include "GameObjects/Platform.h"
#include "GameObjects/Player.h"
#include "Levels/LevelArt.h"
#include "Types/PlayerCondition.h"
#include "Types/SoundID.h"
#include "engine/LevelFile.h"
#include "sound/SoundManager.h"

#include <string>

bool Level_20::killBlack = false;

Level_20::Level_20() : Level(NUMBER, LevelArt::Create(NUMBER)), kickTimer(KICK_MS), waitTimer(WAIT_MS) {}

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
  land1Body = BodyNamed("land1");
  cage1Body = BodyNamed("cage1");
  magnet1Body = BodyNamed("magnet1");
  nail1Body = BodyNamed("nail1");
  killer1Body = BodyNamed("killer1");
  killer2Body = BodyNamed("killer2");
  cage1Joint = JointNamed("cage1Weld");
  for (int i = 0; i < 4; ++i)
    doors[i] = ObjectNamed<Platform>("door" + std::to_string(i + 1));
  for (int i = 0; i < 10; ++i)
    rope.push_back(BodyNamed("rope" + std::to_string(i)));
  hideLand1 = ObjectNamed<HideLand>("tunel1");
  hideLand2 = ObjectNamed<HideLand>("tunel2");
  pink = ObjectNamed<Player>("pinkMC");
  healthShow = Piece("healthShow");
  healthRed = healthShow->ChildByName("red");
  healthBlack = healthShow->ChildByName("black");
  nail1Clip = Piece("nail1");

  if (killBlack) {
    healthShow->visible = false;
    // Builds keeps only the opponent's object out; its clip is still in the artwork and has to be
    // taken off here.
    graphic->RemoveChild(Piece("blackMC").get());
    Piece("fight")->GotoAndPlay("help");
    StopMusic();
    helpChannel = PlaySound(SoundID::LOOP_HELP);
  } else {
    black = ObjectNamed<Player>("blackMC");
    avatar->control = false;
    display::ClipPtr fight = Piece("fight");
    fight->visible = false;
    fight->Stop();
    waitTimer.SetHandler([this] {
      display::ClipPtr fight = Piece("fight");
      fight->visible = true;
      fight->GotoAndPlay(1);
      // A ball that died or an attempt that ended during the wait gets no control back.
      if (avatar && avatar->live && status == LevelStatus::PLAY)
        avatar->control = true;
    });
    waitTimer.Start();
    PlaySound(SoundID::LOOP_BATTLE);
  }
}

bool Level_20::Builds(const engine::LevelObject& object) const
{
  // Once beaten, the opponent stays out of every later attempt of the series.
  return !(killBlack && object.name == "blackMC");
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
      // Speed toward the player, whichever side it is on: with dir -1, v.x -6.9 counts as 6.9 and
      // grows to 7.2, after which no more is added.
      if (dir * v.x < BLACK_MAX_VX) {
        v.x += dir * static_cast<float>(BLACK_ROLL_AX);
        black->body->SetLinearVelocity(v);
      }
    }
  }
  // The timer makes a contact that lasts many frames count as one blow per KICK_MS.
  if (player->body && black->body && contactListener.Touch(player->body, black->body) && !kickTimer.Running()) {
    const bool onTop = player->clip->y < black->clip->y;
    if (onTop) {
      // A landing at 6 m/s costs 12: from 10 left, health becomes -2 and FX_KICK3 sounds instead
      // of FX_KICK1.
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
  // With the opponent to the right, it gets vx 7 and the player -7; only the one that struck is
  // thrown up, the other keeps its v.y.
  throwBall(black->body, away * static_cast<float>(KNOCK_VX), !playerOnTop);
  throwBall(player->body, -away * static_cast<float>(KNOCK_VX), playerOnTop);
}

// Runs again each frame, so one-time steps are guarded by the pointers and flags they clear or
// set. Doors, tunnel covers and pink are used without a null test: the map has to hold them.
void Level_20::Rescue()
{
  // helpChannel stays set after StopMusic, so the loop does not start again once the cage is
  // released.
  if (!helpChannel)
    helpChannel = PlaySound(SoundID::LOOP_HELP);
  if (!killBlack)
    Piece("fight")->GotoAndPlay("help");
  killBlack = true;
  for (Platform* d : doors)
    d->state = true;
  hideLand1->visible = hideLand2->visible = false;
  healthShow->visible = false;

  if (nail1Body) {
    // y grows downward, so the nail descends until its clip reaches -160; with the weld gone it
    // climbs in every later frame.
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
    if (BodyData* data = DataOf(cage1Body)) {
      // The cage's object must let go of the body before it is destroyed, or it would keep a
      // dangling pointer.
      if (data->object)
        data->object->body = nullptr;
      if (data->clip)
        data->clip->GotoAndPlay("kill");
    }
    // The weld may still hold when the cage lands before the nail lets it go.
    if (cage1Joint) {
      // Box2D destroys a body's joints along with it, so cage1Joint would dangle if this were left
      // to DestroyBody.
      DestroyJoint(cage1Joint);
      cage1Joint = nullptr;
    }
    DestroyBody(cage1Body);
    cage1Body = nullptr;
  }
  for (b2Body* saw : {killer1Body, killer2Body}) {
    if (player && player->body && contactListener.Touch(player->body, saw))
      player->Kill();
    if (pink->body && contactListener.Touch(pink->body, saw))
      pink->Kill();
  }
  if (player && player->body && pink->body && contactListener.Touch(player->body, pink->body)) {
    // Once: not while the win waits, nor in the frame its timer has ended.
    if (status == LevelStatus::PLAY && !winTimer.Running())
      PlaySound(SoundID::FX_KISS);
    Win();
  }
  if (!pink->live)
    Lose();
}
