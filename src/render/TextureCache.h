#pragma once
#include "display/Geometry.h"

#include <SDL.h>

#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

namespace render {

/// One texture of a cached raster and the rect it covers in its owner's space. Textures hold
/// straight (not premultiplied) alpha, since SDL's standard blending expects that.
struct TextureTile {
  SDL_Texture* texture = nullptr;
  display::Rect local;
  int pw = 0, ph = 0;
  bool opaque = false; ///< every pixel fully opaque: drawn without blending
};

/// Rasters of scene content as SDL textures, one entry per owner (an object, a bitmap's
/// pixels, a filtered subtree), valid for one content version and scale bucket. A newer
/// version or bucket replaces the owner's entry; least recently drawn entries go first once
/// the texture bytes pass the budget (entries drawn in the current frame are kept).
class TextureCache {
public:
  enum class Kind : std::uint8_t { Content, Pixels, Filtered };
  struct Entry {
    std::uint64_t version = 0;
    int bucket = 0;
    double scale = 1; ///< raster pixels per owner pixel
    std::vector<TextureTile> tiles;
    std::size_t bytes = 0;
    std::uint64_t lastUsed = 0;
  };

  TextureCache(SDL_Renderer* renderer, std::size_t budgetBytes);
  ~TextureCache();
  TextureCache(const TextureCache&) = delete;
  TextureCache& operator=(const TextureCache&) = delete;

  /// The owner's entry when it matches version and bucket (marking it used in `frame`).
  const Entry* Find(Kind kind, std::uint64_t owner, std::uint64_t version, int bucket, std::uint64_t frame);
  /// Stores the owner's entry, destroying the textures of the one it replaces.
  const Entry& Store(Kind kind, std::uint64_t owner, Entry entry, std::uint64_t frame);
  /// Evicts least recently used entries until within budget, sparing those used in `frame`.
  void Trim(std::uint64_t frame);
  void Clear();
  void SetBudget(std::size_t bytes) { budget = bytes; }

  std::size_t Bytes() const { return bytes; }
  std::size_t Count() const { return entries.size(); }
  std::size_t Evictions() const { return evictions; }

  /// Scale buckets an eighth of an octave wide.
  static int Bucket(double scale);
  /// Uploads premultiplied ARGB32 pixels (`stride` in pixels) as one tile; a fully transparent
  /// block gives a tile without texture.
  static TextureTile Upload(SDL_Renderer* renderer, const std::uint32_t* pixels, int stride, int pw, int ph,
                            const display::Rect& local, bool smooth);

private:
  struct OwnerKey {
    Kind kind;
    std::uint64_t owner;
    bool operator==(const OwnerKey& o) const { return kind == o.kind && owner == o.owner; }
  };
  struct OwnerHash {
    std::size_t operator()(const OwnerKey& k) const
    {
      return std::hash<std::uint64_t>()(k.owner * 4 + static_cast<std::uint64_t>(k.kind));
    }
  };
  static void Destroy(Entry& entry);
  SDL_Renderer* renderer;
  std::size_t budget;
  std::size_t bytes = 0;
  std::size_t evictions = 0;
  std::unordered_map<OwnerKey, Entry, OwnerHash> entries;
};

} // namespace render
