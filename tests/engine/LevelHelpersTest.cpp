/*
 * Runs the level's helpers for sensors, ropes, chains and carts in a real Box2D world and measures
 * what the bodies do over many frames. Each test builds a level first, adds bodies in pixels,
 * links them through a helper and then steps the level with Frame. Results are read back from
 * Box2D in metres and scaled by 30 to pixels. Tolerances are a pixel or so where the solver moves
 * bodies, and much tighter for values a helper sets directly.
 */
#include "EngineTestSupport.h"

#include "Types/GeomType.h"
#include "Types/Materials.h"

#include <algorithm>
#include <cmath>
#include <limits>

using namespace enginetest;

namespace {

constexpr double PI = 3.141592653589793;

// A convex n-gon of radius r about the origin, clockwise on screen.
engine::Polygon Round(int n, double r)
{
  engine::Polygon p;
  for (int k = 0; k < n; ++k)
    p.push_back({r * std::cos(k * 2 * PI / n), r * std::sin(k * 2 * PI / n)});
  return p;
}

// Needs x0 < x1 and y0 < y1 to come out clockwise on screen, like Round.
engine::Polygon Box(double x0, double y0, double x1, double y1) { return {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}}; }

// Converts Box2D metres to level pixels at 30 px a metre.
display::Point Px(b2Vec2 v) { return {v.x * 30.0, v.y * 30.0}; }

double Distance(b2Vec2 a, b2Vec2 b) { return b2Distance(a, b) * 30.0; }

using LevelHelpers = EngineTest;

TEST_F(LevelHelpers, AnOutlineOfManyVerticesIsAllOneSensor)
{
  TestLevel level(1, Artwork());
  level.Build();
  // A solid floor piece, then a 13-vertex outline added to the same body: only the outline
  // becomes a sensor, and all of it, so balls dropped anywhere over it pass through.
  b2Body* body = level.CreateBody2({500, 200}, 0, b2_staticBody, Materials::WOOD, GeomType::POLYGON,
                                   engine::PolygonList{Box(-100, 150, 100, 170)});
  // CreateFixtures returns just the fixtures it added, which lets the caller change them without
  // touching the floor already on the body.
  const std::vector<b2Fixture*> cabin =
    level.CreateFixtures(body, Materials::SENSOR, GeomType::POLYGON, engine::Geometry(Round(13, 60)));
  // Thirteen vertices exceed the 8 that one Box2D polygon holds, so at least two pieces are
  // needed.
  ASSERT_GE(cabin.size(), 2u);
  double area = 0;
  for (b2Fixture* f : cabin) {
    b2MassData m;
    f->GetShape()->ComputeMass(&m, 1);
    area += m.mass * 900;
  }
  // A regular n-gon has area n/2 * r * r * sin(2 pi / n), here about 10875 square px. A piece left
  // out or added twice would miss it by far more than 1.
  EXPECT_NEAR(area, 0.5 * 13 * 60 * 60 * std::sin(2 * PI / 13), 1); // the whole outline, once
  level.SetSensor(cabin, true);
  // Each fixture that is not a sensor adds one.
  int solid = 0;
  for (const b2Fixture* f = body->GetFixtureList(); f; f = f->GetNext())
    solid += !f->IsSensor();
  EXPECT_EQ(solid, 1); // the floor

  std::vector<b2Body*> balls;
  // The outline spans x 440 to 560, so these five balls cross different pieces of it on their way
  // to the floor.
  for (double x : {450.0, 480.0, 500.0, 520.0, 550.0})
    balls.push_back(level.CreateBody2({x, 100}, 0, b2_dynamicBody, Materials::WOOD, GeomType::CIRCLE,
                                      engine::Circle{10, {0, 0}}));
  for (int i = 0; i < 45; ++i)
    Frame(level);
  // The floor's top is at 200 + 150 = 350. Circle takes a diameter, so a ball of 10 rests with its
  // centre 5 px higher, at 345. A piece still solid would hold a ball above that.
  for (b2Body* ball : balls)
    EXPECT_NEAR(ball->GetPosition().y * 30, 200 + 150 - 5, 1.5) << "ball at x " << ball->GetPosition().x * 30;

  // Three points on a line enclose no area, so nothing is added and the list is empty. A null body
  // also gives an empty list.
  EXPECT_TRUE(level.CreateFixtures(body, Materials::WOOD, GeomType::POLYGON, engine::Polygon{{0, 0}, {30, 0}, {60, 0}}).empty());
  EXPECT_EQ(level.CreateFixtures(body, Materials::WOOD, GeomType::CIRCLE, engine::Circle{20, {0, 0}}).size(), 1u);
  EXPECT_TRUE(level.CreateFixtures(nullptr, Materials::WOOD, GeomType::CIRCLE, engine::Circle{20, {0, 0}}).empty());
}

