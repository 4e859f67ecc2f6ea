#include "artwork/Style.h"
#include "artwork/SymbolLibrary.h"

#include "display/Clip.h"
#include "display/Shape.h"
#include "display/Stage.h"
#include "platform/Clock.h"
#include "platform/Scheduler.h"

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <iterator>
#include <map>
#include <string>
#include <vector>

namespace {

// How much of each large piece shows (alpha down the tree; 0 when hidden or not placed).
void Shown(const display::DisplayObject& o, double alpha, std::map<const display::DisplayObject*, double>& out)
{
  if (!o.visible)
    return;
  alpha *= o.alpha;
  if (dynamic_cast<const display::Shape*>(&o)) {
    const display::Rect b = o.GetBounds(nullptr);
    // Small things (sparkles, a wheel's spokes) change fast without being a flash.
    if (b.width * b.height >= 40 * 40)
      out[&o] = alpha;
  }
  if (const auto* c = dynamic_cast<const display::Container*>(&o))
    for (int i = 0; i < c->NumChildren(); ++i)
      Shown(*c->ChildAt(i), alpha, out);
}

// The most times a large piece comes on (from under 20 % to over 60 % shown) in any second.
int MostFlashesPerSecond(const std::string& name, const std::string& label)
{
  platform::FixedClock clock;
  platform::Scheduler scheduler(clock);
  platform::Scheduler::SetMain(&scheduler);
  display::Stage stage(630, 420);
  auto clip = artwork::SymbolLibrary::Game().CreateAs<display::Clip>(name);
  stage.AddChild(clip);
  if (!label.empty())
    clip->GotoAndPlay(label);
  std::map<const display::DisplayObject*, bool> dark;
  std::map<const display::DisplayObject*, std::deque<int>> rises;
  int most = 0;
  for (int frame = 0; frame < 150; ++frame) {
    std::map<const display::DisplayObject*, double> now;
    Shown(*clip, 1, now);
    for (auto& [o, wasDark] : dark)
      if (!now.count(o))
        wasDark = true;
    for (const auto& [o, a] : now) {
      auto [it, fresh] = dark.try_emplace(o, a < 0.2);
      if (!fresh && it->second && a > 0.6) {
        auto& r = rises[o];
        r.push_back(frame);
        while (r.front() <= frame - 30)
          r.pop_front();
        most = std::max(most, static_cast<int>(r.size()));
      }
      if (a < 0.2)
        it->second = true;
      else if (a > 0.6)
        it->second = false;
    }
    clock.Tick();
    scheduler.RunDue();
    stage.RunFrame();
  }
  stage.RemoveChildren();
  platform::Scheduler::SetMain(nullptr);
  return most;
}

} // namespace

TEST(FlashRateTest, NoSymbolFlashesMoreThanThreeTimesASecond)
{
  for (bool calm : {false, true}) {
    artwork::Style::calm = calm;
    const artwork::SymbolLibrary& game = artwork::SymbolLibrary::Game();
    for (const std::string& name : game.Names()) {
      auto probe = std::dynamic_pointer_cast<display::Clip>(game.Create(name));
      if (!probe)
        continue;
      // Play every animation a label starts; a label of one frame is a state the game goes
      // to and stops on (a button's "over", a lamp's "on"), never played through.
      std::vector<std::string> labels;
      const auto& all = probe->Labels();
      if (all.empty() || all.begin()->first > 2)
        labels.push_back("");
      for (auto it = all.begin(); it != all.end(); ++it) {
        const int end = std::next(it) == all.end() ? probe->TotalFrames() + 1 : std::next(it)->first;
        if (end - it->first > 1)
          labels.push_back(it->second);
      }
      for (const std::string& label : labels)
        EXPECT_LE(MostFlashesPerSecond(name, label), 3) << name << " playing " << (label.empty() ? "(start)" : label)
                                                        << (calm ? ", calm" : "");
    }
  }
  artwork::Style::calm = false;
}
