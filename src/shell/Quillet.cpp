#include "shell/Quillet.h"

#include "display/Stage.h"
#include "display/ViewArea.h"

#include "artwork/DialogArt.h"
#include "artwork/SymbolLibrary.h"
#include "platform/Scheduler.h"
#include <algorithm>
#include <cmath>

#include "platform/KeyCodes.h"
#include "play/Game.h"
#include "shell/AdHelper.h"
#include "shell/GameFinish.h"
#include "shell/KeyScreen.h"
#include "shell/LevelSelector.h"
#include "platform/Log.h"
#include "shell/MenuFocus.h"
#include "shell/PlayScreenKeys.h"
#include "shell/Bridge.h"
#include "shell/MainMenu.h"
#include "shell/Program.h"
#include "shell/ScreenFlow.h"

Quillet::Quillet(double screenWidth, double screenHeight)
{
  FitTo(screenWidth, screenHeight);
  viewWatch = display::ViewArea::Watch([this](const display::Rect& area) { PlaceNotice(area); });
}

// Defined here because the header only forward-declares the types behind its unique_ptr members,
// and deleting them needs the full types.
Quillet::~Quillet() = default;

void Quillet::FitTo(double screenWidth, double screenHeight)
{
  screenW = screenWidth;
  screenH = screenHeight;
  scaleX = screenWidth / Program::WIDTH;
  scaleY = screenHeight / Program::HEIGHT;
  x = 0;
  y = 0;
  const bool uneven = std::abs(scaleX - scaleY) > 1e-6 * std::max(scaleX, scaleY);
  if (!keepShape || !uneven || screenWidth <= 0 || screenHeight <= 0) {
    display::ViewArea::Set(display::ViewArea::Design());
    return;
  }
  // The design area at its own shape in the middle; the window shows more of the plane
  // around it, which backdrops, veils and the level view fill.
  const double s = std::min(scaleX, scaleY);
  scaleX = scaleY = s;
  // On whole pixels: pieces then land on the pixel grid as they do in a window of its shape.
  x = std::floor((screenWidth - Program::WIDTH * s) / 2);
  y = std::floor((screenHeight - Program::HEIGHT * s) / 2);
  display::ViewArea::Set({-x / s, -y / s, screenWidth / s, screenHeight / s});
}

void Quillet::OnAddedToStage()
{
  // A fit made without a stage returns before placing the backdrop, so it is repeated here with
  // the stored size.
  if (screenW > 0)
    FitTo(screenW, screenH);
}

void Quillet::ShowStartUp()
{
  try {
    // A container of its own lets the spinner join above the backdrop later and both leave in one
    // removal.
    auto boot = std::make_shared<display::Container>();
    boot->name = "startUp";
    boot->AddChild(artwork::SymbolLibrary::Game().Create("aBackground_1"));
    startUp = boot;
    AddChildAt(startUp, 0);
  } catch (const std::exception&) {
    return;
  }
  spinnerTimer = std::make_unique<platform::Timer>(SPINNER_DELAY, [this] {
    if (!startUp)
      return;
    auto spinner = artwork::MakeSpinner();
    spinner->x = Program::WIDTH - 34;
    spinner->y = Program::HEIGHT - 34;
    static_cast<display::Container&>(*startUp).AddChild(spinner);
  });
  spinnerTimer->Start();
}

void Quillet::run()
{
  if (spinnerTimer)
    spinnerTimer->Stop();
  if (startUp && startUp->Parent() == this)
    RemoveChild(startUp.get());
  startUp.reset();
  Bridge::Fill();
  // The touch arrows lie above every screen, on the stage itself.
  display::Container* surface = GetStage() ? static_cast<display::Container*>(GetStage()) : this;
  program = std::make_unique<Program>(this, surface);
  ScreenFlow::Install();
  showScreen<MainMenu>();
  for (const std::string& text : program->Notices())
    ShowNotice(text);
  AdHelper::init();
}

int Quillet::ScreenDepth() const
{
  return NumChildren() - static_cast<int>(dialogs.size()) - (notice && notice->Parent() == this ? 1 : 0);
}

void Quillet::ShowNotice(const std::string& text)
{
  if (text.empty() || text == lastNotice)
    return;
  lastNotice = text;
  notices.push_back(text);
  if (!notice)
    NextNotice();
}

void Quillet::NextNotice()
{
  if (notice && notice->Parent() == this) {
    // Often from inside its own click: free it after the frame.
    retired.push_back(notice);
    RemoveChild(notice.get());
  }
  notice.reset();
  noticeTimer.reset();
  if (notices.empty())
    return;
  const std::string text = notices.front();
  notices.erase(notices.begin());
  platform::Log::Format("notice", "%s", text.c_str());
  notice = artwork::MakeNotice(text, 480);
  notice->On(display::EventType::Click, [this](const display::Event&) { NextNotice(); });
  PlaceNotice(display::ViewArea::Current());
  AddChildAt(notice, NumChildren() - static_cast<int>(dialogs.size()));
  noticeTimer = std::make_unique<platform::Timer>(NOTICE_MS, [this] { NextNotice(); });
  noticeTimer->Start();
}

