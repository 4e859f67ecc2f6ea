#pragma once
#include "display/Clip.h"
#include "engine/Geometry.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace artwork { class SymbolLibrary; }

namespace engine {

class LevelFile;
struct LevelObject;

/// The artwork of one level (`aLevel_N`), built from its map: one child per map object,
/// named after it, at its origin and rotation. A rectangle of a sized class (`aWater`,
/// `aHideLand`, `aTunnel` from the top-left corner; `aPlatform` centred) is that symbol drawn
/// to its size; a child whose class is another symbol of the library is that symbol; an
/// outline is drawn with its material look; a region rectangle is an invisible child with
/// the right bounds. Also answers a level's questions about its pieces' geometry.
class LevelSymbol : public display::Clip {
public:
  /// `library` may be none: every child is then drawn from its outline.
  LevelSymbol(std::shared_ptr<const LevelFile> file, const artwork::SymbolLibrary* library);

  /// The symbol of level `number` from its map (cached) and the game's symbols.
  /// Throws LevelError naming the file.
  static std::shared_ptr<LevelSymbol> Load(int number, const artwork::SymbolLibrary* library);

  /// Kind-0 geometry of piece `name`: its convex pieces in its own frame (for a centred
  /// sized piece, about its centre). Throws LevelError for an unknown name or a piece
  /// without an outline.
  PolygonList Outline(std::string_view name) const;
  /// Kind-1 geometry of an ellipse piece: its width as diameter, centred on its origin.
  Circle CircleOf(std::string_view name) const;
  const LevelFile& File() const { return *file; }

private:
  std::shared_ptr<const LevelFile> file;
  // Own-frame shift of the outlines of centred sized pieces.
  std::map<std::string, display::Point, std::less<>> offsets;
};

/// Registers `aLevel_1` .. `aLevel_20` in `library`, each loading its map on use.
void RegisterLevelSymbols(artwork::SymbolLibrary& library);

} // namespace engine
