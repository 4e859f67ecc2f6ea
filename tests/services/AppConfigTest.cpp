/*
 * Feeds literal service answers to AppConfig and checks what its static getters report afterwards.
 * Each table row pairs one text with the full set of values expected from it, so a row also pins
 * down what happens to fields its answer leaves out. The later tests check the limits on a very
 * large answer, and that getConfig delivers its callback through the fixture's scheduler.
 */
#include "support/ServicesFixture.h"

#include "services/AppConfig.h"

using services::AppConfig;

namespace {

// The table rows fill this by position, so a field added or moved here has to be added or moved in
// every row.
struct ConfigCase {
  const char* name;
  const char* answer;
  bool online;
  const char* error;
  // True whenever `latest` is a JSON object, even an empty one; null, a string or a list gives
  // false.
  bool update;
  const char* version;
  const char* desc;
  // With an offer, its own url if that has text, else the top-level appurl.
  const char* url;
  // Only the text "true" counts: a JSON true gives false.
  bool required;
  // A list replaces the defaults even when it is empty, and entries that are not texts drop out:
  // ["AdColony",3,null,"admob"] leaves two, with their case kept.
  std::vector<std::string> priority;
};

// Expected wherever the answer has no `adpriority` list. The order matters, as vectors compare
// element by element.
const std::vector<std::string> DEFAULTS = {"amazon", "admob", "vungle", "chartboost",
                                           "adcolony", "startapp", "inmobi", "flurry"};

// googletest finds this by argument-dependent lookup, so a failing case shows its answer and not
// the raw bytes of the struct.
void PrintTo(const ConfigCase& c, std::ostream* os) { *os << c.answer; }

// The fixture already brings in ::testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second copy of that base.
class AppConfigAnswers : public ServicesFixture, public ::testing::WithParamInterface<ConfigCase> {};

TEST_P(AppConfigAnswers, DerivesEveryValue)
{
  const ConfigCase& c = GetParam();
  AppConfig::SetAnswer(c.answer);
  EXPECT_EQ(AppConfig::isOnline(), c.online);
  EXPECT_EQ(AppConfig::error(), c.error);
  EXPECT_EQ(AppConfig::updateAvailable(), c.update);
  EXPECT_EQ(AppConfig::latestVersion(), c.version);
  EXPECT_EQ(AppConfig::latestDesc(), c.desc);
  EXPECT_EQ(AppConfig::latestUrl(), c.url);
  EXPECT_EQ(AppConfig::updateRequired(), c.required);
  EXPECT_EQ(AppConfig::adPriority(), c.priority);
}

INSTANTIATE_TEST_SUITE_P(
  Answers, AppConfigAnswers,
  ::testing::Values(
    ConfigCase{"empty", "", false, "", false, "", "", "", false, DEFAULTS},
    ConfigCase{"garbage", "<html>502</html>", false, "", false, "", "", "", false, DEFAULTS},
    ConfigCase{"array", R"([{"status":"online"}])", false, "", false, "", "", "", false, DEFAULTS},
    ConfigCase{"null", "null", false, "", false, "", "", "", false, DEFAULTS},
    ConfigCase{"online", R"({"status":"online"})", true, "", false, "", "", "", false, DEFAULTS},
    ConfigCase{"develop", R"({"status":"develop"})", true, "", false, "", "", "", false, DEFAULTS},
    ConfigCase{"offline", R"({"status":"Online"})", false, "", false, "", "", "", false, DEFAULTS},
    ConfigCase{"status not text", R"({"status":true})", false, "", false, "", "", "", false, DEFAULTS},
    ConfigCase{"error", R"({"err":"app not found."})", false, "app not found.", false, "", "", "", false, DEFAULTS},
    ConfigCase{"url empty takes appurl",
               R"({"appurl":"https://s/app","latest":{"version":"2.0","desc":"New","url":"","required":"false"}})",
               false, "", true, "2.0", "New", "https://s/app", false, DEFAULTS},
    ConfigCase{"url absent takes appurl", R"({"appurl":"https://s/app","latest":{"version":"2.0"}})", false, "", true,
               "2.0", "", "https://s/app", false, DEFAULTS},
    ConfigCase{"own url", R"({"appurl":"https://s/app","latest":{"url":"https://s/new"}})", false, "", true, "", "",
               "https://s/new", false, DEFAULTS},
    ConfigCase{"required text", R"({"latest":{"required":"true"}})", false, "", true, "", "", "", true, DEFAULTS},
    ConfigCase{"required JSON true", R"({"latest":{"required":true}})", false, "", true, "", "", "", false, DEFAULTS},
    ConfigCase{"latest empty object", R"({"latest":{}})", false, "", true, "", "", "", false, DEFAULTS},
    ConfigCase{"latest null", R"({"latest":null})", false, "", false, "", "", "", false, DEFAULTS},
    ConfigCase{"latest not an offer", R"({"latest":"soon"})", false, "", false, "", "", "", false, DEFAULTS},
    ConfigCase{"latest a list", R"({"latest":[1]})", false, "", false, "", "", "", false, DEFAULTS},
    ConfigCase{"empty priority", R"({"adpriority":[]})", false, "", false, "", "", "", false, {}},
    ConfigCase{"priority with non-texts", R"({"adpriority":["AdColony",3,null,"admob"]})", false, "", false, "", "",
               "", false, {"AdColony", "admob"}},
    ConfigCase{"priority not a list", R"({"adpriority":"admob"})", false, "", false, "", "", "", false, DEFAULTS}),
  [](const auto& info) {
    // Test names may hold only letters, digits and underscores: "status not text" becomes
    // status_not_text. Names that differ only in punctuation would collide.
    std::string n = info.param.name;
    for (char& ch : n)
      if (!isalnum(static_cast<unsigned char>(ch)))
        ch = '_';
    return n;
  });

// An answer may be 1 MB; what of it reaches the screen, the log or the browser is bounded.
TEST_F(ServicesFixture, TextsFromTheAnswerAreBounded)
{
  nlohmann::json answer = {{"appurl", "https://s/app"}, {"adpriority", nlohmann::json::array()}};
  // One letter under a pile of combining accents of two bytes each: from 1 byte the loop stops at
  // 60001, all of it one visible character.
  std::string marks = "a";
  while (marks.size() < 60000)
    marks += "\xCC\x81";
  answer["latest"] = {{"version", std::string(10000, '9')}, {"desc", marks}, {"url", "https://s/" + std::string(5000, 'x')}};
  for (int i = 0; i < 1000; ++i)
    answer["adpriority"].push_back(std::string(100, 'n'));
  // dump throws on invalid UTF-8, so the accents above have to be whole pairs.
  AppConfig::SetAnswer(answer.dump());
  EXPECT_LE(AppConfig::latestDesc().size(), AppConfig::MAX_TEXT);
  // Five bytes are the letter and two whole accents.
  EXPECT_EQ(AppConfig::latestDesc().substr(0, 5), "a\xCC\x81\xCC\x81");
  EXPECT_TRUE(AppConfig::latestDesc().ends_with("\xE2\x80\xA6")); // cut whole, with an ellipsis
  EXPECT_LE(AppConfig::latestVersion().size(), AppConfig::MAX_WORD);
  EXPECT_EQ(AppConfig::latestUrl(), "https://s/app"); // a cut address would lead elsewhere
  // An ASSERT, because the next check reads element 0.
  ASSERT_EQ(AppConfig::adPriority().size(), AppConfig::MAX_NETWORKS);
  EXPECT_LE(AppConfig::adPriority()[0].size(), AppConfig::MAX_WORD);
}

TEST_F(ServicesFixture, OfflineCheckoutAnswersAtOnceWithoutARequest)
{
  Use("Linux");
  bool done = false;
  AppConfig::getConfig([&] { done = true; });
  EXPECT_FALSE(done) << "never from inside the call";
  scheduler.RunDue();
  EXPECT_TRUE(done);
  EXPECT_FALSE(AppConfig::isOnline());
}

} // namespace
