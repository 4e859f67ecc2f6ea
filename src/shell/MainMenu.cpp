#include "shell/MainMenu.h"

#include "artwork/MainMenuArt.h"
#include "artwork/MenuButton.h"
#include "artwork/SymbolLibrary.h"
#include "services/helper/TovikAD.h"
#include "shell/AdHelper.h"
#include "shell/LevelSelector.h"
#include "shell/Program.h"
#include "shell/Quillet.h"
#include "shell/ScreenSound.h"
#include "Types/SoundID.h"
#include "sound/SoundManager.h"

MainMenu::MainMenu() : display::Clip(INTRO_END)
{
  artwork::BuildMainMenu(*this);
  m = &artwork::RequireChild<display::Clip>(*this, "m", "aMainMenu");
  sound = &artwork::RequireChild<display::Clip>(*m, "sound", "m");
  // The switch shows the sound state from the start, though it works only from frame 52.
  ShowSound(1, 4);
  AddFrameScript(INTRO_END, [this] { Stop(); });
  m->AddFrameScript(PANEL_IN, [this] { PanelIn(); });
}

void MainMenu::PanelIn()
{
  m->Stop();
  ScreenSound::Play(SoundID::LOOP_COMICS_START);

  // The panel holds its last frame, so this runs once; the buttons are dead until now.
  artwork::RequireChild<artwork::MenuButton>(*m, "start", "m").Wire([] {
    Program::ROOT->showScreen<LevelSelector>();
    ScreenSound::Play(SoundID::FX_CLICK);
  });
  artwork::RequireChild<artwork::MenuButton>(*m, "more", "m").Wire([] {
    ScreenSound::Play(SoundID::FX_CLICK);
    services::TovikAD::ShowMoreApps();
  });
  artwork::RequireChild<artwork::MenuButton>(*m, "info", "m").Wire([] {
    ScreenSound::Play(SoundID::FX_CLICK);
    AdHelper::rateApp();
  });
  WireSound();
}

void MainMenu::ShowSound(int onFrame, int offFrame)
{
  sound->GotoAndStop(ScreenSound::On() ? onFrame : offFrame);
}

void MainMenu::WireSound()
{
  using display::EventType;
  sound->mouseChildren = false;
  ShowSound(1, 4);
  sound->On(EventType::PointerOver, [this](const display::Event&) { ShowSound(2, 5); });
  sound->On(EventType::PointerOut, [this](const display::Event&) { ShowSound(1, 4); });
  sound->On(EventType::PointerDown, [this](const display::Event&) { ShowSound(3, 6); });
  sound->On(EventType::Click, [this](const display::Event&) {
    if (!Program::SOUND)
      return;
    Program::SOUND->SetON(!Program::SOUND->ON());
    if (Program::SOUND->ON()) {
      sound->GotoAndStop(2);
      // Switching forgets the music, so the menu's own comes back from its start.
      ScreenSound::Play(SoundID::LOOP_COMICS_START);
      ScreenSound::Play(SoundID::FX_CLICK);
    } else {
      sound->GotoAndStop(5);
    }
  });
}
