/*
 * Holds the attempt still for a countdown, then runs the race: the killer ends the player on
 * touch, bursts once the win timer runs, and burns the flag if its clip reaches it first. The
 * static count of attempts picks the long or the short hold and lasts until ClearSeriesFlags.
 */
#include "Levels/Level_19.h"

#include "GameObjects/Exit.h"
#include "GameObjects/Player.h"
#include "Levels/LevelArt.h"
#include "Types/SoundID.h"
#include "Types/ViewSize.h"
#include "artwork/CountdownArt.h"

int Level_19::launched = 0;

Level_19::Level_19() : Level(NUMBER, LevelArt::Create(NUMBER)) {}

Level_19::~Level_19() = default;

void Level_19::ClearSeriesFlags()
{
  launched = 0;
}

void Level_19::init()
{
  Level::init();
  ++launched;
  killer1Body = BodyNamed("killer1");

  // The countdown stands in the middle of the view the attempt starts with.
  const display::ClipPtr go = Piece("go");
  go->x = -graphic->x + VIEW_WIDTH / 2.0;
  go->y = -graphic->y + VIEW_HEIGHT / 2.0;
  // The clip's script may outlast the level, so the token is tested before the level is used.
  artwork::AddCountdownScripts(*go, [this, token = std::weak_ptr<bool>(alive)](bool goPart) {
    if (!token.expired())
      PlaySound(goPart ? SoundID::FX_GO : SoundID::FX_321);
  });
  goTimer.SetDelay(launched == 1 ? FIRST_HOLD_MS : LATER_HOLD_MS);
  if (launched != 1)
    go->GotoAndPlay("go");
  goTimer.Start();
}

void Level_19::Update()
{
  // Only the base update waits; the checks below run even during the countdown.
  if (!goTimer.Running())
    Level::Update();

  if (killer1Body && player && player->body && contactListener.Touch(player->body, killer1Body))
    player->Kill();

  if (winTimer.Running() && killer1Body) {
    DestroyBody(killer1Body);
    killer1Body = nullptr;
    Piece("killer1")->GotoAndPlay("kill");
    PlaySound(SoundID::FX_CRASH);
  }

  const display::ClipPtr killer = Piece("killer1");
  auto* exit = dynamic_cast<Exit*>(exitObject);
  if (exit && exit->clip && killer->HitTestObject(*exit->clip)) {
    if (exit->work) {
      // The flames play once; the charred pole stays.
      exit->clip->GotoAndPlay("burn");
      PlaySound(SoundID::FX_FIRE_FLAG);
    }
    // With work off, later frames of overlap replay neither the flames nor the sound.
    exit->work = false;
  }
}
