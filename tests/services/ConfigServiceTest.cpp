/*
 * Checks the config service at three levels: a raw Base64 request, a decoded JSON request, and the
 * shape of the configuration file itself. Handle wraps a failure in a status and an err body,
 * Answer looks up app, version and gateway, and Problem returns an empty text for a usable file.
 */
#include "ConfigService.h"

#include "services/util/Base64Util.h"

#include <gtest/gtest.h>

using nlohmann::json;

namespace {

TEST(ConfigService, BadRequestsAreRefused)
{
  const ConfigService service(json::parse(R"({"apps":{}})"));
  // Each case fails for another reason: the Base64, the JSON type (an array) and the JSON syntax.
  for (const std::string& bad : {std::string("not base64!"), services::Base64Util::encode("[1]"),
                                services::Base64Util::encode("{oops")}) {
    auto [status, body] = service.Handle(bad);
    EXPECT_EQ(status, 400) << bad;
    EXPECT_TRUE(json::parse(body).contains("err"));
  }
}

TEST(ConfigService, AppUrlComesFromTheAppUnlessTheGatewayHasOne)
{
  const ConfigService service(json::parse(R"({"apps":{"a":{"appurl":"u","versions":{"1":{
      "G":{"status":"online"},"I":{"appurl":"own"}}}}}})"));
  EXPECT_EQ(service.Answer({{"appid", "a"}, {"version", "1"}, {"gateway", "G"}}),
            json::parse(R"({"status":"online","appurl":"u"})"));
  EXPECT_EQ(service.Answer({{"appid", "a"}, {"version", "1"}, {"gateway", "I"}}), json::parse(R"({"appurl":"own"})"));
  // An appid of the wrong type is answered like an unknown one.
  EXPECT_EQ(service.Answer({{"appid", 5}}), json::parse(R"({"err":"app not found."})"));
}

TEST(ConfigService, FileShapeProblemsAreNamed)
{
  struct Case {
    const char* json;
    const char* problem;
  };
  for (const Case& c : {Case{"[]", "\"apps\""}, Case{R"({"apps":{"a":1}})", "apps.a is not"},
                        Case{R"({"apps":{"a":{"versions":[]}}})", "apps.a.versions is not"},
                        Case{R"({"apps":{"a":{"versions":{"1":{"G":"x"}}}}})", "apps.a.versions.1.G is not"}})
    EXPECT_NE(ConfigService::Problem(json::parse(c.json)).find(c.problem), std::string::npos) << c.json;
  EXPECT_EQ(ConfigService::Problem(json::parse(R"({"apps":{}})")), "");
}

} // namespace
