/*
 * Looks up the paw and the beard by name in init(), then lets the player's first touch of the
 * beard set a flag that drives both from Update().
 */
#include "Levels/Level_10.h"

#include "GameObjects/Platform.h"
#include "GameObjects/Player.h"
#include "Levels/LevelArt.h"
#include "Types/SoundID.h"

Level_10::Level_10() : Level(NUMBER, LevelArt::Create(NUMBER)) {}

void Level_10::init()
{
  Level::init();
  hand1Object = ObjectNamed<Platform>("hand1");
  beard1Body = BodyNamed("beard1");
}

void Level_10::Update()
{
  Level::Update();
  if (!beard1Body || !hand1Object)
    return;
  if (player && player->body && contactListener.Touch(player->body, beard1Body)) {
    if (!beard1Touched)
      PlaySound(SoundID::FX_SPHINX);
    // Never cleared here, so the sound plays once per level object and the paw stays switched on.
    beard1Touched = true;
  }
  const display::ClipPtr beard = Piece("beard1");
  if (beard1Touched && beard && beard->rotation < BEARD_STOP)
    beard1Body->SetAngularVelocity(static_cast<float>(BEARD_SPEED));
  else
    beard1Body->SetAngularVelocity(0);
  hand1Object->state = beard1Touched;
}
