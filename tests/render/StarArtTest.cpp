#include "artwork/StarArt.h"

#include "display/Clip.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The resting star loops forever, so its last frame must lead into its first by the same
// turn as every other step, or the star visibly jerks once a loop.
TEST(StarArt, RestingSpinTurnsEvenlyAcrossItsLoop)
{
  for (const auto& make : {artwork::MakeSilverStar, artwork::MakeGoldStar}) {
    display::ClipPtr star = make();
    SCOPED_TRACE(star->name);
    auto* spin = star->Child<display::Clip>("spin");
    ASSERT_NE(spin, nullptr);
    auto* face = spin->ChildByName("star");
    ASSERT_NE(face, nullptr);
    const int frames = spin->TotalFrames();
    ASSERT_GT(frames, 2);
    const double step = 72.0 / frames; // a five-pointed star looks the same every 72 degrees
    spin->GotoAndStop(1);
    const double first = face->rotation;
    double last = first;
    for (int f = 2; f <= frames; ++f) {
      spin->GotoAndStop(f);
      EXPECT_NEAR(face->rotation - last, step, 1e-9) << "into frame " << f;
      last = face->rotation;
    }
    EXPECT_NEAR(first + 72 - last, step, 1e-9) << "from the last frame back to the first";
  }
}

} // namespace
