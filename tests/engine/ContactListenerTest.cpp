/*
 * Checks what the contact listener reports while bodies fall, rest, overlap and disappear. The
 * fixture builds one level per test and switches off the level's own ball; its helpers then add
 * balls and ledges at pixel positions. Contacts come about while the world is stepped, so the
 * tests run Frame before they ask Touch or IsTouching.
 */
#include "EngineTestSupport.h"

#include "Types/GeomType.h"
#include "Types/Materials.h"

using namespace enginetest;

namespace {

const engine::Polygon LEDGE{{-100, 0}, {100, 0}, {100, 20}, {-100, 20}}; // origin on the top surface
// The first number is the diameter: the ball comes to rest with its centre 13.65 above the ledge.
const engine::Circle BALL{27.3, {0, 0}};

} // namespace

class Contacts : public EngineTest {
protected:
  void SetUp() override
  {
    EngineTest::SetUp();
    level = std::make_unique<TestLevel>(1, Artwork());
    level->Build();
    // Out of the way: the level's own ball would only fall past.
    level->player->body->SetEnabled(false);
  }
  b2Body* Ball(double x, double y)
  {
    return level->CreateBody2({x, y}, 0, b2_dynamicBody, Materials::PLAYER, GeomType::CIRCLE, BALL);
  }
  b2Body* Ledge(double x, double y, display::ClipPtr clip = nullptr)
  {
    // CreateBody takes the position from the clip, so x and y must be set first; the other branch
    // passes the position itself.
    if (clip) {
      clip->x = x;
      clip->y = y;
      level->graphic->AddChild(clip);
      return level->CreateBody(clip, b2_staticBody, false, Materials::GROUND, GeomType::POLYGON, engine::PolygonList{LEDGE});
    }
    return level->CreateBody2({x, y}, 0, b2_staticBody, Materials::GROUND, GeomType::POLYGON, engine::PolygonList{LEDGE});
  }
  std::unique_ptr<TestLevel> level;
};

// True if the call compiles. Inside a template an overload that does not exist gives false instead
// of a compile error, so a static_assert can test for a forbidden argument order.
template <class First, class Second>
constexpr bool CanTouch = requires(const ContactListener& c, First a, Second b) { c.Touch(a, b); };

TEST_F(Contacts, AOneSidedLedgeLetsTheBallUpThenHoldsIt)
{
  b2Body* ledge = Ledge(500, 300);
  Level::DataOf(ledge)->oneSide = true;
  b2Body* ball = Ball(500, 400);
  ball->SetLinearVelocity(b2Vec2(0, -12));
  // Both flags are needed: without an overlap seen from below, the absence of a touch would prove
  // nothing, as the ball might never have reached the ledge.
  bool touchedFromBelow = false, overlappedFromBelow = false;
  for (int i = 0; i < 120; ++i) {
    Frame(*level);
    const double y = ball->GetPosition().y * 30;
    const bool overlapping = y - 13.65 < 320 && y + 13.65 > 300;
    // Down is positive, so a centre beyond 300 is still below the top surface.
    if (y > 300) {
      overlappedFromBelow |= overlapping;
      touchedFromBelow |= level->contactListener.Touch(ball, ledge);
    }
  }
  EXPECT_TRUE(overlappedFromBelow);
  EXPECT_FALSE(touchedFromBelow);
  EXPECT_NEAR(ball->GetPosition().y * 30, 300 - 13.65, 1.0); // resting on top
  EXPECT_TRUE(level->contactListener.Touch(ball, ledge));
  EXPECT_TRUE(level->contactListener.IsTouching(ball));
}

TEST_F(Contacts, ABreakableLedgeBreaksOnceAndHoldsNothing)
{
  auto clip = std::make_shared<display::Clip>(10);
  clip->AddLabel(1, "live");
  clip->AddLabel(2, "kill");
  clip->name = "plat1";
  b2Body* ledge = Ledge(500, 300, clip);
  Level::DataOf(ledge)->oneSide = true;
  Level::DataOf(ledge)->destroy = true;
  b2Body* first = Ball(500, 200);
  // Lands later than the first ball, so a ledge that broke again for each ball would play FxCrack
  // twice.
  b2Body* second = Ball(500, 120);
  bool touched = false;
  for (int i = 0; i < 60; ++i) {
    Frame(*level);
    touched |= level->contactListener.Touch(first, ledge) || level->contactListener.Touch(second, ledge);
  }
  EXPECT_FALSE(touched);
  EXPECT_EQ(clip->CurrentLabel(), "kill");
  EXPECT_EQ(Count("FxCrack"), 1);
  EXPECT_GT(first->GetPosition().y * 30, 400); // fell through
  EXPECT_GT(second->GetPosition().y * 30, 400);
}

