/*
 * Checks Base64 both ways against known pairs, and that decoding refuses text the encoder would
 * never produce.
 */
#include "services/util/Base64Util.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using services::Base64Util;

namespace {

TEST(Base64Util, EncodesTheRfc4648Vectors)
{
  const std::vector<std::pair<std::string, std::string>> cases = {
    {"", ""},         {"f", "Zg=="},         {"fo", "Zm8="},         {"foo", "Zm9v"},
    {"foob", "Zm9vYg=="}, {"fooba", "Zm9vYmE="}, {"foobar", "Zm9vYmFy"},
    {std::string("\xfb\xff\xfe", 3), "+//+"}, // both characters outside the alphanumerics
    {"滚", "5rua"},
  };
  for (const auto& [text, b64] : cases) {
    EXPECT_EQ(Base64Util::encode(text), b64) << text;
    EXPECT_EQ(Base64Util::decode(b64), text) << b64;
  }
}

TEST(Base64Util, LongInputHasNoLineBreaks)
{
  // 300 bytes are 100 groups of three, each giving four characters: 400.
  const std::string encoded = Base64Util::encode(std::string(300, 'x'));
  EXPECT_EQ(encoded.size(), 400u);
  EXPECT_EQ(encoded.find('\n'), std::string::npos);
}

TEST(Base64Util, DecodeRejectsNonCanonicalText)
{
  // "Zh==" carries the same byte as "Zg==" but leaves non-zero spare bits, so accepting it would
  // give one value two spellings.
  for (const char* bad : {"Zg=", "Zg==Zg==", "Z===", "Zh==", "Zm9v\n", "Zm-v", "=Zm9"})
    EXPECT_FALSE(Base64Util::decode(bad).has_value()) << bad;
}

} // namespace
