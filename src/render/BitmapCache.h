#pragma once
#include "display/BitmapData.h"
#include "display/Geometry.h"

#include <cstddef>
#include <cstdint>
#include <list>
#include <map>
#include <string>
#include <utility>

namespace render {

/// Rasters of static artwork kept by a caller-given content key ("level3/land1") and pixel
/// scale, so a level rebuilt after a loss does not draw its pieces again. Least recently used
/// entries go first once the pixel bytes pass the budget.
class BitmapCache {
public:
  struct Entry {
    display::BitmapDataPtr data;
    display::Rect rect; ///< where the raster sits in its owner's space
  };

  explicit BitmapCache(std::size_t budgetBytes = std::size_t(64) << 20) : budget(budgetBytes) {}

  /// The entry for (key, scale), or nullptr; a hit becomes the most recently used.
  const Entry* Find(const std::string& key, double scale);
  void Store(const std::string& key, double scale, Entry entry);
  void Clear();
  /// Drops every entry whose key starts with `prefix` ("level3/": what a level left behind).
  void DropPrefix(const std::string& prefix);
  void SetBudget(std::size_t bytes);
  std::size_t Bytes() const { return bytes; }
  std::size_t Count() const { return entries.size(); }

private:
  using Key = std::pair<std::string, long>;
  static Key MakeKey(const std::string& key, double scale);
  void Trim();
  struct Slot {
    Entry entry;
    std::list<Key>::iterator use;
  };
  std::size_t budget;
  std::size_t bytes = 0;
  std::map<Key, Slot> entries;
  std::list<Key> uses; // front: most recent
};

} // namespace render
