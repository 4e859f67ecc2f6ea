/*
 * Keeps rasters by kind and owner and builds the textures they hold from premultiplied pixels.
 * Store puts an entry in, Find returns it while version and shape still match and stamps it with
 * the frame, and Trim evicts by that stamp. The byte total has to follow the map, so a path that
 * drops a single entry subtracts its bytes first and then frees its textures.
 */
#include "render/TextureCache.h"

#include <algorithm>
#include <cmath>

namespace render {

TextureCache::TextureCache(std::size_t budgetBytes) : budget(budgetBytes) {}

TextureCache::~TextureCache() { Clear(); }

std::uint64_t TextureCache::Bucket(double scaleX, double scaleY)
{
  // The clamp keeps the logarithm finite for zero or negative scales and the result within 2820 to
  // 5372, so each axis fits its 16 bits. Scale 1 gives 4096 and scale 2 gives 4160.
  auto b = [](double s) {
    return static_cast<std::uint64_t>(std::lround(std::log2(std::clamp(s, 1e-6, 1e6)) * 64) + 4096);
  };
  return b(scaleX) << 16 | b(scaleY);
}

// Textures are raw handles and need freeing by hand; images go with their last shared pointer. The
// entry's byte count stays as it was.
void TextureCache::Destroy(Entry& entry)
{
  for (TextureTile& t : entry.tiles)
    if (t.texture)
      SDL_DestroyTexture(t.texture);
  entry.tiles.clear();
}

const TextureCache::Entry* TextureCache::Find(Kind kind, std::uint64_t owner, std::uint64_t version,
                                              std::uint64_t shape, std::uint64_t frame)
{
  auto it = entries.find({kind, owner});
  if (it == entries.end() || it->second.version != version || it->second.shape != shape)
    return nullptr;
  it->second.lastUsed = frame;
  return &it->second;
}

namespace {
std::size_t BytesOf(const TextureCache::Entry& entry)
{
  std::size_t n = 0;
  for (const TextureTile& t : entry.tiles) {
    if (t.texture)
      n += static_cast<std::size_t>(t.pw) * t.ph * 4;
    if (t.image)
      n += t.image->Bytes();
  }
  return n;
}
} // namespace

void TextureCache::Recount(Entry& entry)
{
  // The old count must leave the total before it is overwritten.
  bytes -= entry.bytes;
  entry.bytes = BytesOf(entry);
  bytes += entry.bytes;
}

const TextureCache::Entry& TextureCache::Store(Kind kind, std::uint64_t owner, Entry entry, std::uint64_t frame)
{
  entry.lastUsed = frame;
  entry.bytes = BytesOf(entry);
  auto it = entries.find({kind, owner});
  if (it != entries.end()) {
    bytes -= it->second.bytes;
    Destroy(it->second);
    // Assigning in place keeps the entry's address, so a pointer from an earlier Find or Peek now
    // sees the new raster.
    it->second = std::move(entry);
  } else {
    it = entries.emplace(OwnerKey{kind, owner}, std::move(entry)).first;
  }
  bytes += it->second.bytes;
  return it->second;
}

void TextureCache::DropRetired()
{
  // Owners are display objects (by id) or bitmaps (by address), of any kind of entry.
  for (const std::uint64_t owner : retired.Take())
    for (const Kind kind : {Kind::Content, Kind::Pixels, Kind::Resampled, Kind::Filtered}) {
      auto it = entries.find({kind, owner});
      if (it == entries.end())
        continue;
      bytes -= it->second.bytes;
      Destroy(it->second);
      entries.erase(it);
    }
}

void TextureCache::Trim(std::uint64_t frame)
{
  DropRetired();
  // Checked once a second: an idle entry costs memory, not time.
  if (frame % 30 == 0)
    for (auto it = entries.begin(); it != entries.end();) {
      // An entry last drawn in frame 300 survives the check at 600, where the difference is
      // exactly 300, and goes at 630.
      if (frame - it->second.lastUsed > idleLimit) {
        bytes -= it->second.bytes;
        Destroy(it->second);
        it = entries.erase(it);
        ++evictions;
      } else {
        ++it;
      }
    }
  if (bytes <= budget)
    return;
  std::vector<std::pair<std::uint64_t, OwnerKey>> order;
  // Entries drawn in this frame are left out, so the total can stay above the budget.
  for (const auto& [key, e] : entries)
    if (e.lastUsed != frame)
      order.push_back({e.lastUsed, key});
  std::sort(order.begin(), order.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  for (const auto& [used, key] : order) {
    if (bytes <= budget)
      break;
    auto it = entries.find(key);
    bytes -= it->second.bytes;
    Destroy(it->second);
    entries.erase(it);
    ++evictions;
  }
}

void TextureCache::Clear()
{
  for (auto& [key, e] : entries)
    Destroy(e);
  entries.clear();
  bytes = 0;
}

TextureCache::Block TextureCache::Convert(const std::uint32_t* pixels, int stride, int pw, int ph)
{
  Block block;
  block.pw = std::max(pw, 0);
  block.ph = std::max(ph, 0);
  block.pixels.resize(static_cast<std::size_t>(block.pw) * block.ph);
  for (int y = 0; y < block.ph; ++y) {
    const std::uint32_t* row = pixels + static_cast<std::size_t>(y) * stride;
    std::uint32_t* out = &block.pixels[static_cast<std::size_t>(y) * block.pw];
    for (int x = 0; x < block.pw; ++x) {
      const std::uint32_t p = row[x];
      const std::uint32_t a = p >> 24;
      // Full and zero alpha need no division, and zero could not be divided by.
      if (a == 255) {
        out[x] = p;
        block.empty = false;
      } else if (a == 0) {
        out[x] = 0;
        block.opaque = false;
      } else {
        block.empty = false;
        block.opaque = false;
        // Adding a / 2 rounds to nearest: alpha 128 with a stored 64 gives (16320 + 64) / 128 =
        // 128. The cap holds a channel larger than its alpha to 255.
        const std::uint32_t r = std::min(255u, (((p >> 16) & 255) * 255 + a / 2) / a);
        const std::uint32_t g = std::min(255u, (((p >> 8) & 255) * 255 + a / 2) / a);
        const std::uint32_t b = std::min(255u, ((p & 255) * 255 + a / 2) / a);
        out[x] = (a << 24) | (r << 16) | (g << 8) | b;
      }
    }
  }
  return block;
}

TextureTile TextureCache::MakeTile(SDL_Renderer* renderer, const Block& block, const display::Rect& local, bool smooth)
{
  TextureTile tile;
  tile.local = local;
  tile.pw = block.pw;
  tile.ph = block.ph;
  // A block without pixels keeps both flags true, so empty is tested before opaque matters. The
  // tile still carries its rect and size.
  if (block.empty || block.pw <= 0 || block.ph <= 0)
    return tile;
  tile.texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, block.pw, block.ph);
  if (!tile.texture)
    return tile;
  SDL_UpdateTexture(tile.texture, nullptr, block.pixels.data(), block.pw * 4);
  SDL_SetTextureScaleMode(tile.texture, smooth ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
  SDL_SetTextureBlendMode(tile.texture, block.opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  tile.opaque = block.opaque;
  return tile;
}

} // namespace render
