#include "play/Background.h"

#include "artwork/SymbolLibrary.h"

Background::Background(int id)
{
  const char* symbol = id == 19 ? "aBackground_3" : id == 10 ? "aBackground_2" : "aBackground_1";
  graphic = artwork::SymbolLibrary::Game().CreateAs<display::Clip>(symbol);
  still = id == 19;
  if (id != 3)
    front = graphic->ChildByName("frontMC");
  if (auto* sky = graphic->Child<display::Container>("sky"))
    sun = sky->ChildByName("sun");
}

void Background::Update(const display::DisplayObject* levelView)
{
  if (front && levelView && !still) {
    front->x = levelView->x / 2;
    front->y = levelView->y / 2;
  }
  if (sun) {
    sun->rotation += 0.5;
    if (sun->rotation > 180)
      sun->rotation -= 360;
  }
}
