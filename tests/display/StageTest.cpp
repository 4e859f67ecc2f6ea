/*
 * Drives a Stage by hand with pointer moves, presses, releases and frames, and checks which
 * display objects hear of them. The pointer tests share ButtonScene, whose listeners change the
 * button's frame and write a log, so that the two together show what was dispatched. Pointer state
 * carries over from one call to the next, so the order of the calls matters. The last test leaves
 * the pointer aside and follows objects as they join, change and outlive a stage.
 */
#include "display/Clip.h"
#include "display/Shape.h"
#include "display/Stage.h"
#include "support/TestShapes.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace display;

namespace {

using testsupport::Box;

// A six-frame sound button at (100,100): a 40×40 background with a 10×10 icon on it, frames
// 1..3 normal/over/pressed. Its inner shapes take no pointer events.
struct ButtonScene {
  Stage stage{630, 420};
  ClipPtr button = std::make_shared<Clip>(6);
  ShapePtr background = Box(0, 0, 40, 40);
  ShapePtr icon = Box(15, 15, 10, 10);
  std::string log;

  // The listeners capture `this`, so a ButtonScene must stay where it was built and not be copied
  // or moved. On the stage the background covers 100 to 140 both ways and the icon 115 to 125,
  // which the tests' points aim at.
  ButtonScene()
  {
    button->name = "sound";
    background->name = "bg";
    icon->name = "icon";
    button->AddChild(background);
    button->AddChild(icon);
    button->x = button->y = 100;
    button->mouseChildren = false;
    button->GotoAndStop(1);
    auto note = [this](const char* what) {
      return [this, what](const Event& e) { log += std::string(what) + ":" + e.target->name + " "; };
    };
    button->On(EventType::PointerOver, [this, note](const Event& e) { button->GotoAndStop(2); note("over")(e); });
    button->On(EventType::PointerOut, [this, note](const Event& e) { button->GotoAndStop(1); note("out")(e); });
    button->On(EventType::PointerDown, [this, note](const Event& e) { button->GotoAndStop(3); note("down")(e); });
    // Click leaves the frame alone, so the button still shows frame 3 after a release on it.
    button->On(EventType::Click, note("click"));
    stage.AddChild(button);
  }
};

} // namespace

TEST(StageTest, PointerRoutingOnButtonWithInnerElementsDisabled)
{
  struct Step {
    const char* what;
    std::function<void(ButtonScene&)> action;
    int frame;
    const char* log;
  };
  auto move = [](double x, double y) { return [x, y](ButtonScene& s) { s.stage.PointerMove({x, y}); }; };
  auto down = [](double x, double y) { return [x, y](ButtonScene& s) { s.stage.PointerDown({x, y}); }; };
  auto up = [](double x, double y) { return [x, y](ButtonScene& s) { s.stage.PointerUp({x, y}); }; };
  // The steps build on one another. The press at (120, 120) lies on the icon and the release at
  // (110, 130) on the bare background, yet they make a click, since both count as the button. A
  // press with no move onto the button before it brings "over" first.
  const std::vector<Step> steps = {
      {"outside", move(50, 50), 1, ""},
      {"onto the background", move(105, 105), 2, "over:sound "},
      {"onto the icon: same target", move(120, 120), 2, ""},
      {"down", down(120, 120), 3, "down:sound "},
      {"up on the button clicks", up(110, 130), 3, "click:sound "},
      {"leaving", move(200, 200), 1, "out:sound "},
      {"down inside", down(105, 105), 3, "over:sound down:sound "},
      {"up outside: no click", up(300, 300), 1, "out:sound "},
      {"back over", move(130, 130), 2, "over:sound "},
      {"the button moves away under a still pointer",
       [](ButtonScene& s) {
         // The pointer still rests at (130, 130) while the button now starts at x 400, so the
         // frame itself has to notice the change.
         s.button->x = 400;
         s.stage.RunFrame();
       },
       1, "out:sound "},
      {"an invisible cover doesn't block",
       [](ButtonScene& s) {
         auto cover = Box(0, 0, 630, 420);
         cover->visible = false;
         s.stage.AddChild(cover);
         s.stage.PointerMove({410, 110});
       },
       2, "over:sound "},
  };
  ButtonScene s;
  for (const Step& step : steps) {
    s.log.clear();
    step.action(s);
    EXPECT_EQ(s.button->CurrentFrame(), step.frame) << step.what;
    EXPECT_EQ(s.log, step.log) << step.what;
  }
}

