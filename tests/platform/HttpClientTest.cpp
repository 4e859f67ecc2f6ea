/*
 * Checks that EncodeForm joins name and value pairs with = and & into one form body, escaping
 * names and values alike.
 */
#include "platform/HttpClient.h"

#include <gtest/gtest.h>

namespace {

TEST(HttpClientTest, FormFieldsArePercentEscapedAllButTheUnreservedCharacters)
{
  struct Case {
    platform::HttpClient::Fields fields;
    const char* body;
  };
  // Escaping goes byte by byte, so the two UTF-8 bytes C3 AB become %C3%AB, and an empty pair
  // still gives its "=".
  const Case cases[] = {
    {{}, ""},
    {{{"appid", "com.quillet.game"}, {"v", "1.0_beta~2"}}, "appid=com.quillet.game&v=1.0_beta~2"},
    {{{"a b", "x&y=z"}}, "a%20b=x%26y%3Dz"},
    {{{"name", "Zo\xC3\xAB/+?"}}, "name=Zo%C3%AB%2F%2B%3F"},
    {{{"", ""}}, "="},
  };
  for (const Case& c : cases)
    EXPECT_EQ(platform::HttpClient::EncodeForm(c.fields), c.body);
}

} // namespace
