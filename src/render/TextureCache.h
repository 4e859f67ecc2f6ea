#pragma once
#include "display/Geometry.h"
#include "display/Retired.h"
#include "render/SpanImage.h"

#include <SDL.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

namespace render {

/// One texture of a cached raster and the rect it covers in raster pixels. Textures hold
/// straight (not premultiplied) alpha, since SDL's standard blending expects that; when
/// drawing straight into a surface the tile holds premultiplied runs instead.
struct TextureTile {
  SDL_Texture* texture = nullptr;
  std::shared_ptr<const SpanImage> image;
  display::Rect local;
  int pw = 0, ph = 0;
  bool opaque = false; ///< every pixel fully opaque: drawn without blending
};

/// Rasters of scene content as SDL textures, one entry per owner (an object, a bitmap's
/// pixels, a filtered subtree), valid for one content version and raster transform. A newer
/// version or transform replaces the owner's entry; an owner that is destroyed takes its entry
/// with it at the next Trim; least recently drawn entries go first once the texture bytes pass
/// the budget (entries drawn in the current frame are kept).
class TextureCache {
public:
  enum class Kind : std::uint8_t { Content, Pixels, Resampled, Filtered };
  struct Entry {
    std::uint64_t version = 0;
    std::uint64_t shape = 0;  ///< key of the raster transform
    display::Matrix raster;   ///< owner space to raster pixels (no translation)
    std::vector<TextureTile> tiles; ///< rects in raster pixels
    std::size_t bytes = 0;
    std::uint64_t lastUsed = 0;
    /// The raster holds only the scale and is drawn through affine blits: its owner keeps
    /// turning, so baking each new rotation would mean a fresh raster every frame.
    bool turning = false;
    std::uint64_t lastShape = 0; ///< turning: the full transform's key last drawn
    int stillFrames = 0;         ///< turning: frames that key has not changed
    /// Parts (blocks of whole tiles) of a raster made part by part that are still to make, in
    /// raster pixels.
    std::vector<display::Rect> pending;
  };

  explicit TextureCache(std::size_t budgetBytes);
  ~TextureCache();
  TextureCache(const TextureCache&) = delete;
  TextureCache& operator=(const TextureCache&) = delete;

  /// The owner's entry when it matches version and raster shape (marking it used in `frame`).
  const Entry* Find(Kind kind, std::uint64_t owner, std::uint64_t version, std::uint64_t shape, std::uint64_t frame);
  /// The owner's entry whatever its version and shape, or null (not marked used).
  Entry* Peek(Kind kind, std::uint64_t owner)
  {
    auto it = entries.find({kind, owner});
    return it == entries.end() ? nullptr : &it->second;
  }
  /// Whether the owner has any entry, current or not.
  bool Holds(Kind kind, std::uint64_t owner) const { return entries.count({kind, owner}) != 0; }
  /// Whether the owner's entry was drawn in `frame`.
  bool UsedIn(Kind kind, std::uint64_t owner, std::uint64_t frame) const
  {
    auto it = entries.find({kind, owner});
    return it != entries.end() && it->second.lastUsed == frame;
  }
  /// Counts again the bytes of an entry whose tiles were added to.
  void Recount(Entry& entry);
  /// Stores the owner's entry, destroying the textures of the one it replaces.
  const Entry& Store(Kind kind, std::uint64_t owner, Entry entry, std::uint64_t frame);
  /// Evicts the entries of owners destroyed since the last call, those not drawn for the idle
  /// limit, then least recently used ones until within
  /// budget, sparing those used in `frame`.
  void Trim(std::uint64_t frame);
  /// Evicts only the entries of owners destroyed since the last call.
  void DropRetired();
  /// Frames an entry may go undrawn before it is dropped (what a finished level leaves behind).
  void SetIdleLimit(std::uint64_t frames) { idleLimit = frames; }
  void Clear();
  void SetBudget(std::size_t bytes) { budget = bytes; }

  std::size_t Bytes() const { return bytes; }
  std::size_t Count() const { return entries.size(); }
  std::size_t Evictions() const { return evictions; }

  /// Scale buckets a 64th of an octave wide, for both axes.
  static std::uint64_t Bucket(double scaleX, double scaleY);

  /// Straight-alpha copy of a block of premultiplied ARGB32 pixels (`stride` in pixels).
  struct Block {
    std::vector<std::uint32_t> pixels;
    int pw = 0, ph = 0;
    bool empty = true;  ///< every pixel fully transparent
    bool opaque = true; ///< every pixel fully opaque
  };
  /// Pure: safe on worker threads.
  static Block Convert(const std::uint32_t* pixels, int stride, int pw, int ph);
  /// A tile holding the block (no texture when it is empty). Main thread only.
  static TextureTile MakeTile(SDL_Renderer* renderer, const Block& block, const display::Rect& local, bool smooth);

private:
  struct OwnerKey {
    Kind kind;
    std::uint64_t owner;
    bool operator==(const OwnerKey& o) const { return kind == o.kind && owner == o.owner; }
  };
  struct OwnerHash {
    std::size_t operator()(const OwnerKey& k) const
    {
      return std::hash<std::uint64_t>()(k.owner * 8 + static_cast<std::uint64_t>(k.kind));
    }
  };
  static void Destroy(Entry& entry);
  std::size_t budget;
  std::uint64_t idleLimit = 300; // 10 s at 30 frames per second
  display::Retired::Inbox retired;
  std::size_t bytes = 0;
  std::size_t evictions = 0;
  std::unordered_map<OwnerKey, Entry, OwnerHash> entries;
};

} // namespace render
