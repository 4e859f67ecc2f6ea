/*
 * Tests the splitting of outlines into convex pieces and the filter that keeps unusable polygons
 * from Box2D. ConvexDecompose works in pixels, and its pieces are checked for shape and, where the
 * outline has a proper area, for their total. PhysicsPieces returns vertex lists scaled for the
 * physics, here 30 pixels to a metre; these go into a real b2PolygonShape, whose asserts end the
 * run on a bad piece. The random outlines come from fixed seeds, so a failure can be repeated.
 */
#include "engine/ConvexDecomposition.h"
#include "engine/PolygonShapes.h"

#include <gtest/gtest.h>
#include <numbers>

#include <cmath>
#include <random>

using engine::Polygon;
using engine::PolygonList;

namespace {

// Comparing this sum with the outline's own area shows whether the pieces lose ground or cover
// some of it twice.
double TotalArea(const PolygonList& pieces)
{
  double a = 0;
  for (const Polygon& p : pieces)
    a += engine::PolygonArea(p);
  return a;
}

// Eight is Box2D's limit for the vertices of a polygon. An empty list passes, so a test that needs
// pieces must check for that itself.
void ExpectGoodPieces(const PolygonList& pieces, const std::string& what)
{
  for (const Polygon& p : pieces) {
    EXPECT_GE(p.size(), 3u) << what;
    EXPECT_LE(p.size(), 8u) << what;
    EXPECT_TRUE(engine::IsConvex(p)) << what;
    EXPECT_GT(engine::ShoelaceSum(p), 0) << what << ": clockwise on screen";
  }
}

// Corners alternate between the two radii, clockwise on screen. Star(7, ...) has 14 corners, which
// a plain triangulation cuts into 14 - 2 = 12 triangles.
Polygon Star(int points, double outer, double inner)
{
  Polygon p;
  for (int k = 0; k < points * 2; ++k) {
    const double a = k * std::numbers::pi / points;
    const double r = k % 2 ? inner : outer;
    p.push_back({r * std::cos(a), r * std::sin(a)});
  }
  return p;
}

} // namespace

TEST(ConvexDecomposition, KeepsTheAreaWithConvexPiecesOfAtMostEight)
{
  struct Case {
    std::string name;
    Polygon outline;
  };
  Polygon comb{{0, 0}, {200, 0}, {200, 100}};
  // Runs from right to left because the outline has come clockwise to (200, 100). Three corners a
  // tooth bring the comb to 34 points.
  for (int t = 9; t >= 0; --t) { // ten teeth hanging down
    comb.push_back({t * 20.0 + 15, 100});
    comb.push_back({t * 20.0 + 10, 160});
    comb.push_back({t * 20.0 + 5, 100});
  }
  comb.push_back({0, 100});
  Polygon terrain{{0, 0}}; // a hilly ground strip of 60 points with a flat bottom
  for (int i = 0; i <= 60; ++i)
    terrain.push_back({i * 25.0, -60 - 30 * std::sin(i * 0.7) - 15 * std::cos(i * 1.9)});
  terrain.push_back({1500, 0});
  std::reverse(terrain.begin(), terrain.end()); // given the other way round
  // Convex already, but 40 corners are more than eight, so it must be split all the same.
  Polygon circle;
  for (int k = 0; k < 40; ++k)
    circle.push_back({100 * std::cos(k * 0.1570796), 100 * std::sin(k * 0.1570796)});

  const std::vector<Case> cases = {
      {"L", {{0, 0}, {100, 0}, {100, 30}, {30, 30}, {30, 100}, {0, 100}}},
      {"star", Star(7, 100, 40)},
      {"comb", comb},
      {"terrain", terrain},
      {"convex 40-gon", circle},
      {"with repeated and collinear points", {{0, 0}, {0, 0}, {50, 0}, {100, 0}, {100, 100}, {50, 50}, {0, 100}}},
  };
  for (const Case& c : cases) {
    const PolygonList pieces = engine::ConvexDecompose(c.outline);
    ASSERT_FALSE(pieces.empty()) << c.name;
    ExpectGoodPieces(pieces, c.name);
    EXPECT_NEAR(TotalArea(pieces), engine::PolygonArea(c.outline), 1e-6 * engine::PolygonArea(c.outline)) << c.name;
  }
  EXPECT_LT(engine::ConvexDecompose(Star(7, 100, 40)).size(), 12u); // merged, not left as the 12 triangles
}

