/*
 * Looks rasters up in a sorted map and orders them by use in a list whose front is the newest.
 * Each slot keeps its own place in that list, so a hit or a removal needs no search through it.
 * The map, the list and the byte total describe the same entries and must change together.
 */
#include "render/BitmapCache.h"

#include <cmath>
#include <limits>

namespace render {

namespace {
std::size_t SizeOf(const BitmapCache::Entry& e) { return e.data ? e.data->pixels.size() * 4 : 0; }
} // namespace

BitmapCache::Key BitmapCache::MakeKey(const std::string& key, double scale)
{
  // Scales a thousandth apart are the same raster.
  return {key, std::lround(scale * 1000)};
}

const BitmapCache::Entry* BitmapCache::Find(const std::string& key, double scale)
{
  auto it = entries.find(MakeKey(key, scale));
  if (it == entries.end())
    return nullptr;
  // Splicing moves the node without copying it, so the iterator kept in the slot stays valid.
  uses.splice(uses.begin(), uses, it->second.use);
  return &it->second.entry;
}

void BitmapCache::Store(const std::string& key, double scale, Entry entry)
{
  const Key k = MakeKey(key, scale);
  auto it = entries.find(k);
  if (it != entries.end()) {
    bytes -= SizeOf(it->second.entry);
    uses.erase(it->second.use);
    entries.erase(it);
  }
  bytes += SizeOf(entry);
  uses.push_front(k);
  entries.emplace(k, Slot{std::move(entry), uses.begin()});
  Trim();
}

void BitmapCache::Clear()
{
  entries.clear();
  uses.clear();
  bytes = 0;
}

void BitmapCache::DropPrefix(const std::string& prefix)
{
  // Keys sharing a prefix are neighbours in the map; starting at the smallest scale misses none of
  // them.
  for (auto it = entries.lower_bound({prefix, std::numeric_limits<long>::min()});
       it != entries.end() && it->first.first.compare(0, prefix.size(), prefix) == 0;) {
    bytes -= SizeOf(it->second.entry);
    uses.erase(it->second.use);
    it = entries.erase(it);
  }
}

void BitmapCache::SetBudget(std::size_t value)
{
  budget = value;
  Trim();
}

void BitmapCache::Trim()
{
  // The newest entry stays even when it alone is over budget: its owner is using it.
  while (bytes > budget && uses.size() > 1) {
    auto it = entries.find(uses.back());
    bytes -= SizeOf(it->second.entry);
    entries.erase(it);
    uses.pop_back();
  }
}

} // namespace render
