/*
 * Builds the finale clip, wires its skip button and starts its music when frame 1 runs, and stops
 * on the last frame. The button and the Escape key share `Back`.
 */
#include "shell/GameFinish.h"

#include "artwork/GameFinishArt.h"
#include "artwork/MenuButton.h"
#include "artwork/SymbolLibrary.h"
#include "shell/MainMenu.h"
#include "shell/Program.h"
#include "shell/Quillet.h"
#include "shell/ScreenSound.h"
#include "Types/SoundID.h"

GameFinish::GameFinish() : display::Clip(LAST_FRAME)
{
  artwork::BuildGameFinish(*this);
  x = 290;
  y = 210;
  AddFrameScript(1, [this] { FirstFrame(); });
  AddFrameScript(LAST_FRAME, [this] { Stop(); });
}

void GameFinish::FirstFrame()
{
  // Keeps a second run of frame 1 from wiring the button again or restarting the music.
  if (wired)
    return;
  wired = true;
  auto& skip = artwork::RequireChild<artwork::MenuButton>(*this, "skip", "aGameFinish");
  skip.Wire([this] { Back(); });
  focus.Add(skip);
  ScreenSound::Play(SoundID::LOOP_COMICS_END);
}

void GameFinish::Back()
{
  Program::ROOT->showScreen<MainMenu>();
  ScreenSound::Play(SoundID::FX_CLICK);
}
