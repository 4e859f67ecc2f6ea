#include "shell/MainMenu.h"

#include "artwork/DialogArt.h"
#include "artwork/MainMenuArt.h"
#include "platform/KeyCodes.h"
#include "shell/OptionsOverlay.h"
#include "artwork/MenuButton.h"
#include "artwork/SymbolLibrary.h"
#include "display/ViewArea.h"
#include "services/Tovik.h"
#include "services/helper/TovikAD.h"
#include "shell/AdHelper.h"
#include "shell/LevelSelector.h"
#include "shell/Program.h"
#include "shell/Quillet.h"
#include "shell/ScreenSound.h"
#include "Types/SoundID.h"
#include "sound/SoundManager.h"

std::vector<std::string> MainMenu::RowButtons()
{
  std::vector<std::string> row;
  if (services::TovikAD::CanShowMoreApps())
    row.push_back("more");
  if (AdHelper::CanRate())
    row.push_back("info");
  row.push_back("sound");
  // Phones leave by their own means; a desktop game has a way out of its own.
  if (!services::Tovik::isSupported())
    row.push_back("quit");
  return row;
}

MainMenu::MainMenu() : display::Clip(INTRO_END)
{
  artwork::BuildMainMenu(*this, RowButtons());
  m = &artwork::RequireChild<display::Clip>(*this, "m", "aMainMenu");
  // The options live in the top left corner, away from the story's art.
  auto cog = artwork::MakeGearButton();
  gear = cog.get();
  AddChild(cog);
  auto place = [this](const display::Rect& area) {
    gear->x = area.x + 26;
    gear->y = area.y + 26;
  };
  place(display::ViewArea::Current());
  viewWatch = display::ViewArea::Watch(place);
  sound = &artwork::RequireChild<display::Clip>(*m, "sound", "m");
  // The switch shows the sound state from the start, though it works only from frame 52.
  ShowSound(1, 4);
  AddFrameScript(INTRO_END, [this] { Stop(); });
  m->AddFrameScript(PANEL_IN, [this] { PanelIn(); });
}

void MainMenu::KeyArrives()
{
  if (m->CurrentFrame() >= PANEL_IN)
    return;
  GotoAndStop(INTRO_END);
  m->GotoAndStop(PANEL_IN);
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
  artwork::RequireChild<artwork::MenuButton>(*m, "quit", "m").Wire([] {
    ScreenSound::Play(SoundID::FX_CLICK);
    if (const auto& quit = services::Tovik::GetDevice().quit)
      quit();
  });
  WireSound();
  focus.Add(artwork::RequireChild<display::Clip>(*m, "start", "m"));
  // A hidden button takes no pointer and no focus.
  for (const char* name : {"more", "info", "sound", "quit"}) {
    auto& button = artwork::RequireChild<display::Clip>(*m, name, "m");
    button.mouseEnabled = button.visible;
    if (button.visible)
      focus.Add(button, {}, {}, m->ChildByName(std::string(name) + "Label"));
  }
  if (auto* cog = dynamic_cast<artwork::MenuButton*>(gear)) {
    cog->Wire([this] { OpenOptions(); });
    focus.Add(*cog);
  }
}

bool MainMenu::Key(int keyCode)
{
  if (keyCode != platform::KEY_O || !m || m->CurrentFrame() < PANEL_IN)
    return false;
  OpenOptions();
  return true;
}

void MainMenu::OpenOptions()
{
  ScreenSound::Play(SoundID::FX_CLICK);
  Program::ROOT->ShowModal(std::make_shared<OptionsOverlay>());
}

void MainMenu::Back() { services::Tovik::AskToQuit(); }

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
