#pragma once
#include <functional>

namespace render {

/// Splits pixel-heavy work (rasterising large artwork) over a few threads. The call returns
/// when every piece is done, so callers stay single-threaded; the work function must only
/// touch its own piece and read shared data.
class Workers {
public:
  /// Runs fn(0) .. fn(count - 1), on up to Count() threads (the caller's included).
  static void For(int count, const std::function<void(int)>& fn);
  /// Threads used; by default the machine's cores, at most 4.
  static int Count();
  /// 1 makes everything run on the calling thread.
  static void SetCount(int threads);
};

} // namespace render
