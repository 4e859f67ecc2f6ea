/*
 * Checks how the service settings are read from JSON. One test loads the shipped settings file and
 * checks the shape of its entries, the other feeds in damaged input and compares the exact problem
 * texts. Both pass a list that the reader fills with problems while it still returns a settings
 * object.
 */
#include "services/ServiceSettings.h"

#include <gtest/gtest.h>

#include <cctype>

using services::ServiceSettings;

namespace {

// An empty string passes, so callers compare the length as well.
bool AllOf(const std::string& s, int (*is)(int))
{
  // The unsigned char matters: the cctype functions are undefined for negative values other than
  // EOF.
  for (unsigned char c : s)
    if (!is(c))
      return false;
  return true;
}

TEST(ServiceSettings, ShippedFileIsCompleteAndStartsOffline)
{
  std::vector<std::string> problems;
  const ServiceSettings s = ServiceSettings::Load(std::string(QUILLET_SOURCE_DIR) + "/assets/settings.json", &problems);
  // The streamed part is evaluated only on failure, when the list has a first element, so front()
  // is not called on an empty list.
  EXPECT_TRUE(problems.empty()) << problems.front();
  EXPECT_EQ(s.serverRoot, "") << "a fresh checkout must not contact any server at start-up";
  for (const auto* a : {&s.ios, &s.android}) {
    EXPECT_EQ(a->admobAppId.size(), 38u);
    EXPECT_EQ(a->admobAppId.find('/'), 27u);
    EXPECT_TRUE(a->chartboostAppId.size() == 24 && AllOf(a->chartboostAppId, isxdigit));
    EXPECT_TRUE(a->chartboostSignature.size() == 40 && AllOf(a->chartboostSignature, isxdigit));
    EXPECT_TRUE(a->startAppAppId.size() == 9 && AllOf(a->startAppAppId, isdigit));
    EXPECT_EQ(a->adcolonyAppId.size(), 21u);
    EXPECT_EQ(a->adcolonyV4vcId.size(), 20u);
    EXPECT_EQ(a->adcolonyZoneId.size(), 20u);
  }
  EXPECT_TRUE(s.ios.vungleAppId.size() == 9 && AllOf(s.ios.vungleAppId, isdigit));
  EXPECT_NE(s.android.vungleAppId.find('.'), std::string::npos);
  for (const auto* link : {&s.appStoreGame, &s.googlePlayGame, &s.appStoreDeveloper, &s.googlePlayDeveloper,
                           &s.samsungSeller, &s.geolocationUrl})
    EXPECT_FALSE(link->empty());
}

TEST(ServiceSettings, WrongTypesAreNamedAndTheRestIsKept)
{
  std::vector<std::string> problems;
  // Two members of the wrong type sit among good ones. The good ones must survive, and the root
  // loses its trailing slash.
  const ServiceSettings s = ServiceSettings::Parse(
    R"({"serverRoot":"http://cfg.example/","geolocationUrl":7,"links":[],
        "ads":{"android":{"admob":{"appid":"x"},"vungle":"v"}}})",
    &problems);
  EXPECT_EQ(s.serverRoot, "http://cfg.example");
  EXPECT_EQ(s.android.admobAppId, "x");
  // Comparing the whole vector fixes the order of the reports and the dotted path of a nested
  // member.
  EXPECT_EQ(problems,
            (std::vector<std::string>{"geolocationUrl is not a text", "links is not an object",
                                      "ads.android.vungle is not an object"}));

  problems.clear();
  ServiceSettings::Parse("{not json", &problems);
  EXPECT_EQ(problems, std::vector<std::string>{"not a JSON object"});
  problems.clear();
  ServiceSettings::Load("/nonexistent/settings.json", &problems);
  ASSERT_EQ(problems.size(), 1u);
  EXPECT_NE(problems[0].find("/nonexistent/settings.json"), std::string::npos);
}

} // namespace