TEST_F(LevelHelpers, ARopeMadeLongerOrShorterMovesWhatHangsOnIt)
{
  struct Case {
    const char* name;
    double to;    ///< new length, px
    int steps;    ///< reached in this many equal steps, one a frame
  };
  const Case cases[] = {{"longer at once", 145, 1}, {"shorter at once", 55, 1}, {"longer 1.5 px a frame", 145, 30},
                        {"shorter 1.5 px a frame", 55, 30}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TestLevel level(1, Artwork());
    level.Build();
    // The origin is the middle of the top edge, where the rope is tied, so the body's y is also
    // the position of the rope's end.
    b2Body* box = level.CreateBody2({500, 100}, 0, b2_dynamicBody, Materials::STEEL, GeomType::POLYGON,
                                    engine::PolygonList{Box(-15, 0, 15, 30)});
    // The world anchor is at y 0 and the box at y 100, which makes the rope 100 px long at the
    // start.
    b2DistanceJoint* rope = level.HangFromWorld(box, {500, 0}, {500, 100});
    ASSERT_NE(rope, nullptr);
    EXPECT_EQ(rope->GetBodyA(), level.ground);
    // Two seconds of rest, since Box2D puts a body to sleep only after it has been still for a
    // while.
    for (int i = 0; i < 60; ++i)
      Frame(level);
    ASSERT_FALSE(box->IsAwake()); // resting: only a woken body follows its rope
    for (int s = 1; s <= c.steps; ++s) {
      // Equal steps from 100 to the target: for 145 in 30 steps the first gives 101.5 and the last
      // exactly 145. The factors are doubles, so s / c.steps is never an integer division.
      ASSERT_TRUE(level.SetRopeLength(rope, 100 + (c.to - 100) * s / c.steps));
      Frame(level);
    }
    for (int i = 0; i < 60; ++i)
      Frame(level);
    // With the upper anchor at y 0, the box's y equals the rope's length.
    EXPECT_NEAR(box->GetPosition().y * 30, c.to, 1);
    EXPECT_FLOAT_EQ(rope->GetMinLength(), rope->GetMaxLength()); // still a rigid rope
    EXPECT_NEAR(rope->GetLength() * 30, c.to, 1e-3);
  }

  TestLevel level(1, Artwork());
  level.Build();
  b2Body* a = level.CreateBody2({500, 100}, 0, b2_dynamicBody, Materials::WOOD, GeomType::CIRCLE, engine::Circle{20, {0, 0}});
  // Joint kind 1 is a revolute joint, which has no length to set; the call must report false and
  // leave it alone.
  b2Joint* hinge = level.CreateJoint(1, level.ground, a, false, {a->GetPosition()});
  EXPECT_FALSE(level.SetRopeLength(hinge, 50));
  b2DistanceJoint* rope = level.HangFromWorld(a, {500, 0}, {500, 100});
  // Zero, negative and non-finite lengths are refused, and the rope keeps its 100 px.
  for (double bad : {0.0, -5.0, std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity()})
    EXPECT_FALSE(level.SetRopeLength(rope, bad)) << bad;
  EXPECT_NEAR(rope->GetLength() * 30, 100, 1e-3);
}

