/*
 * Keeps a text field as the source of a label and shows a bitmap of it instead. `Rasterise` always
 * starts from `Release`, which drops the old bitmap and shows the field again, then measures,
 * draws and hides the field. Setting text, joining a stage and a change of pixel scale all go
 * through it.
 */
#include "shell/BmpText.h"

#include "display/Stage.h"
#include "render/BitmapClip.h"
#include "render/Rasterizer.h"

#include <cmath>

BmpText::BmpText(display::TextFieldPtr field) : txt(std::move(field))
{
  // A null field becomes an empty one, so the other methods can use `txt` unchecked.
  if (!txt)
    txt = std::make_shared<display::TextField>();
  name = txt->name;
  x = txt->x;
  y = txt->y;
  rotation = txt->rotation;
  scaleX = txt->scaleX;
  scaleY = txt->scaleY;
  alpha = txt->alpha;
  visible = txt->visible;
  mouseEnabled = txt->mouseEnabled;
  // The field's placement has been copied to the label by now; resetting it below keeps it from
  // being applied twice.
  txt->RemoveFromParent();
  txt->name = "txt";
  txt->x = txt->y = txt->rotation = 0;
  txt->scaleX = txt->scaleY = txt->alpha = 1;
  txt->visible = true;
  AddChild(txt);
  Rasterise();
}

std::shared_ptr<BmpText> BmpText::Replace(display::Container& parent, std::string_view childName)
{
  auto field = std::dynamic_pointer_cast<display::TextField>(parent.SharedChildByName(childName));
  if (!field)
    return nullptr;
  // Read before the label is made, because its constructor takes the field out of `parent`.
  const int index = parent.ChildIndex(field.get());
  auto label = std::make_shared<BmpText>(field);
  parent.AddChildAt(label, index);
  return label;
}

void BmpText::SetText(std::string value)
{
  txt->SetText(std::move(value));
  Rasterise();
}

void BmpText::Release()
{
  if (bitmap) {
    RemoveChild(bitmap.get());
    bitmap.reset();
  }
  txt->visible = true;
}

void BmpText::Rasterise()
{
  Release();
  const display::Rect bounds = txt->GetBounds(this);
  if (bounds.width <= 0 || bounds.height <= 0)
    return;
  // Text bounds of 80 by 20 at (0, 0) give an area of 100 by 40 at (-10, -10); at scale 1.5 that
  // is 150 by 60 pixels.
  const display::Rect area{bounds.x - MARGIN, bounds.y - MARGIN, bounds.width + 2 * MARGIN,
                           bounds.height + 2 * MARGIN};
  const double scale = render::BitmapClip::ScaleFor(*this);
  const int pw = std::max(1, static_cast<int>(std::ceil(area.width * scale)));
  const int ph = std::max(1, static_cast<int>(std::ceil(area.height * scale)));
  auto data = render::Rasterizer::RasterizeRect(*this, area, scale, pw, ph);
  rasterScale = scale;
  // Hidden only after drawing, since the rasterizer draws this label with the field in it.
  txt->visible = false;
  bitmap = std::make_shared<display::Bitmap>(data, true);
  bitmap->name = "bitmap";
  bitmap->x = area.x;
  bitmap->y = area.y;
  bitmap->mouseEnabled = false;
  AddChild(bitmap);
}

void BmpText::OnAddedToStage()
{
  Rasterise();
  // A resized window changes the label's pixel scale: draw it again then, so it stays sharp.
  listeningStage = GetStage();
  // The callback holds `this`, so `OnRemovedFromStage` has to unhook it. The small tolerance keeps
  // rounding noise from causing a redraw every frame.
  frameListener = listeningStage->OnEnterFrame([this] {
    if (bitmap && std::abs(render::BitmapClip::ScaleFor(*this) - rasterScale) > 1e-9)
      Rasterise();
  });
}

void BmpText::OnRemovedFromStage()
{
  if (listeningStage)
    listeningStage->OffEnterFrame(frameListener);
  listeningStage = nullptr;
  Release();
}
