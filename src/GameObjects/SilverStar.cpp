#include "GameObjects/SilverStar.h"

#include "GameObjects/ScoreAndSound.h"
#include "shell/SoundID.h"

SilverStar::SilverStar(Level& level, display::ClipPtr clip) : Star(level, std::move(clip)) { endFrame = END_FRAME; }

void SilverStar::Update()
{
  Star::Update();
  if (takenNow) {
    objects::ChangeScore(POINTS);
    objects::PlaySound(SoundID::FX_SILVER_STAR);
    takenNow = false;
  }
}
