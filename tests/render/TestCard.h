#pragma once
#include "display/DisplayObject.h"

namespace testcard {

/// A 630 × 420 picture with every drawing feature the renderer supports: palette swatches,
/// gradient fills, an even-odd hole, caps and joins, glows outside and inside, a
/// half-transparent group, and text; a change in how anything is drawn shows in it.
display::DisplayPtr MakeTestCard();

} // namespace testcard
