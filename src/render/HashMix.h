#pragma once
#include <cstdint>
#include <cstring>

namespace render {

/// Folds `v` into the running hash `h`: the keys under which drawn pieces are cached.
inline std::uint64_t HashMix(std::uint64_t h, std::uint64_t v)
{
  h ^= v + 0x9E3779B97F4A7C15ull + (h << 6) + (h >> 2);
  return h;
}

/// A double's bits, to hash it exactly.
inline std::uint64_t HashBits(double d)
{
  std::uint64_t v;
  std::memcpy(&v, &d, sizeof v);
  return v;
}

} // namespace render
