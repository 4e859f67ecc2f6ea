/*
 * Sets the ball's Up flag every frame, so it keeps jumping, and removes a fading ledge the first
 * time the ball touches it.
 */
#include "Levels/Level_16.h"

#include "GameObjects/Player.h"
#include "Levels/LevelArt.h"
#include "Types/SoundID.h"

#include <string>

Level_16::Level_16() : Level(NUMBER, LevelArt::Create(NUMBER)) {}

void Level_16::init()
{
  Level::init();
  dises.clear();
  for (int n = 1; b2Body* body = BodyNamed("dis" + std::to_string(n)); ++n)
    dises.push_back(body);
}

void Level_16::Update()
{
  Level::Update();
  if (player)
    player->Up = true;
  for (std::size_t i = 0; i < dises.size(); ++i) {
    b2Body* body = dises[i];
    if (!body || !player || !player->body || !contactListener.Touch(player->body, body))
      continue;
    Piece("dis" + std::to_string(i + 1))->GotoAndPlay("kill");
    DestroyBody(body);
    // The slot is emptied, not erased, so index i still matches ledge i + 1.
    dises[i] = nullptr;
    PlaySound(SoundID::FX_DIS_PLAT);
  }
}