TEST_F(LevelHelpers, ASpringyRopeStretchesAsItsFrequencySays)
{
  // A ball of 80 px hung by its top on a rope of about 115 px, as on a swing; rest length
  // kept, stiffness from the ball's mass. A 50 Hz rope holds like a rope; 1 Hz sags and bounces.
  struct Case {
    double hz;
    double minStretch, maxStretch; ///< px, the largest stretch over two seconds
  };
  for (const Case& c : {Case{50, 0, 1}, Case{1, 8, 40}}) {
    SCOPED_TRACE(c.hz);
    TestLevel level(1, Artwork());
    level.Build();
    // The diameter is 80, so the top of the ball is at 113 - 40 = 73, the point the rope is tied
    // to.
    b2Body* ball = level.CreateBody2({2816, 113}, 0, b2_dynamicBody, Materials::WOOD, GeomType::CIRCLE,
                                     engine::Circle{80, {0, 0}});
    b2DistanceJoint* rope = level.HangFromWorld(ball, {2733, -7.5}, {2816, 73}, c.hz, 0);
    ASSERT_NE(rope, nullptr);
    const double rest = rope->GetLength() * 30;
    const double omega = 2 * PI * c.hz;
    // Stiffness is mass times omega squared. At 1 Hz omega is 6.28, so it is about 39.5 times the
    // ball's mass; the other end is the fixed ground and adds no mass.
    EXPECT_NEAR(rope->GetStiffness(), ball->GetMass() * omega * omega, ball->GetMass() * omega * omega * 1e-4);
    EXPECT_EQ(rope->GetDamping(), 0);
    EXPECT_LT(rope->GetMinLength(), rope->GetMaxLength()); // or Box2D would ignore the spring
    double most = 0, left = 2816;
    for (int i = 0; i < 60; ++i) {
      Frame(level);
      // Stops at the first NaN or infinity, which could otherwise slip through the running maximum
      // and minimum.
      ASSERT_TRUE(std::isfinite(ball->GetPosition().x) && std::isfinite(ball->GetPosition().y));
      // Measured between the live anchors, so it shows the real stretch; the rest length was read
      // before the first step.
      most = std::max(most, Distance(rope->GetAnchorA(), rope->GetAnchorB()) - rest);
      left = std::min(left, ball->GetPosition().x * 30.0);
    }
    EXPECT_GE(most, c.minStretch);
    EXPECT_LE(most, c.maxStretch);
    EXPECT_LT(left, 2700); // it swings through below its anchor

    // A frequency of 0 takes the spring away and brings the two length limits together again.
    EXPECT_TRUE(level.SetRopeSpring(rope, 0, 0)); // rigid again
    EXPECT_EQ(rope->GetStiffness(), 0);
    EXPECT_FLOAT_EQ(rope->GetMinLength(), rope->GetMaxLength());
  }

  TestLevel level(1, Artwork());
  level.Build();
  // Without fixtures there is no mass to spring: the rope stays rigid and says so.
  b2Body* bare = level.CreateBody2({400, 100}, 0, b2_dynamicBody, Materials::WOOD, 7, engine::Geometry{});
  b2DistanceJoint* rope = level.HangFromWorld(bare, {400, 0}, {400, 100});
  EXPECT_FALSE(level.SetRopeSpring(rope, 50, 0));
  EXPECT_FLOAT_EQ(rope->GetMinLength(), rope->GetMaxLength());
}

TEST_F(LevelHelpers, AChainHangsFromItsNailAndLetsItsLoadGo)
{
  TestLevel level(1, Artwork());
  level.Build();
  b2Body* nail = level.CreateBody2({600, 40}, 0, b2_staticBody, Material(0.5, 0.4, 0.2), GeomType::CIRCLE,
                                   engine::Circle{10, {0, 0}});
  std::vector<b2Body*> links;
  // Each link is 20 px long with its origin at its top, so its lower end meets the origin of the
  // next one.
  for (int i = 0; i < 7; ++i)
    links.push_back(level.CreateBody2({600, 40 + 20.0 * i}, 0, b2_dynamicBody, Material(3, 0.4, 0), GeomType::POLYGON,
                                      engine::PolygonList{Box(-3, 0, 3, 20)}));
  b2Body* ball = level.CreateBody2({600, 215}, 0, b2_dynamicBody, Material(0.5, 0.4, 0.2), GeomType::CIRCLE,
                                   engine::Circle{70, {0, 35}});
  const std::vector<b2Joint*> chain = level.CreateChain(nail, links, ball);
  // Seven links need eight joints, one more for the ball at the end.
  ASSERT_EQ(chain.size(), 8u);
  for (std::size_t i = 0; i < chain.size(); ++i) {
    ASSERT_NE(chain[i], nullptr);
    EXPECT_EQ(chain[i]->GetType(), e_revoluteJoint);
    // Body A is the upper neighbour, and the joint sits at that body's origin.
    EXPECT_EQ(chain[i]->GetBodyA(), i == 0 ? nail : links[i - 1]);
    EXPECT_EQ(chain[i]->GetBodyB(), i < links.size() ? links[i] : ball);
    const display::Point at = Px(chain[i]->GetAnchorA()), origin = Px(chain[i]->GetBodyA()->GetPosition());
    EXPECT_NEAR(at.x, origin.x, 1e-3);
    EXPECT_NEAR(at.y, origin.y, 1e-3);
  }

  // 6 m/s is 180 px a second sideways, enough to load all the joints while they turn.
  ball->SetLinearVelocity(b2Vec2(6, 0)); // a swing
  for (int i = 0; i < 90; ++i) {
    Frame(level);
    for (b2Joint* j : chain)
      ASSERT_LT(Distance(j->GetAnchorA(), j->GetAnchorB()), 1.5) << "a link came apart";
  }
  // The last joint starts 120 px below the nail, at the origin of the seventh link; the bound
  // leaves room for one more link.
  EXPECT_LT(Distance(nail->GetPosition(), chain.back()->GetAnchorB()), 7 * 20 + 1.5);

  // The joint is gone after this and its pointer in chain must not be used again; the checks below
  // look at the ball alone.
  level.DestroyJoint(chain.back()); // as a lever lets the wrecking ball drop
  const double y = ball->GetPosition().y * 30;
  for (int i = 0; i < 20; ++i)
    Frame(level);
  EXPECT_GT(ball->GetPosition().y * 30, y + 60);
}

