/*
 * Checks the timeline rules of clips: when playheads advance, when frame scripts run, and when
 * children placed on a timeline come and go. Most of it works by logging, with scripts appending
 * short marks to a string whose order is then compared. The stage drives whole frames through
 * RunFrame, while goto calls act on a clip directly, between frames.
 */
#include "display/Clip.h"
#include "display/Shape.h"
#include "display/Stage.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace display;

namespace {

// A six-frame clip `c` (labels "intro" at 1, "loop" at 4) holding a three-frame clip `k` that
// removes itself from `c` in its frame-3 script. Scripts and the per-frame listener append to
// `log`; the listener records both playheads, so the log shows what each phase saw.
struct Timeline {
  // The scripts below capture this object's address, so a Timeline must stay where it was
  // constructed and not be copied or moved.
  Stage stage{630, 420};
  ClipPtr c = std::make_shared<Clip>(6);
  ClipPtr k = std::make_shared<Clip>(3);
  std::string log;

  Timeline()
  {
    c->AddLabel(1, "intro");
    c->AddLabel(4, "loop");
    c->AddFrameScript(1, [this] { log += "c1 "; });
    c->AddFrameScript(2, [this] { log += "c2:k" + std::to_string(k->CurrentFrame()) + " "; });
    c->AddFrameScript(3, [this] { log += "c3 "; });
    c->AddFrameScript(4, [this] { log += "c4 "; });
    c->AddFrameScript(5, [this] { log += "c5 "; c->Stop(); });
    k->AddFrameScript(1, [this] { log += "k1 "; });
    // The clip leaves its parent while its own script runs; the member k still shares ownership,
    // so it stays alive and its frame can be logged later.
    k->AddFrameScript(3, [this] { log += "k3 "; k->RemoveFromParent(); });
    c->AddChild(k);
    stage.AddChild(c);
    stage.OnEnterFrame([this] {
      log += "E" + std::to_string(c->CurrentFrame()) + "." + std::to_string(k->CurrentFrame()) + " ";
    });
  }
};

// One action and the state of c expected after it; the log holds only what that action caused.
struct Step {
  const char* what;
  std::function<void(Timeline&)> action;
  int frame;
  const char* label;
  const char* log;
};

void Frame(Timeline& t) { t.stage.RunFrame(); }

} // namespace

TEST(ClipTest, TimelineSemantics)
{
  // The steps share one timeline, so each starts where the last one ended and their order matters.
  // In the second, c's script already sees k at frame 2, because all playheads move first. Goto
  // steps log no E, since they run no stage frame. Frame 6 has no label of its own and reports
  // "loop", the last one before it.
  const std::vector<Step> steps = {
      {"a new clip holds frame 1 and runs its script", Frame, 1, "intro", "c1 k1 E1.1 "},
      {"every timeline advances before any script runs", Frame, 2, "intro", "c2:k2 E2.2 "},
      {"scripts run in tree order; k removes itself", Frame, 3, "intro", "c3 k3 E3.3 "},
      {"a removed clip no longer advances", Frame, 4, "loop", "c4 E4.3 "},
      {"gotoAndStop to a label runs its script at once", [](Timeline& t) { t.c->GotoAndStop("intro"); }, 1, "intro", "c1 "},
      {"stopped", Frame, 1, "intro", "E1.3 "},
      {"goto to the current frame does not rerun it", [](Timeline& t) { t.c->GotoAndStop(1); }, 1, "intro", ""},
      {"an unknown label changes nothing", [](Timeline& t) { t.c->GotoAndPlay("nowhere"); }, 1, "intro", ""},
      {"gotoAndPlay to a label", [](Timeline& t) { t.c->GotoAndPlay("loop"); }, 4, "loop", "c4 "},
      {"stop inside a script", Frame, 5, "loop", "c5 E5.3 "},
      {"stays stopped", Frame, 5, "loop", "E5.3 "},
      {"gotoAndPlay to a frame without script", [](Timeline& t) { t.c->GotoAndPlay(6); }, 6, "loop", ""},
      {"wrapping enters frame 1 again", Frame, 1, "intro", "c1 E1.3 "},
  };
  Timeline t;
  for (const Step& s : steps) {
    t.log.clear();
    s.action(t);
    EXPECT_EQ(t.c->CurrentFrame(), s.frame) << s.what;
    EXPECT_EQ(t.c->CurrentLabel(), s.label) << s.what;
    EXPECT_EQ(t.log, s.log) << s.what;
  }
  EXPECT_EQ(t.k->Parent(), nullptr);
  EXPECT_FALSE(t.k->OnStage());
}

