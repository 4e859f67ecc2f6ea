#include "Levels/Level_14.h"

#include "GameObjects/Player.h"
#include "Levels/LevelArt.h"
#include "Types/SoundID.h"
#include "sound/SoundChannel.h"

Level_14::Level_14() : Level(NUMBER, LevelArt::Create(NUMBER)) {}

void Level_14::init()
{
  Level::init();
  svinBody = BodyNamed("svin");
}

void Level_14::Update()
{
  Level::Update();
  if (busekChannel && !busekChannel->Playing())
    busekChannel.reset();
  // One grunt at a time: a touch while he grunts is not heard again.
  if (!busekChannel && player && player->body && svinBody && contactListener.Touch(player->body, svinBody))
    busekChannel = PlaySound(SoundID::FX_BUSEK);
}