TEST_F(LevelHelpers, ACartRollsOnItsFreeWheels)
{
  TestLevel level(1, Artwork());
  level.Build();
  level.CreateBody2({0, 360}, 0, b2_staticBody, Materials::GROUND, GeomType::POLYGON,
                    engine::PolygonList{Box(0, 0, 2000, 40)});
  // The truck's lower edge is at 343, 17 px above the floor, so only the wheels touch it.
  b2Body* truck = level.CreateBody2({500, 333}, 0, b2_dynamicBody, Material(2, 0.4, 0), GeomType::POLYGON,
                                    engine::PolygonList{Box(-30, -10, 30, 10)});
  // A diameter of 17 puts the wheel's bottom at 351.5 + 8.5 = 360, just on the floor.
  const auto wheel = [&](double x) {
    return level.CreateBody2({x, 351.5}, 0, b2_dynamicBody, Material(10, 0.4, 0), GeomType::CIRCLE,
                             engine::Circle{17, {0, 0}});
  };
  b2Body* w1 = wheel(480);
  b2Body* w2 = wheel(520);
  const auto [j1, j2] = level.CreateCart(truck, w1, w2);
  ASSERT_NE(j1, nullptr);
  ASSERT_NE(j2, nullptr);
  for (auto [joint, w] : {std::pair{j1, w1}, std::pair{j2, w2}}) {
    EXPECT_EQ(joint->GetBodyA(), truck);
    EXPECT_EQ(joint->GetBodyB(), w);
    EXPECT_NEAR(Px(joint->GetAnchorA()).x, Px(w->GetPosition()).x, 1e-3);
    auto* r = static_cast<b2RevoluteJoint*>(joint);
    // With a motor or a limit the joint would brake or stop the wheel.
    EXPECT_FALSE(r->IsMotorEnabled());
    EXPECT_FALSE(r->IsLimitEnabled());
  }
  // All three bodies get the same speed, so the joints feel no jerk. 4 m/s is 120 px a second, at
  // most about 180 px in the 45 frames if nothing slows the cart.
  for (b2Body* b : {truck, w1, w2})
    b->SetLinearVelocity(b2Vec2(4, 0));
  for (int i = 0; i < 45; ++i)
    Frame(level);
  const double travelled = truck->GetPosition().x * 30 - 500;
  EXPECT_GT(travelled, 100); // rolling on, not sliding to a stop
  for (b2Body* w : {w1, w2}) {
    // A wheel that rolls turns by the distance over its radius (clockwise: positive).
    EXPECT_NEAR(w->GetAngle(), travelled / 8.5, travelled / 8.5 * 0.15);
    // The wheels stood 20 px to either side of the truck and must still do so.
    EXPECT_NEAR(std::abs(w->GetPosition().x * 30 - truck->GetPosition().x * 30), 20, 1);
  }
}

} // namespace
