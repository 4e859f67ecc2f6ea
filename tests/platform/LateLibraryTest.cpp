/*
 * Checks a wrapper that opens a shared library at run time and binds its functions to typed
 * pointers. Open may be called again after it succeeds, and a failure leaves a message in Error
 * that names the library.
 */
#include "platform/LateLibrary.h"

#include <gtest/gtest.h>

namespace {

TEST(LateLibraryTest, OpensWhatTheLoaderFindsAndSaysWhyNotOtherwise)
{
  platform::LateLibrary math("libm.so.6");
  EXPECT_TRUE(math.Open());
  EXPECT_TRUE(math.Open()); // once is enough; again is harmless
  EXPECT_TRUE(math.Error().empty());
  double (*cosine)(double) = nullptr;
  ASSERT_TRUE(math.Bind(cosine, "cos"));
  EXPECT_DOUBLE_EQ(cosine(0), 1.0);
  // The pointer still holds cos here, so the null below shows that a failed Bind clears it.
  EXPECT_FALSE(math.Bind(cosine, "no_such_function_here"));
  EXPECT_EQ(cosine, nullptr);

  platform::LateLibrary missing("libquillet-no-such-library.so.9");
  EXPECT_FALSE(missing.Open());
  EXPECT_NE(missing.Error().find("libquillet-no-such-library.so.9"), std::string::npos) << missing.Error();
  EXPECT_FALSE(missing.Bind(cosine, "cos"));
}

} // namespace
