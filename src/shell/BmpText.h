#pragma once
#include "display/Bitmap.h"
#include "display/Container.h"
#include "display/TextField.h"

#include <memory>
#include <string>
#include <string_view>

/// A text label drawn as one smoothed bitmap of its text field `txt`, with a 10 px transparent
/// margin all round. The bitmap is made at the label's real pixel scale (so it stays sharp in
/// a large window), again whenever the text is set or the label joins a stage, and is released
/// when the label leaves the stage. Coordinates are the label's own design pixels.
class BmpText : public display::Container {
public:
  static constexpr double MARGIN = 10;

  /// `txt` becomes the label's text field; the label takes over its place (position,
  /// rotation, scale, alpha, visibility and name) and `txt` sits at the label's origin.
  explicit BmpText(display::TextFieldPtr txt);
  /// Puts a BmpText in place of the text field child `name` of `parent` (same depth), or
  /// returns null when `parent` has no such text field.
  static std::shared_ptr<BmpText> Replace(display::Container& parent, std::string_view name);

  const std::string& Text() const { return txt->Text(); }
  void SetText(std::string value);

  display::TextField& Field() const { return *txt; }
  /// The current bitmap, or null (empty text, or released off the stage).
  const display::BitmapPtr& GetBitmap() const { return bitmap; }

  void OnAddedToStage() override;
  void OnRemovedFromStage() override;

private:
  void Release();
  void Rasterise();

  display::TextFieldPtr txt;
  display::BitmapPtr bitmap;
  double rasterScale = 0;          // pixel scale of `bitmap`
  display::ListenerId frameListener = 0;
  display::Stage* listeningStage = nullptr;
};
