#pragma once
#include <cstdint>
#include <vector>

namespace display {

/// Keys of what no longer exists, for caches keyed by them: the ids of destroyed display
/// objects and the addresses of destroyed bitmaps. A cache that listens gets every key retired
/// while it listens and drops its entries for them, so a finished level's rasters go with its
/// pieces. Nothing is recorded while no one listens. Safe from any thread.
class Retired {
public:
  class Inbox {
  public:
    Inbox();
    ~Inbox();
    Inbox(const Inbox&) = delete;
    Inbox& operator=(const Inbox&) = delete;
    /// The keys retired since the last call.
    std::vector<std::uint64_t> Take();

  private:
    friend class Retired;
    std::vector<std::uint64_t> keys;
  };

  static void Record(std::uint64_t key);
};

} // namespace display