TEST(ConvexDecomposition, DegenerateInputGivesLittleOrNothing)
{
  // No areas are expected here: some of these outlines have none, and the two halves of the bow
  // tie cancel to a signed area of 0. An empty result is as good as a few tiny pieces.
  const std::vector<Polygon> cases = {
      {},
      {{1, 1}},
      {{0, 0}, {10, 10}},
      {{0, 0}, {30, 0}, {60, 0}},          // all on a line
      {{0, 0}, {0, 0}, {0, 0}, {0, 0}},    // one point
      {{0, 0}, {10, 0}, {10, 0.01}, {0, 0.01}, {5, 0.005}},
      {{0, 0}, {100, 100}, {100, 0}, {0, 100}}, // a bow tie: crosses itself
      {{0, 0}, {NAN, 3}, {10, 0}, {10, 10}},
  };
  for (const Polygon& p : cases) {
    const PolygonList pieces = engine::ConvexDecompose(p);
    ExpectGoodPieces(pieces, "degenerate");
    for (const Polygon& piece : pieces)
      for (const auto& v : piece)
        EXPECT_TRUE(std::isfinite(v.x) && std::isfinite(v.y));
    // Whatever comes back must still be safe for the physics.
    for (const auto& piece : engine::PhysicsPieces(p, 30)) {
      EXPECT_TRUE(engine::IsValidBox2DPolygon(piece.data(), static_cast<int>(piece.size())));
      b2PolygonShape shape;
      shape.Set(piece.data(), static_cast<int>(piece.size()));
    }
  }
}

TEST(ConvexDecomposition, RandomOutlinesNeverBreakThePhysics)
{
  std::mt19937 rng(7);
  std::uniform_real_distribution<double> radius(5, 120), jitter(-0.2, 0.2);
  for (int round = 0; round < 200; ++round) {
    Polygon p; // star-shaped around the origin, so simple
    const int n = 3 + round % 40;
    for (int k = 0; k < n; ++k) {
      // Each ray strays by at most 0.2 of a step, so neighbours stay 0.6 to 1.4 steps apart and
      // keep their order. With three corners that is at most 1.4 × 120 = 168 degrees, still under
      // half a turn.
      const double a = (k + jitter(rng)) * 2 * std::numbers::pi / n;
      const double r = radius(rng);
      p.push_back({r * std::cos(a), r * std::sin(a)});
    }
    const PolygonList pieces = engine::ConvexDecompose(p);
    ExpectGoodPieces(pieces, "random " + std::to_string(round));
    // The fixed 1e-6 keeps the tolerance from shrinking to almost nothing for small outlines.
    EXPECT_NEAR(TotalArea(pieces), engine::PolygonArea(p), 1e-6 * engine::PolygonArea(p) + 1e-6) << round;
    for (const auto& piece : engine::PhysicsPieces(p, 30)) {
      EXPECT_LE(piece.size(), 8u);
      EXPECT_TRUE(engine::IsValidBox2DPolygon(piece.data(), static_cast<int>(piece.size())));
      b2PolygonShape shape; // Box2D's own asserts are on: a bad piece aborts here
      shape.Set(piece.data(), static_cast<int>(piece.size()));
      b2MassData mass;
      shape.ComputeMass(&mass, 1);
      EXPECT_GT(mass.mass, 0);
    }
  }
}

TEST(PolygonShapes, TinyAndThinPolygonsNeverReachSetBroken)
{
  std::mt19937 rng(11);
  std::uniform_real_distribution<double> coord(-0.3, 0.3); // pixels: around the weld distance
  std::uniform_real_distribution<double> wide(-200, 200);
  for (int round = 0; round < 2000; ++round) {
    // Odd rounds give specks within 0.3 pixels of the origin, even ones slivers up to 400 long and
    // 0.6 high. Nothing is compared: the test passes if neither Set nor ComputeMass trips an
    // assert.
    Polygon p;
    const int n = 3 + round % 10;
    for (int k = 0; k < n; ++k)
      p.push_back(round % 2 ? display::Point{coord(rng), coord(rng)} : display::Point{wide(rng), coord(rng)});
    for (const auto& piece : engine::PhysicsPieces(p, 30)) {
      b2PolygonShape shape;
      shape.Set(piece.data(), static_cast<int>(piece.size()));
      b2MassData mass;
      shape.ComputeMass(&mass, 1);
    }
  }
}

TEST(PolygonShapes, RejectsWhatBox2DWouldAssertOn)
{
  struct Case {
    std::vector<b2Vec2> v;
    bool valid;
  };
  // Box2D merges points closer than 0.0025 m, half its linear slop. So 0.002 is merged, and so is
  // (0.001, 0.001), at a distance of about 0.0014. Fewer than three points left over, or points on
  // one line, make no polygon.
  const std::vector<Case> cases = {
      {{{0, 0}, {1, 0}, {1, 1}}, true},
      {{{0, 0}, {1, 0}, {2, 0}}, false},                     // on a line
      {{{0, 0}, {0.002f, 0}, {0, 0.002f}}, false},           // welds to one point
      {{{0, 0}, {1, 0}, {1, 1}, {0.001f, 0.001f}}, true},   // a point welds away, three remain
      {{{0, 0}, {1, 0}, {0.0005f, 0.002f}}, false},          // welds to two
      {{{0, 0}, {1, 0}}, false},
      {std::vector<b2Vec2>(9, b2Vec2(0, 0)), false},         // too many for Set
  };
  for (std::size_t i = 0; i < cases.size(); ++i)
    EXPECT_EQ(engine::IsValidBox2DPolygon(cases[i].v.data(), static_cast<int>(cases[i].v.size())), cases[i].valid) << i;
}
