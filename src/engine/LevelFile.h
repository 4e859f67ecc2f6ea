#pragma once
#include "engine/Geometry.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// One custom property of a map object, as Tiled writes it.
struct LevelProperty {
  std::string type; ///< "string", "int", "float", "bool", "color", "file", "object"
  std::string text; ///< the value as text (colours as written, "#AARRGGBB")
  double number = 0; ///< int, float, object id; bool as 0 or 1
};

/// One object of a level map: one artwork child of the level symbol. Pixels, y down;
/// `rotation` in degrees clockwise about the origin.
struct LevelObject {
  enum class Shape { Point, Rectangle, Ellipse, Polygon };
  /// Tiled's id, unique in its map: what object-reference properties hold.
  int id = 0;
  /// Index of its object layer in LevelFile::layers.
  int layer = 0;
  std::string name;
  std::string className; ///< the symbol that draws it (Tiled's class, or type before 1.9)
  Shape shape = Shape::Point;
  /// The child's origin in the level: the object's position; for an ellipse its centre.
  display::Point origin;
  double rotation = 0;
  double width = 0, height = 0;
  /// The outline in the child's own frame, clockwise on screen (rectangles: their corners
  /// from the top-left origin; ellipses: none).
  Polygon outline;
  /// Convex pieces of the outline of at most 8 vertices, own frame, clockwise on screen.
  PolygonList pieces;
  std::map<std::string, LevelProperty, std::less<>> properties;

  const LevelProperty* Property(std::string_view key) const;
};

/// A level map read from a Tiled JSON file (orthogonal, object layers; see docs/levels.md).
/// Objects come in drawing order (layer order, then order within the layer). Files are read
/// and decomposed once and then shared.
class LevelFile {
public:
  /// The map at `path`, read on first use and cached. Throws LevelError naming the file
  /// (and the object) when the file is missing, not JSON, not a map, or lacks `levelFrame`
  /// or `playerMC`.
  static std::shared_ptr<const LevelFile> Load(const std::string& path);
  /// Reads a map from text; `source` names it in errors. Not cached.
  static std::shared_ptr<const LevelFile> Parse(std::string_view text, const std::string& source);
  /// Where level `number`'s map lives: assets/levels/level_NN.tmj.
  static std::string PathOf(int number);
  static void ClearCache();
  /// Makes level `number` use `file` instead of its own map (a map played from anywhere);
  /// none goes back to its own. Cleared by ClearCache.
  static void Provide(int number, std::shared_ptr<const LevelFile> file);
  /// The file provided for level `number`, or none.
  static std::shared_ptr<const LevelFile> Provided(int number);

  const LevelObject* Find(std::string_view name) const;
  /// The object with Tiled id `id`, or none.
  const LevelObject* FindId(int id) const;
  /// A map-wide property, or none.
  const LevelProperty* Property(std::string_view key) const;

  /// One object layer, in file order (group layers flattened).
  struct Layer {
    std::string name;
  };

  std::string source;
  /// FNV-1a 64 of the file's bytes: which map a replay was recorded on.
  std::uint64_t hash = 0;
  /// `hash` as 16 hex digits.
  std::string HashText() const;
  double width = 0, height = 0; ///< map size in pixels
  std::vector<LevelObject> objects;
  std::vector<Layer> layers;
  std::map<std::string, LevelProperty, std::less<>> properties;
  /// Indices into `objects` in build order: map order, except that objects with a `build`
  /// number come in ascending order of it after those without (drawing keeps map order).
  std::vector<std::size_t> buildOrder;
};

} // namespace engine
