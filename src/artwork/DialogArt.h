#pragma once
#include "display/Clip.h"
#include "display/Container.h"
#include "display/Geometry.h"
#include "display/Shape.h"

#include <memory>
#include <string>

namespace artwork {

/// The focus ring: a glowing yellow rounded frame, redrawn around a button's box.
std::shared_ptr<display::Shape> MakeFocusRing();
/// Draws `ring` around `box` (in the ring's parent space).
void DrawFocusRing(display::Shape& ring, const display::Rect& box);

/// A pill-shaped push button (a MenuButton: frames up, over, down) with a text label,
/// `width` wide and 36 high, centred on its origin. A disabled one is drawn faded.
display::ClipPtr MakeDialogButton(const std::string& label, double width, std::uint32_t colour, bool enabled);

/// The modal dialog's picture in design pixels: a dim veil over the whole view area that
/// swallows the pointer, and a glossy panel `width` × `height` centred on (315, 210) with its
/// title and its wrapped message. Buttons are added by the caller along the panel's foot.
display::ContainerPtr MakeDialogPanel(const std::string& title, const std::string& message, double width,
                                      double height);

/// The round options button with a cog (a MenuButton: up, over, down), 32 px across, centred.
display::ClipPtr MakeGearButton();

/// The moment of a won level: a glossy ribbon across the middle of the view with "Level N
/// complete!", the stars taken of the level's stars, and the series' points. Design pixels,
/// 630×420; it grows in over its first frames (a Clip of 8 frames that stops on the last).
display::ClipPtr MakeWinBanner(int level, int starsTaken, int starsTotal, int score);
/// Writes the count and the points into a banner MakeWinBanner made (stars and points still
/// come during the win delay).
void SetWinBannerCount(display::Clip& banner, int starsTaken, int starsTotal, int score);

/// A short notice to the player (progress that is not kept, a save set aside): a dark rounded
/// band up to `maxWidth` wide holding the text (on up to two lines) and a small close cross at
/// its right end, centred on its origin at the band's top. Design pixels; the whole band takes
/// the pointer.
display::ContainerPtr MakeNotice(const std::string& text, double maxWidth);

/// A turning ring of dots: the sign that the game is still getting ready.
display::ClipPtr MakeSpinner();

} // namespace artwork
