#include "GameObjects/GoldStar.h"

#include "GameObjects/ScoreAndSound.h"
#include "shell/SoundID.h"

GoldStar::GoldStar(Level& level, display::ClipPtr clip) : Star(level, std::move(clip)) { endFrame = END_FRAME; }

void GoldStar::Update()
{
  Star::Update();
  if (takenNow) {
    objects::ChangeScore(POINTS);
    objects::PlaySound(SoundID::FX_GOLD_STAR);
    takenNow = false;
  }
}
