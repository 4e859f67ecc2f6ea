/*
 * Checks what the application learns about itself from the device: its identifier, version, name,
 * language and platform. Each of these tests fills a Device, hands it to Tovik::SetDevice and then
 * reads Tovik's accessors, which derive their answers from it. The version and name come from an
 * XML descriptor, so the last tests go below Tovik and check AppDescriptor and the XmlElement
 * parser with good and broken text.
 */
#include "support/ServicesFixture.h"

#include "services/AppDescriptor.h"
#include "services/util/XmlElement.h"

using services::AppDescriptor;
using services::Tovik;

namespace {

struct IdCase {
  const char* platformId;
  const char* expected;
};

// GoogleTest finds this by argument-dependent lookup and uses it to describe a parameter. Without
// it the bytes of the struct would be printed, pointers included. It has to stand in the namespace
// of the type.
void PrintTo(const IdCase& c, std::ostream* os) { *os << c.platformId; }

// The parameter interface is added to the shared fixture, so each identifier gets its own test
// with its own fixture object.
class AppIdTrimming : public ServicesFixture, public ::testing::WithParamInterface<IdCase> {};

TEST_P(AppIdTrimming, TrimsPrefixAndMarkers)
{
  services::Device d = MakeDevice("Linux");
  d.applicationId = GetParam().platformId;
  Tovik::SetDevice(d);
  EXPECT_EQ(Tovik::AppID(), GetParam().expected);
}

// The results fit a single pass: cut a leading "air.", then test the end for .egame, .debug and
// .underground in that order, each once. So com.a.underground.egame loses both endings, while
// com.example.game.egame.debug loses only .debug, because the turn of .egame has passed. A marker
// in the middle stays, and so does "air." anywhere but at the start.
INSTANTIATE_TEST_SUITE_P(Identifiers, AppIdTrimming,
                         ::testing::Values(IdCase{"air.com.example.game.debug", "com.example.game"},
                                           IdCase{"com.example.debug.x", "com.example.debug.x"},
                                           IdCase{"com.example.game.egame", "com.example.game"},
                                           IdCase{"com.example.game.egame.debug", "com.example.game.egame"},
                                           IdCase{"com.example.game.debug.underground", "com.example.game.debug"},
                                           IdCase{"com.a.underground.egame", "com.a"},
                                           // only a marker: nothing is left to cut it from
                                           IdCase{".debug", ".debug"},
                                           IdCase{"air..underground", ".underground"},
                                           IdCase{"xair.com.a", "xair.com.a"}));

// An empty number or label means that the element is left out of the descriptor, not that it is
// present and empty.
struct VersionCase {
  const char* number;
  const char* label;
  const char* expectedNumber;
  const char* expectedLabel;
};

void PrintTo(const VersionCase& c, std::ostream* os) { *os << "number '" << c.number << "' label '" << c.label << "'"; }

class VersionFallback : public ServicesFixture, public ::testing::WithParamInterface<VersionCase> {};

TEST_P(VersionFallback, EachEmptyValueTakesTheOther)
{
  // The descriptor is put together from the case, with its elements in the same namespace as the
  // root, since elements of another one are ignored.
  const VersionCase& c = GetParam();
  std::string xml = R"(<application xmlns="urn:quillet:application:1.0"><id>com.a</id>)";
  if (*c.number)
    xml += std::string("<versionNumber>") + c.number + "</versionNumber>";
  if (*c.label)
    xml += std::string("<versionLabel>") + c.label + "</versionLabel>";
  xml += "</application>";
  services::Device d = MakeDevice("Linux");
  d.descriptor = AppDescriptor::Parse(xml);
  Tovik::SetDevice(d);
  // The fallback works both ways: a lone label "1.3 beta" is also the number, and a lone number
  // 1.2.0 is also the label. With neither, both are empty, and with both, each keeps its own.
  EXPECT_EQ(Tovik::AppVersionNumber(), c.expectedNumber);
  EXPECT_EQ(Tovik::AppVersionLable(), c.expectedLabel);
}

INSTANTIATE_TEST_SUITE_P(Versions, VersionFallback,
                         ::testing::Values(VersionCase{"1.2.0", "", "1.2.0", "1.2.0"},
                                           VersionCase{"", "1.3 beta", "1.3 beta", "1.3 beta"},
                                           VersionCase{"", "", "", ""},
                                           VersionCase{"1.2.0", "Spring", "1.2.0", "Spring"}));

// `nameElement` is the whole element as markup, because a name may be plain text or a set of texts
// by language. An empty string leaves the name out.
struct NameCase {
  const char* nameElement;
  const char* language;
  const char* expected;
};

void PrintTo(const NameCase& c, std::ostream* os) { *os << c.language << " " << c.nameElement; }

class LocalizedName : public ServicesFixture, public ::testing::WithParamInterface<NameCase> {};

TEST_P(LocalizedName, PicksTheTextForTheLanguage)
{
  const NameCase& c = GetParam();
  services::Device d = MakeDevice("Linux", c.language);
  d.descriptor = AppDescriptor::Parse(std::string(R"(<application xmlns="urn:quillet:application:1.0">)") +
                                      c.nameElement + "</application>");
  Tovik::SetDevice(d);
  EXPECT_EQ(Tovik::AppName(), c.expected);
}

// The Chinese text comes first, so a reader that simply took the first text would fail for
// English.
constexpr const char* TWO_NAMES = R"(<name><text xml:lang="zh-Hans">滚球</text><text xml:lang="en">Quillet</text></name>)";

// The language is matched by its first part: zh-CN finds zh-Hans and en-GB finds en. German has no
// entry in the two names and gets the English one. A plain name is returned whatever the language,
// and a missing name gives an empty string.
INSTANTIATE_TEST_SUITE_P(
  Names, LocalizedName,
  ::testing::Values(NameCase{TWO_NAMES, "zh-CN", "滚球"}, NameCase{TWO_NAMES, "en-GB", "Quillet"},
                    NameCase{TWO_NAMES, "de-DE", "Quillet"}, NameCase{"<name>Plain Name</name>", "zh-CN", "Plain Name"},
                    // the last matching text wins
                    NameCase{R"(<name><text xml:lang="en">One</text><text xml:lang="en-US">Two</text></name>)", "fr",
                             "Two"},
                    // no text for the language: the first text rather than the element's markup
                    NameCase{R"(<name><text xml:lang="fr">Billet</text><text xml:lang="de">Kugel</text></name>)",
                             "zh-TW", "Billet"},
                    NameCase{"", "en", ""}));

TEST_F(ServicesFixture, LanguageAndPlatformFlags)
{
  struct Case {
    std::vector<std::string> languages;
    const char* platform;
    bool chinese, ios, android;
  };
  // The first preferred language decides: en-US before zh-CN is not Chinese. An empty list must
  // give false rather than read a first element that is not there. The platform is recognised with
  // or without a version number behind its name.
  const std::vector<Case> cases = {
    {{"zh-CN", "en"}, "Android 13", true, false, true},
    {{"en-US", "zh-CN"}, "iOS 17.2", false, true, false},
    {{}, "Linux", false, false, false},
    {{"zh"}, "Windows 10", true, false, false},
  };
  for (const auto& c : cases) {
    FreshRun();
    services::Device d = MakeDevice(c.platform);
    d.preferredLanguages = c.languages;
    Tovik::SetDevice(d);
    EXPECT_EQ(Tovik::IsChinese(), c.chinese) << c.platform;
    EXPECT_EQ(Tovik::IsIOS(), c.ios) << c.platform;
    EXPECT_EQ(Tovik::IsAndroid(), c.android) << c.platform;
    EXPECT_EQ(Tovik::isSupported(), c.ios || c.android) << c.platform;
  }
}

// The shipped name must have child elements, that is, texts by language instead of one plain name.
TEST(AppDescriptor, ReadsTheShippedDescriptorInItsNamespace)
{
  std::string error;
  const AppDescriptor d = AppDescriptor::Load(std::string(QUILLET_SOURCE_DIR) + "/assets/application.xml", &error);
  EXPECT_EQ(error, "");
  EXPECT_EQ(d.id, "com.quillet.game");
  EXPECT_EQ(d.versionNumber, "1.0.0");
  // Fatal, because the next line reads through the optional.
  ASSERT_TRUE(d.name.has_value());
  EXPECT_TRUE(d.name->HasElementChildren());
}

// The default namespace of the root decides which elements count. The number carries the prefix of
// urn:b and is passed over, so the field stays empty. The label shows that named and numeric
// references are decoded, with &#x4E2D; becoming 中.
TEST(AppDescriptor, IgnoresElementsOfAnotherNamespace)
{
  const AppDescriptor d = AppDescriptor::Parse(
    R"(<application xmlns="urn:a" xmlns:x="urn:b"><x:versionNumber>9</x:versionNumber>)"
    R"(<versionLabel>L &amp; &#x4E2D;</versionLabel></application>)");
  EXPECT_EQ(d.versionNumber, "");
  EXPECT_EQ(d.versionLabel, "L & 中");
}

TEST(AppDescriptor, BadXmlNamesTheFileAndLine)
{
  struct Case {
    const char* xml;
    const char* fault;
  };
  const std::vector<Case> cases = {
    {"<application>\n<id>a</idx></application>", "line 2"},
    {"<application><id>a</id>", "not closed"},
    {"<!DOCTYPE x><application/>", "document type"},
    {"<application a=b/>", "not quoted"},
    {"", "no root element"},
    {"<application>&bogus;</application>", "unknown entity"},
  };
  for (const auto& c : cases) {
    std::string error;
    const AppDescriptor d = AppDescriptor::Parse(c.xml, &error);
    EXPECT_NE(error.find(c.fault), std::string::npos) << c.xml << " -> " << error;
    // A fault discards what was read before it: the second case has a complete id of "a", which
    // must not reach the result.
    EXPECT_EQ(d.id, "");
  }
  // Parse sees only text and can name a line at most. Load knows the path, and its message has to
  // contain it.
  std::string error;
  AppDescriptor::Load("/nonexistent/application.xml", &error);
  EXPECT_NE(error.find("/nonexistent/application.xml"), std::string::npos);
}

// The parser keeps two views of an element. `raw` is the source text unchanged, with its single
// quotes and CDATA marks, and `text` is the decoded content, where t and the CDATA part join to
// t<&>. The declaration and the comment before the root are skipped.
TEST(XmlElement, KeepsRawSourceAndDeepNestingIsRefused)
{
  auto e = services::XmlElement::Parse("<?xml version=\"1.0\"?><!-- c --><a><b x='1'>t<![CDATA[<&>]]></b></a>");
  ASSERT_TRUE(e);
  ASSERT_EQ(e->children.size(), 1u);
  EXPECT_EQ(e->children[0].raw, "<b x='1'>t<![CDATA[<&>]]></b>");
  EXPECT_EQ(e->children[0].text, "t<&>");
  std::string deep;
  // 200 start tags without an end tag break two rules at once. The message must speak of nesting,
  // which shows that the depth is checked on the way down, before the end of the text is reached.
  for (int i = 0; i < 200; ++i)
    deep += "<a>";
  std::string error;
  EXPECT_FALSE(services::XmlElement::Parse(deep, &error));
  EXPECT_NE(error.find("nested"), std::string::npos);
}

} // namespace
