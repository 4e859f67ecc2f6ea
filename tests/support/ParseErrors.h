#pragma once
// The check of a text format's bad lines: every text must be turned down, with a message that
// names the file and line and says what is wrong.
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace testsupport {

/// A text a parser must turn down, and the start of the message it must give.
struct BadText {
  const char* text;
  const char* message;
};

/// Fails for each text `parse` accepts or turns down with a message that does not begin with
/// the case's; `Error` is what the parser throws.
template <class Error, class Parse>
void ExpectEachTurnedDown(const Parse& parse, const std::vector<BadText>& cases)
{
  for (const BadText& c : cases) {
    SCOPED_TRACE(c.text);
    try {
      parse(c.text);
      ADD_FAILURE() << "accepted: " << c.text;
    } catch (const Error& e) {
      EXPECT_EQ(std::string(e.what()).rfind(c.message, 0), 0u) << e.what();
    }
  }
}

} // namespace testsupport
