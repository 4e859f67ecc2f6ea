/*
 * Gives the pause overlay's buttons and the sound switch to the keyboard while the overlay is
 * visible, and no focus otherwise. The buttons are looked up by name once, in the constructor;
 * Focus notices a new pause by comparing the overlay with what it saw on its previous call.
 */
#include "shell/PlayScreenKeys.h"

#include "display/Container.h"
#include "play/Game.h"

PlayScreenKeys::PlayScreenKeys(Game& game) : game(game), focus(game)
{
  if (!game.hud)
    return;
  auto* overlay = game.hud->ChildByName("pauseShow");
  auto add = [&](display::DisplayObject* from, const char* name) {
    auto* c = from ? from->AsContainer() : nullptr;
    // A name that isn't found adds nothing and the later buttons move up one place, so resume has
    // to be added first to be item 0, where Focus starts.
    if (auto* target = c ? c->ChildByName(name) : nullptr)
      focus.Add(*target, {}, [target] { return target->mouseEnabled; });
  };
  add(overlay, "resumeButton");
  add(overlay, "restartButton");
  add(overlay, "optionsButton");
  add(overlay, "levelsButton");
  add(overlay, "moreGames");
  add(game.hud.get(), "soundButton");
}

bool PlayScreenKeys::OverlayShown() const
{
  const auto* overlay = game.hud ? game.hud->ChildByName("pauseShow") : nullptr;
  return overlay && overlay->visible;
}

MenuFocus* PlayScreenKeys::Focus()
{
  const bool shown = OverlayShown();
  // Each pause starts on resume.
  if (shown && !overlayWasShown)
    focus.Focus(0);
  overlayWasShown = shown;
  if (shown)
    return &focus;
  focus.PointerMoved();
  return nullptr;
}

void PlayScreenKeys::Back()
{
  focus.PointerMoved();
  game.Pause();
}
