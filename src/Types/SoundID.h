/*
 * Holds the sound names as compile-time C strings, with a list to walk through them and a test
 * that sorts them into music and effects. The text does double duty as asset name and as category,
 * so renaming one can change both. Because the constants are plain pointers, == between two of
 * them compares addresses; compare the text instead, for example through std::string_view.
 */
#pragma once
#include <string_view>
#include <vector>

/// The sound identifiers. Each text is also the file name (without extension) of its asset;
/// a name that contains "Loop" is music, every other name is an effect.
class SoundID {
public:
  static constexpr const char* FX_321 = "Fx321";
  static constexpr const char* FX_GO = "FxGo";
  static constexpr const char* FX_CLICK = "FxClick";
  static constexpr const char* FX_PAUSE = "FxPause";
  // The capital P inside the text matters wherever file names are case-sensitive; the constant's
  // own spelling does not show it.
  static constexpr const char* FX_UNPAUSE = "FxUnPause";
  static constexpr const char* FX_PLAYER_JUMP = "FxPlayerJump";
  static constexpr const char* FX_PLAYER_DIE = "FxPlayerDie";
  static constexpr const char* FX_PLAYER_FALL = "FxPlayerFall";
  static constexpr const char* FX_CHECKPOINT = "FxCheckPoint";
  static constexpr const char* FX_SILVER_STAR = "FxSilverStar";
  static constexpr const char* FX_GOLD_STAR = "FxGoldStar";
  static constexpr const char* FX_FLAG = "FxFlag";
  static constexpr const char* FX_HIDE_LAND = "FxHideLand";
  static constexpr const char* FX_WATERIN = "FxWaterIn";
  static constexpr const char* FX_ANGULAR_JUMPER = "FxAngularJumper";
  static constexpr const char* FX_LINEAR_JUMPER = "FxLinearJumper";
  static constexpr const char* FX_LEVER = "FxLever";
  static constexpr const char* FX_PRESSER1 = "FxPresser1";
  static constexpr const char* FX_PRESSER2 = "FxPresser2";
  static constexpr const char* FX_HEL_OPEN = "FxHelOpen";
  static constexpr const char* FX_HEL_CLOSE = "FxHelClose";
  static constexpr const char* FX_HEL_WORK = "FxHelWork";
  static constexpr const char* FX_HEL_DIE = "FxHelDie";
  static constexpr const char* FX_CRACK = "FxCrack";
  static constexpr const char* FX_WATER_FLOW = "FxWaterFlow";
  static constexpr const char* FX_SPHINX = "FxSphinx";
  // This text is also the beginning of "FxPresser1" and "FxPresser2", so a lookup has to match
  // whole names, not prefixes.
  static constexpr const char* FX_PRESS = "FxPress";
  static constexpr const char* FX_BUSEK = "FxBusek";
  static constexpr const char* FX_DIS_PLAT = "FxDisPlat";
  static constexpr const char* FX_CRASH = "FxCrash";
  static constexpr const char* FX_FIRE_FLAG = "FxFireFlag";
  static constexpr const char* FX_KICK1 = "FxKick1";
  static constexpr const char* FX_KICK2 = "FxKick2";
  static constexpr const char* FX_KICK3 = "FxKick3";
  static constexpr const char* FX_HELP_END = "FxHelpEnd";
  static constexpr const char* FX_KISS = "FxKiss";
  // From here on the texts contain "Loop", which is what makes IsMusic return true for them; an
  // effect's name must not contain it.
  static constexpr const char* LOOP_COMICS_START = "LoopComicsStart";
  static constexpr const char* LOOP_GAME = "LoopGame";
  static constexpr const char* LOOP_BATTLE = "LoopBattle";
  static constexpr const char* LOOP_HELP = "LoopHelp";
  static constexpr const char* LOOP_COMICS_END = "LoopComicsEnd";
  static constexpr const char* LOOP_INTRO = "LoopIntro";

  /// Every identifier above, effects first, in table order.
  static const std::vector<const char*>& All();
  /// True for music (the name contains "Loop").
  static bool IsMusic(std::string_view id);
};
