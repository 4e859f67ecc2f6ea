#pragma once
#include "artwork/SymbolLibrary.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace artwork {

/// What `--render symbol:NAME[@FRAME]` names.
struct SymbolPick {
  std::string name;
  std::string frame; ///< a frame number, a frame label, or empty for the first frame
};

/// Parses "symbol:NAME[@FRAME]" (the "symbol:" prefix optional); throws std::runtime_error
/// on an empty name.
SymbolPick ParseSymbolPick(std::string_view text);

/// How a symbol is put on the picture.
struct SymbolRenderOptions {
  int width = 630;  ///< output pixels
  int height = 420;
  /// Fit the symbol's own bounds instead of the 630 × 420 design area (pieces smaller than half
  /// the design area each way are always fitted, with a margin).
  bool fitContent = false;
  std::uint32_t background = 0x000000;
  double backgroundAlpha = 0; ///< transparent by default
};

/// Builds symbol `name` on a stage of the output size, the 630 × 420 design area scaled to fit
/// and centred, runs one frame, then plays on to frame number N (stopping there) or goes to a
/// frame label (empty keeps frame 1), and
/// writes the picture as PNG with Cairo alone (no display needed). Throws std::runtime_error
/// with a clear message for an unknown symbol, an unknown frame or a failed write. Symbols
/// whose frame scripts start timers need a main platform::Scheduler installed.
void RenderSymbolToPng(const SymbolLibrary& library, const std::string& name, const std::string& frame,
                       const std::string& path, const SymbolRenderOptions& options = {});

/// The same picture as vectors, written with Cairo's SVG surface (filters become embedded
/// images); options.width × height is the SVG's size in points.
void RenderSymbolToSvg(const SymbolLibrary& library, const std::string& name, const std::string& frame,
                       const std::string& path, const SymbolRenderOptions& options = {});

} // namespace artwork
