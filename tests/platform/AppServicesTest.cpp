/*
 * Exercises the static helpers of AppServices: which links may be opened, how language tags are
 * built and ordered, and how a directory is emptied. Refusals are checked twice, by the returned
 * false and by the number of "app" entries a LogCapture holds, so the capture has to exist before
 * the call it watches. The language test changes the process's environment and puts it back, while
 * the directory test works inside a TempDir.
 */
#include "platform/AppServices.h"

#include "TempDir.h"

#include "platform/Log.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>

using platform::AppServices;

namespace fs = std::filesystem;

TEST(AppServicesTest, OnlyWebAndStoreLinksMayBeOpened)
{
  struct Case {
    const char* url;
    bool ok;
  };
  const Case cases[] = {
    {"https://example.com/game?id=1&x=%20", true},
    {"http://example.com", true},
    {"HTTPS://EXAMPLE.COM/", true},
    {"market://details?id=com.example.quillet", true},
    {"itms-apps://itunes.apple.com/app/id123", true},
    {"samsungapps://ProductDetail/com.example", true},
    {"file:///etc/passwd", false},
    {"javascript:alert(1)", false},
    {"sh -c reboot", false},
    {"https://example.com/a b", false},     // a space
    {"https://example.com/\n--x", false},   // a control character
    {"https:///etc/passwd", false},
    {"https:", false},
    {"market:", false},
    {"//example.com", false},
    {"", false},
    {"-https://example.com", false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(AppServices::IsOpenableLink(c.url), c.ok) << c.url;
}

TEST(AppServicesTest, ARefusedLinkIsLoggedAndNeverOpened)
{
  platform::LogCapture log;
  EXPECT_FALSE(AppServices::OpenLink("file:///etc/passwd"));
  EXPECT_EQ(log.Count("app"), 1);
}

TEST(AppServicesTest, LanguageTagsJoinLanguageAndCountry)
{
  EXPECT_EQ(AppServices::LanguageTag("zh", "CN"), "zh-CN");
  EXPECT_EQ(AppServices::LanguageTag("en", nullptr), "en");
  EXPECT_EQ(AppServices::LanguageTag("en", ""), "en");
  // A country without a language makes no tag at all.
  EXPECT_EQ(AppServices::LanguageTag("", "US"), "");
  EXPECT_EQ(AppServices::LanguageTag(nullptr, nullptr), "");
}

TEST(AppServicesTest, PreferredLanguagesComeFromTheLocaleMostPreferredFirstWithoutRepeats)
{
  const char* names[] = {"LANG", "LANGUAGE", "LC_ALL", "LC_MESSAGES"};
  std::vector<std::pair<std::string, const char*>> saved;
  // The values are copied because the pointer getenv returns may not survive the setenv and
  // unsetenv calls below; null records a variable that was not set.
  for (const char* n : names)
    saved.emplace_back(n, std::getenv(n) ? strdup(std::getenv(n)) : nullptr);
  // By POSIX rules both of these outrank LANG, so a value left from the caller's environment could
  // change the result.
  unsetenv("LC_ALL");
  unsetenv("LC_MESSAGES");
  setenv("LANG", "zh_CN.UTF-8", 1);
  setenv("LANGUAGE", "zh_CN:en", 1);

  // zh_CN stands in both variables but comes out once, with the encoding dropped and the
  // underscore turned into a hyphen.
  EXPECT_EQ(AppServices::PreferredLanguages(), (std::vector<std::string>{"zh-CN", "en"}));

  for (auto& [n, value] : saved) {
    if (value) {
      setenv(n.c_str(), value, 1);
      free(const_cast<char*>(value));
    } else {
      unsetenv(n.c_str());
    }
  }
}

TEST(AppServicesTest, ClearingADirectoryEmptiesItWithoutFollowingLinks)
{
  TempDir tmp;
  const std::string cache = tmp / "cache";
  fs::create_directories(cache + "/sub/deeper");
  std::ofstream(cache + "/a.bin") << "a";
  std::ofstream(cache + "/sub/deeper/b.bin") << "b";
  fs::create_directories(tmp / "keep");
  std::ofstream(tmp / "keep/precious") << "p";
  // The link leads out of the cache: it must go, while the file behind it stays.
  fs::create_directory_symlink(tmp / "keep", cache + "/link");

  EXPECT_TRUE(AppServices::ClearDirectory(cache));
  EXPECT_TRUE(fs::is_directory(cache));
  EXPECT_TRUE(fs::is_empty(cache));
  EXPECT_TRUE(fs::exists(tmp / "keep/precious"));

  EXPECT_TRUE(AppServices::ClearDirectory(tmp / "missing"));
  // Capturing starts only now, so the count of 2 covers just the empty path and the root.
  platform::LogCapture log;
  EXPECT_FALSE(AppServices::ClearDirectory(""));
  EXPECT_FALSE(AppServices::ClearDirectory("/"));
  EXPECT_EQ(log.Count("app"), 2);
}