TEST_F(Contacts, TouchTakesTheBodyFirst)
{
  b2Body* ground = Ledge(500, 300);
  // Starts 13.65 - 13.6 = 0.05 pixels inside the ledge, so the two touch without a fall first.
  b2Body* ball = Ball(500, 300 - 13.6);
  for (int i = 0; i < 10; ++i)
    Frame(*level);
  const b2Fixture* groundFixture = ground->GetFixtureList();
  const b2Fixture* ballFixture = ball->GetFixtureList();
  auto& cl = level->contactListener;
  EXPECT_TRUE(cl.Touch(ball, ground));
  EXPECT_TRUE(cl.Touch(ground, ball));
  EXPECT_TRUE(cl.Touch(ballFixture, groundFixture));
  EXPECT_TRUE(cl.Touch(groundFixture, ballFixture));
  EXPECT_TRUE(cl.Touch(ball, groundFixture));
  static_assert(!CanTouch<const b2Fixture*, const b2Body*>, "a fixture before a body must not compile");
  static_assert(CanTouch<const b2Body*, const b2Fixture*>);
  EXPECT_FALSE(cl.Touch(ball, ballFixture)); // its own fixture is not the other one
  EXPECT_TRUE(cl.IsTouching(groundFixture));
}

TEST_F(Contacts, SensorsTouchWhileTheyOverlap)
{
  // A floating dynamic body carrying a sensor, over a static sensor pad and a solid box.
  b2Body* skids = Ball(500, 300);
  // Without gravity the body stays over the pad. It has to be dynamic because Box2D makes no
  // contact between two bodies when neither is.
  skids->SetGravityScale(0);
  level->SetSensor(skids, true);
  b2Body* pad = level->CreateBody2({500, 300}, 0, b2_staticBody, Materials::SENSOR, GeomType::POLYGON, engine::PolygonList{LEDGE});
  level->SetSensor(pad, true);
  b2Body* box = level->CreateBody2({800, 300}, 0, b2_staticBody, Materials::GROUND, GeomType::POLYGON, engine::PolygonList{LEDGE});
  Frame(*level);
  auto& cl = level->contactListener;
  EXPECT_TRUE(cl.Touch(skids, pad));
  EXPECT_FALSE(cl.Touch(skids, box));
  // Moving a body does not refresh its contacts by itself; the next step finds the new overlaps,
  // so Frame must run before Touch is asked.
  skids->SetTransform(b2Vec2(800 / 30.0f, 300 / 30.0f), 0);
  Frame(*level);
  EXPECT_FALSE(cl.Touch(skids, pad));
  EXPECT_TRUE(cl.Touch(skids, box)); // a sensor over a solid body counts as well
}

TEST_F(Contacts, DestroyingABodyDropsItsContactsAtOnce)
{
  b2Body* ground = Ledge(500, 300);
  b2Body* ball = Ball(500, 300 - 13.6);
  b2Body* other = Ball(560, 300 - 13.6);
  for (int i = 0; i < 5; ++i)
    Frame(*level);
  auto& cl = level->contactListener;
  ASSERT_TRUE(cl.Touch(ball, ground));
  const std::size_t before = cl.contacts.size();
  level->DestroyBody(ball);
  // The balls are 60 pixels apart and 27.3 wide, so they do not touch each other, and the
  // destroyed ball held exactly one contact, the one with the ground.
  EXPECT_EQ(cl.contacts.size(), before - 1);
  EXPECT_FALSE(cl.Touch(ball, ground));
  EXPECT_TRUE(cl.Touch(other, ground));
  // Further steps would trip over a contact that still pointed at the destroyed body.
  for (int i = 0; i < 5; ++i)
    Frame(*level);
  EXPECT_TRUE(cl.Touch(other, ground));
}
