/*
 * Lists the sound identifiers and tells music from effects by name alone.
 */
#include "Types/SoundID.h"

const std::vector<const char*>& SoundID::All()
{
  // Built once, on the first call, and filled by hand: a new identifier has to be added here too.
  static const std::vector<const char*> all = {
    FX_321, FX_GO, FX_CLICK, FX_PAUSE, FX_UNPAUSE, FX_PLAYER_JUMP, FX_PLAYER_DIE,
    FX_PLAYER_FALL, FX_CHECKPOINT, FX_SILVER_STAR, FX_GOLD_STAR, FX_FLAG, FX_HIDE_LAND,
    FX_WATERIN, FX_ANGULAR_JUMPER, FX_LINEAR_JUMPER, FX_LEVER, FX_PRESSER1, FX_PRESSER2,
    FX_HEL_OPEN, FX_HEL_CLOSE, FX_HEL_WORK, FX_HEL_DIE, FX_CRACK, FX_WATER_FLOW, FX_SPHINX,
    FX_PRESS, FX_BUSEK, FX_DIS_PLAT, FX_CRASH, FX_FIRE_FLAG, FX_KICK1, FX_KICK2, FX_KICK3,
    FX_HELP_END, FX_KISS, LOOP_COMICS_START, LOOP_GAME, LOOP_BATTLE, LOOP_HELP,
    LOOP_COMICS_END, LOOP_INTRO,
  };
  return all;
}

// Case-sensitive and matched anywhere in the text: "LoopGame" is music, "FxGo" is not.
bool SoundID::IsMusic(std::string_view id) { return id.find("Loop") != std::string_view::npos; }