TEST(StageTest, InnerElementsAreTargetsWhenTheButtonAllowsIt)
{
  ButtonScene s;
  EXPECT_EQ(s.stage.PointerTarget({120, 120}), s.button.get());
  s.button->mouseChildren = true;
  EXPECT_EQ(s.stage.PointerTarget({120, 120}), s.icon.get());
  EXPECT_EQ(s.stage.PointerTarget({105, 105}), s.background.get());
  s.icon->mouseEnabled = false; // lets the pointer through to what lies below
  EXPECT_EQ(s.stage.PointerTarget({120, 120}), s.background.get());

  // Events on an inner element bubble to the button and the stage.
  std::string log;
  // The target stays the innermost object, bg, while the event climbs from listener to listener.
  s.button->On(EventType::Click, [&](const Event& e) { log += "button<" + e.target->name + " "; });
  s.stage.On(EventType::Click, [&](const Event& e) { log += "stage<" + e.target->name + " "; });
  s.stage.PointerDown({105, 105});
  s.stage.PointerUp({105, 105});
  EXPECT_EQ(log, "button<bg stage<bg ");
}

TEST(StageTest, ListenerMayRemoveItselfAndItsObject)
{
  ButtonScene s;
  int clicks = 0;
  // Declared ahead and captured by reference, as On returns the id only after the listener is
  // made.
  ListenerId id = 0;
  id = s.button->On(EventType::Click, [&](const Event&) {
    ++clicks;
    s.button->Off(id);
    s.button->RemoveFromParent();
    s.button.reset(); // the last reference goes while its listener runs
  });
  s.stage.PointerDown({110, 110});
  s.stage.PointerUp({110, 110});
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(s.stage.NumChildren(), 0);
  // The stage last had the pointer on a button that is now gone; a second press and a frame must
  // not reach for it.
  s.stage.PointerDown({110, 110});
  s.stage.PointerUp({110, 110});
  s.stage.RunFrame();
  EXPECT_EQ(clicks, 1);
}

TEST(StageTest, StageEventsReachWholeSubtreesOnceWhenMoved)
{
  Stage stage(630, 420);
  auto offStage = std::make_shared<Container>();
  auto parent = std::make_shared<Container>();
  auto child = std::make_shared<Clip>(3);
  parent->AddChild(child);
  std::string log;
  child->On(EventType::AddedToStage, [&](const Event&) { log += "+child "; });
  child->On(EventType::RemovedFromStage, [&](const Event&) { log += "-child "; });
  parent->On(EventType::AddedToStage, [&](const Event&) { log += "+parent "; });

  stage.AddChild(parent);
  EXPECT_EQ(log, "+parent +child ");
  EXPECT_EQ(child->GetStage(), &stage);
  log.clear();
  stage.AddChild(child); // moves it from `parent`: leaves the stage and joins it again
  EXPECT_EQ(log, "-child +child ");
  EXPECT_EQ(parent->NumChildren(), 0);
  log.clear();
  offStage->AddChild(child);
  EXPECT_EQ(log, "-child ");
  EXPECT_FALSE(child->OnStage());

  // Objects that outlive their stage keep no links to it.
  {
    // `parent` moves here from the outer stage and `child` from offStage; both live on through the
    // test's own pointers when this stage is destroyed.
    Stage shortLived(10, 10);
    shortLived.AddChild(parent);
    parent->AddChild(child);
  }
  EXPECT_EQ(parent->Parent(), nullptr);
  EXPECT_FALSE(child->OnStage());
  child->RemoveFromParent();
  EXPECT_EQ(parent->NumChildren(), 0);
}
