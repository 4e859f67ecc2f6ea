/*
 * Checks where the program looks for its data, cache and asset files. The Resolve functions and
 * FindIn work only on their arguments, so their cases need no change to the environment. DataDir,
 * AssetRoots and AssetPath depend on overrides and an environment variable shared by the whole
 * process, so the tests that set these clear them again at the end.
 */
#include "platform/Paths.h"

#include "TempDir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

using platform::Paths;

namespace fs = std::filesystem;

namespace {

// The parent folders come first because ofstream does not create them, and its failure to open
// would pass unnoticed here.
void Touch(const std::string& path)
{
  fs::create_directories(fs::path(path).parent_path());
  std::ofstream(path) << "x";
}

TEST(PathsTest, DataDirComesFromTheOverrideThenAnAbsoluteXdgThenHome)
{
  // A null xdg or home stands for a variable that is not set, an empty string for one set to
  // nothing; both are passed over.
  struct Case {
    const char* override;
    const char* xdg;
    const char* home;
    std::string expected;
  };
  // The override is used as it is, less its trailing slash, while an XDG or home folder gets
  // "quillet" added below it.
  const Case cases[] = {
    {"/data/mine/", "/xdg", "/home/ann", "/data/mine"},
    {"", "/xdg", "/home/ann", "/xdg/quillet"},
    {"", "/xdg/", "/home/ann", "/xdg/quillet"},
    {"", "", "/home/ann", "/home/ann/.local/share/quillet"},         // empty XDG: unset
    {"", "relative/dir", "/home/ann", "/home/ann/.local/share/quillet"}, // relative XDG: unset
    {"", nullptr, "/home/ann/", "/home/ann/.local/share/quillet"},
    {"", nullptr, "", ""},  // nothing: the caller asks SDL
    {"", "rel", nullptr, ""},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Paths::ResolveDataDir(c.override, c.xdg, c.home), c.expected)
      << (c.xdg ? c.xdg : "(no xdg)") << " " << (c.home ? c.home : "(no home)");
}

TEST(PathsTest, CacheDirFollowsTheSameRules)
{
  EXPECT_EQ(Paths::ResolveCacheDir("/cache/", "/home/ann"), "/cache/quillet");
  EXPECT_EQ(Paths::ResolveCacheDir("rel", "/home/ann"), "/home/ann/.cache/quillet");
  EXPECT_EQ(Paths::ResolveCacheDir(nullptr, nullptr), "");
}

TEST(PathsTest, DataDirIsCreatedOnFirstUse)
{
  TempDir tmp;
  // Neither a nor b exists yet, so DataDir has to create the whole chain. The slash added to the
  // override must not show in the result.
  const std::string dir = tmp / "a/b/quillet";
  Paths::SetDataDirOverride(dir + "/");
  EXPECT_EQ(Paths::DataDir(), dir);
  EXPECT_TRUE(fs::is_directory(dir));
  Paths::SetDataDirOverride("");
}

TEST(PathsTest, AssetsComeFromTheFirstRootThatHasTheFile)
{
  TempDir tmp;
  const std::vector<std::string> roots = {tmp / "override", tmp / "build", tmp / "source"};
  Touch(tmp / "build/levels/level_01.tmj");
  Touch(tmp / "source/levels/level_01.tmj");
  Touch(tmp / "source/fonts/main.ttf");
  fs::create_directories(tmp / "override/fonts/main.ttf"); // a directory is no asset

  // The build root wins over the source root, which has the same level. The font comes from the
  // source root, since the override has only a directory of that name.
  EXPECT_EQ(Paths::FindIn(roots, "levels/level_01.tmj"), tmp / "build/levels/level_01.tmj");
  EXPECT_EQ(Paths::FindIn(roots, "fonts/main.ttf"), tmp / "source/fonts/main.ttf");
  EXPECT_EQ(Paths::FindIn(roots, "levels/level_99.tmj"), "");
  // An empty name gives no path, not the path of a root.
  EXPECT_EQ(Paths::FindIn(roots, ""), "");
}

TEST(PathsTest, TheOverrideRootComesFirstAndTheEnvironmentStandsInForIt)
{
  TempDir tmp;
  Touch(tmp / "env/settings.json");
  Touch(tmp / "set/settings.json");
  // The last argument lets setenv replace a value the variable may already have.
  setenv("QUILLET_ASSETS", (tmp / "env").c_str(), 1);

  EXPECT_EQ(Paths::AssetRoots().front(), tmp / "env");
  EXPECT_EQ(Paths::AssetPath("settings.json"), tmp / "env/settings.json");

  // The variable is still set, so this shows that an explicit root goes ahead of it.
  Paths::SetAssetRoot(tmp / "set");
  EXPECT_EQ(Paths::AssetRoots().front(), tmp / "set");
  EXPECT_EQ(Paths::AssetPath("settings.json"), tmp / "set/settings.json");

  // Both must be cleared before the default roots are checked, since either would take the front
  // place.
  Paths::SetAssetRoot("");
  unsetenv("QUILLET_ASSETS");
  const auto roots = Paths::AssetRoots();
  // Only the first and last roots are fixed here; others may stand between them.
  ASSERT_GE(roots.size(), 2u);
  EXPECT_EQ(roots.front(), QUILLET_BUILD_ASSETS);
  EXPECT_EQ(roots.back(), QUILLET_SOURCE_ASSETS);
}

} // namespace
