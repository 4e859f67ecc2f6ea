/*
 * Works out where the game writes its records and cache and where it finds its assets. The
 * override, the asset root and the resolved data folder sit in one state behind a mutex; the
 * choice between environment values is made by functions that take them as arguments and touch no
 * disk. The data folder is remembered once it has been created, while the cache folder and the
 * list of asset roots are worked out again on each call. Asset lookup walks the roots in order and
 * takes the first match.
 */
#include "platform/Paths.h"

#include "platform/Log.h"

#include <SDL_filesystem.h>
#include <SDL_system.h>
#include <SDL_stdinc.h>

#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <system_error>

namespace fs = std::filesystem;

namespace platform {

namespace {

constexpr const char* APP_DIR = "quillet";

struct State {
  std::mutex lock;
  std::string dataOverride;
  std::string assetRoot;
  std::string dataDir; // resolved and created once
};

State& Shared()
{
  static State state;
  return state;
}

// Keeps a lone "/" as it is, so the root does not turn into an empty string, which here means no
// path; "/srv/data//" becomes "/srv/data".
std::string StripSlash(std::string path)
{
  while (path.size() > 1 && (path.back() == '/' || path.back() == '\\'))
    path.pop_back();
  return path;
}

// Takes ownership of a string SDL allocated: it is copied, then released with SDL_free. Null
// becomes an empty string.
std::string FromSDL(char* path)
{
  if (!path)
    return {};
  std::string out = StripSlash(path);
  SDL_free(path);
  return out;
}

std::string ExeDir()
{
  static const std::string dir = FromSDL(SDL_GetBasePath());
  return dir;
}

} // namespace

void Paths::SetDataDirOverride(std::string dir)
{
  std::lock_guard<std::mutex> lock(Shared().lock);
  Shared().dataOverride = StripSlash(std::move(dir));
  // Dropping the remembered folder makes the next DataDir resolve again; otherwise an override set
  // after the first successful call would have no effect.
  Shared().dataDir.clear();
}

bool Paths::UsableBase(const char* dir)
{
  // The XDG rules say a relative or empty value is to be ignored; the root is nobody's home.
  return dir && dir[0] == '/' && StripSlash(dir) != "/";
}

// The override is taken as given, with no quillet folder added and no UsableBase check. Without
// one, an XDG_DATA_HOME of "data" is skipped as relative, and a HOME of "/home/me/" gives
// "/home/me/.local/share/quillet".
std::string Paths::ResolveDataDir(std::string_view override, const char* xdgDataHome,
                                  const char* home)
{
  if (!override.empty())
    return StripSlash(std::string(override));
  if (UsableBase(xdgDataHome))
    return StripSlash(xdgDataHome) + "/" + APP_DIR;
  if (UsableBase(home))
    return StripSlash(home) + "/.local/share/" + APP_DIR;
  return {};
}

std::string Paths::DataDir()
{
  State& s = Shared();
  std::lock_guard<std::mutex> lock(s.lock);
  if (!s.dataDir.empty())
    return s.dataDir;
  std::string dir = ResolveDataDir(s.dataOverride, std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
#if !defined(__unix__) || defined(__ANDROID__) || defined(__APPLE__)
  // Elsewhere the system names the folder. On a Unix desktop SDL reads the same two variables
  // as above and would take (and create) a relative one.
  if (dir.empty())
    dir = FromSDL(SDL_GetPrefPath("", APP_DIR));
  if (!dir.empty() && !fs::path(dir).is_absolute())
    dir.clear();
#endif
  if (dir.empty()) {
    static LogOnce none("storage");
    none.Write("no usable data folder (HOME and XDG_DATA_HOME are unset, relative or /): "
               "playing without saving progress or options");
    return {};
  }
  std::error_code ec;
  // The error_code form reports failure without throwing, and a folder that already exists is no
  // error.
  fs::create_directories(dir, ec);
  if (ec) {
    static LogOnce failure("paths");
    failure.Format("cannot create data directory %s: %s", dir.c_str(), ec.message().c_str());
    return dir; // not cached: a later call may succeed
  }
  s.dataDir = dir;
  return dir;
}

std::string Paths::ResolveCacheDir(const char* xdgCacheHome, const char* home)
{
  if (UsableBase(xdgCacheHome))
    return StripSlash(xdgCacheHome) + "/" + APP_DIR;
  if (UsableBase(home))
    return StripSlash(home) + "/.cache/" + APP_DIR;
  return {};
}

std::string Paths::CacheDir()
{
#ifdef __ANDROID__
  // The internal storage path is <app>/files; the cache is its sibling.
  const char* files = SDL_AndroidGetInternalStoragePath();
  if (!files)
    return {};
  // For example, "/data/app/files" gives "/data/app/cache".
  return fs::path(StripSlash(files)).parent_path().string() + "/cache";
#else
  return ResolveCacheDir(std::getenv("XDG_CACHE_HOME"), std::getenv("HOME"));
#endif
}

void Paths::SetAssetRoot(std::string dir)
{
  std::lock_guard<std::mutex> lock(Shared().lock);
  Shared().assetRoot = StripSlash(std::move(dir));
}

std::vector<std::string> Paths::AssetRoots()
{
  std::vector<std::string> roots;
  {
    std::lock_guard<std::mutex> lock(Shared().lock);
    if (!Shared().assetRoot.empty())
      roots.push_back(Shared().assetRoot);
  }
  // The environment variable counts only when SetAssetRoot has set no root, so the two do not
  // appear together.
  if (roots.empty()) {
    const char* env = std::getenv("QUILLET_ASSETS");
    if (env && env[0] != '\0')
      roots.push_back(StripSlash(env));
  }
  if (!BuildAssetRoot().empty())
    roots.push_back(BuildAssetRoot());
  if (!ExeDir().empty())
    roots.push_back(ExeDir() + "/../share/" + APP_DIR);
  if (!SourceAssetRoot().empty())
    roots.push_back(SourceAssetRoot());
  return roots;
}

// A packaged binary must not carry these: it would look in a build machine's directories.
#if defined(QUILLET_BUILD_ASSETS) && !defined(QUILLET_NO_TREE_PATHS)
std::string Paths::BuildAssetRoot() { return QUILLET_BUILD_ASSETS; }
#else
std::string Paths::BuildAssetRoot() { return {}; }
#endif

#if defined(QUILLET_SOURCE_ASSETS) && !defined(QUILLET_NO_TREE_PATHS)
std::string Paths::SourceAssetRoot() { return QUILLET_SOURCE_ASSETS; }
#else
std::string Paths::SourceAssetRoot() { return {}; }
#endif

std::string Paths::FindIn(const std::vector<std::string>& roots, std::string_view relative)
{
  if (relative.empty())
    return {};
  // An earlier root can replace single files of a later one, since the search stops at the first
  // hit. With the error_code form a path that cannot be examined counts as no match instead of
  // throwing.
  for (const std::string& root : roots) {
    std::string candidate = root + "/" + std::string(relative);
    std::error_code ec;
    if (fs::is_regular_file(candidate, ec))
      return candidate;
  }
  return {};
}

std::string Paths::AssetPath(std::string_view relative) { return FindIn(AssetRoots(), relative); }

} // namespace platform
