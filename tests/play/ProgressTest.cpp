/*
 * Checks when a level counts as won only with help. Each row starts from reset state, plays its
 * wins in order and asks Assisted once at the end.
 */
#include "play/Progress.h"

#include "platform/SharedState.h"

#include <gtest/gtest.h>

namespace {

struct Win {
  int level;
  bool assisted;
};

struct Case {
  const char* what;
  int openBefore; // the highest level open before the wins
  std::vector<Win> wins;
  int level;
  bool assisted;
};

} // namespace

TEST(ProgressTest, OnlyALevelWonNoOtherWayThanSlowedStaysAssisted)
{
  const std::vector<Case> cases = {
    {"a first win, slowed", 3, {{3, true}}, 3, true},
    {"a first win at full speed", 3, {{3, false}}, 3, false},
    {"won before, then slowed", 5, {{3, true}}, 3, false},
    {"slowed, then at full speed", 3, {{3, true}, {3, false}}, 3, false},
    {"at full speed, then slowed", 3, {{3, false}, {3, true}}, 3, false},
  };
  for (const Case& c : cases) {
    platform::SharedState::Reset();
    Progress::currentLevel = c.openBefore;
    for (const Win& w : c.wins) {
      // Called while currentLevel still has its value from before the win: with 5 open, level 3
      // counts as already won.
      Progress::MarkWin(w.level, w.assisted);
      Progress::SaveLevel(w.level + 1);
    }
    EXPECT_EQ(Progress::Assisted(c.level), c.assisted) << c.what;
  }
  platform::SharedState::Reset();
}