void Quillet::PlaceNotice(const display::Rect& area)
{
  if (!notice)
    return;
  // Below the heads-up display's row of buttons, in the middle of the window.
  notice->x = area.x + area.width / 2;
  notice->y = area.y + 50;
}

std::string Quillet::ScreenName() const
{
  display::DisplayObject* screen = current.get();
  if (dynamic_cast<MainMenu*>(screen))
    return "main menu";
  if (dynamic_cast<LevelSelector*>(screen))
    return "level selector";
  if (dynamic_cast<Game*>(screen))
    return "play, level " + std::to_string(Game::startLevel);
  if (dynamic_cast<GameFinish*>(screen))
    return "finale";
  return screen && !screen->name.empty() ? screen->name : "a screen";
}

void Quillet::showScreen(const std::function<display::DisplayPtr()>& make)
{
  playKeys.reset();
  if (current) {
    RemoveChild(current.get());
    retired.push_back(std::move(current));
  }
  current = make();
  platform::Log::Format("screen", "%s", ScreenName().c_str());
  // Dialogs and the notice stay above whatever screen comes.
  AddChildAt(current, ScreenDepth());
  if (auto* game = dynamic_cast<Game*>(current.get()))
    playKeys = std::make_unique<PlayScreenKeys>(*game);
}

void Quillet::ShowDialog(const std::string& title, const std::string& message, std::vector<Dialog::Button> buttons)
{
  // The title may carry the server's version text: one line in the log, whatever it holds.
  std::string logged = title;
  // The cast keeps UTF-8 bytes of 0x80 and above from comparing as negative and being blanked as
  // control characters.
  std::replace_if(logged.begin(), logged.end(), [](char c) { return static_cast<unsigned char>(c) < 0x20; }, ' ');
  platform::Log::Format("dialog", "%s", logged.c_str());
  ShowModal(std::make_shared<Dialog>(title, message, std::move(buttons)));
}

void Quillet::ShowModal(std::shared_ptr<Modal> dialog)
{
  // The focus below must be asked before the push, since afterwards ActiveFocus would return the
  // new dialog's own. A ring showing there means the player is using keys, so the new dialog shows
  // its ring too.
  bool byKey = inKey;
  if (MenuFocus* below = ActiveFocus()) {
    byKey = byKey || below->RingShown();
    below->PointerMoved();
  }
  dialog->onClose = [this](Modal& m) { CloseModal(m); };
  dialogs.push_back(dialog);
  AddChild(dialog);
  if (byKey)
    dialog->Focus().Reveal();
}

void Quillet::CloseModal(Modal& dialog)
{
  for (auto it = dialogs.begin(); it != dialogs.end(); ++it) {
    if (it->get() == &dialog) {
      // The dialog is closing from inside its own button handler: free it after the frame.
      retired.push_back(*it);
      RemoveChild(it->get());
      dialogs.erase(it);
      return;
    }
  }
}

namespace {

// The play screen's keys go through its adapter; another screen takes part only if it implements
// KeyScreen, and otherwise the result is null.
KeyScreen* KeysOf(display::DisplayObject* screen, PlayScreenKeys* play)
{
  if (play)
    return play;
  return dynamic_cast<KeyScreen*>(screen);
}

} // namespace

MenuFocus* Quillet::ActiveFocus() const
{
  if (!dialogs.empty())
    return &dialogs.back()->Focus();
  KeyScreen* keys = KeysOf(current.get(), playKeys.get());
  return keys ? keys->Focus() : nullptr;
}

bool Quillet::HandleKey(int keyCode, bool confirm)
{
  struct InKey {
    bool& flag;
    explicit InKey(bool& f) : flag(f) { flag = true; }
    ~InKey() { flag = false; }
  } during(inKey);
  if (!dialogs.empty()) {
    // A dialog is modal: every key is its own.
    std::shared_ptr<Modal> top = dialogs.back();
    top->HandleKey(keyCode, confirm);
    return true;
  }
  KeyScreen* keys = KeysOf(current.get(), playKeys.get());
  if (!keys)
    return false;
  keys->KeyArrives();
  // The screen may have opened a dialog on coming in.
  if (!dialogs.empty()) {
    std::shared_ptr<Modal> top = dialogs.back();
    top->HandleKey(keyCode, confirm);
    return true;
  }
  if (keyCode == platform::KEY_ESCAPE) {
    keys->Back();
    return true;
  }
  if (keys->Key(keyCode))
    return true;
  MenuFocus* focus = keys->Focus();
  return focus && focus->HandleKey(keyCode, confirm);
}

void Quillet::PointerMoved()
{
  for (auto& d : dialogs)
    d->PointerMoved();
  if (MenuFocus* focus = ActiveFocus())
    focus->PointerMoved();
}

void Quillet::RefreshFocus()
{
  if (MenuFocus* focus = ActiveFocus())
    focus->Refresh();
}