TEST(ClipTest, ClipAddedByScriptHoldsFrameOneUntilNextFrame)
{
  Stage stage(630, 420);
  auto host = std::make_shared<Clip>(1);
  auto late = std::make_shared<Clip>(5);
  std::string log;
  late->AddFrameScript(1, [&] { log += "late1 "; });
  late->AddFrameScript(2, [&] { log += "late2 "; });
  int hostRuns = 0;
  // Adds the new clip in the middle of the script phase, which is the case under test: its own
  // frame 1 script must wait for the next frame.
  host->AddFrameScript(1, [&] { ++hostRuns; host->AddChild(late); });
  stage.AddChild(host);
  stage.RunFrame();
  EXPECT_EQ(log, "");
  stage.RunFrame();
  EXPECT_EQ(log, "late1 ");
  // The first full frame after being added runs frame 1 without advancing, so no script of the
  // late clip is skipped.
  EXPECT_EQ(late->CurrentFrame(), 1);
  stage.RunFrame();
  EXPECT_EQ(log, "late1 late2 ");
  EXPECT_EQ(hostRuns, 1); // a one-frame clip never re-enters its frame
}

TEST(ClipTest, TimelineChildrenFollowTheirRangesDepthsAndKeys)
{
  auto clip = std::make_shared<Clip>(5);
  auto a = std::make_shared<Shape>();
  auto b = std::make_shared<Shape>();
  auto runtime = std::make_shared<Shape>();
  clip->Place(a, 1, 5);
  clip->AddChild(runtime);
  clip->Place(b, 2, 3);
  // The second key lies at frame 4, beyond b's range of 2 to 3; it is never shown but gives the
  // poses in between their target.
  clip->Key(b.get(), 2, Pose{0, 10, 0, 1, 1, 1});
  clip->Key(b.get(), 4, Pose{100, 10, 90, 2, 1, 0});
  EXPECT_EQ(clip->NumChildren(), 2);

  clip->GotoAndStop(2);
  ASSERT_EQ(clip->NumChildren(), 3);
  EXPECT_EQ(clip->ChildAt(0), a.get());
  EXPECT_EQ(clip->ChildAt(1), b.get()); // above earlier timeline children, below run-time ones
  EXPECT_EQ(clip->ChildAt(2), runtime.get());
  EXPECT_DOUBLE_EQ(b->x, 0);

  clip->GotoAndStop(3);
  // Frame 3 lies halfway between the keys at 2 and 4: x goes from 0 to 100 and gives 50, rotation
  // from 0 to 90 gives 45, scaleX from 1 to 2 gives 1.5.
  EXPECT_DOUBLE_EQ(b->x, 50);
  EXPECT_DOUBLE_EQ(b->rotation, 45);
  EXPECT_DOUBLE_EQ(b->scaleX, 1.5);
  EXPECT_DOUBLE_EQ(b->alpha, 0.5);

  clip->GotoAndStop(4);
  // The last frame of a range is included, so b is still there at 3 and gone at 4.
  EXPECT_EQ(b->Parent(), nullptr);
  EXPECT_EQ(clip->NumChildren(), 2);

  // A child the game removed stays removed while the playhead stays in its range.
  clip->GotoAndStop(1);
  a->RemoveFromParent();
  clip->GotoAndStop(2);
  EXPECT_EQ(a->Parent(), nullptr);
  EXPECT_EQ(b->Parent(), clip.get());

  // Flattened artwork: the timeline lets go of its children for good.
  clip->ClearTimeline();
  clip->GotoAndStop(5);
  // Frame 5 is outside b's old range, yet b stays, with the x it had at frame 2: neither ranges
  // nor keys act any more.
  EXPECT_EQ(b->Parent(), clip.get());
  EXPECT_DOUBLE_EQ(b->x, 0);
}
