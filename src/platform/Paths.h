#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace platform {

/// Where the game's files are: the user data directory (save records) and the read-only assets.
/// Paths are UTF-8 strings without a trailing slash; an empty string means "not found".
class Paths {
public:
  /// `--data-dir DIR`: overrides every other choice of data directory; empty clears it.
  static void SetDataDirOverride(std::string dir);
  /// The user data directory, created on first use (parents too). Empty when there is no
  /// usable one (logged once): the game then plays without saving, and never falls back to
  /// the current folder. A directory that cannot be created is still returned, and writes
  /// into it fail (and are logged) where they happen.
  static std::string DataDir();

  /// The choice behind DataDir without touching the disk: the override, else
  /// $XDG_DATA_HOME/quillet when that is usable, else $HOME/.local/share/quillet when that
  /// is, else empty (off the Unix desktop the caller then asks SDL for its pref path).
  static std::string ResolveDataDir(std::string_view override, const char* xdgDataHome,
                                    const char* home);
  /// Whether an XDG_DATA_HOME or HOME value can hold the game's folder: absolute, not "/".
  static bool UsableBase(const char* dir);

  /// Where the application's cache lives (not created): on Android the app's cache
  /// directory, elsewhere $XDG_CACHE_HOME/quillet or $HOME/.cache/quillet. Empty if unknown.
  static std::string CacheDir();
  static std::string ResolveCacheDir(const char* xdgCacheHome, const char* home);

  /// An asset root searched before all others (tests, `--assets`); empty clears it.
  static void SetAssetRoot(std::string dir);
  /// Roots in search order: the override (else $QUILLET_ASSETS), the build's generated
  /// assets, <exe dir>/../share/quillet, the source tree's assets.
  static std::vector<std::string> AssetRoots();
  /// First existing regular file `relative` ("levels/level_01.tmj") under the roots, or empty.
  static std::string AssetPath(std::string_view relative);
  static std::string FindIn(const std::vector<std::string>& roots, std::string_view relative);
  /// The build tree's generated assets and the source tree's assets, or empty in a binary
  /// built to be installed (QUILLET_NO_TREE_PATHS), which finds everything from its prefix.
  static std::string BuildAssetRoot();
  static std::string SourceAssetRoot();
};

} // namespace platform
