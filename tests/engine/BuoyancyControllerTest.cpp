/*
 * Lets bodies float, sink or vanish in a level with one buoyancy controller, and checks the
 * controller's area calculation alone against figures worked out by hand. The fixture sets the
 * surface and Plank enters its bodies with the controller; a body that is not entered falls as if
 * there were no water. Places are given in pixels, 30 to the metre, with y growing downwards.
 */
#include "EngineTestSupport.h"

#include "Types/GeomType.h"
#include "engine/BuoyancyController.h"

#include <cmath>
#include <numbers>

using namespace enginetest;

namespace {

constexpr double SURFACE = 300; // pixels

// The mass at density 1 equals the area, so this is the wet area over the whole area, summed over
// the fixtures.
double SubmergedFraction(const b2Body* body, const engine::BuoyancyController& water)
{
  double wet = 0, total = 0;
  for (const b2Fixture* f = body->GetFixtureList(); f; f = f->GetNext()) {
    b2Vec2 c;
    wet += engine::BuoyancyController::SubmergedArea(*f, water.normal, water.offset, &c);
    b2MassData m;
    f->GetShape()->ComputeMass(&m, 1);
    total += m.mass;
  }
  return wet / total;
}

} // namespace

class Buoyancy : public EngineTest {
protected:
  void SetUp() override
  {
    EngineTest::SetUp();
    level = std::make_unique<TestLevel>(1, Artwork({0, 0, 3000, 420}));
    level->Build();
    level->player->body->SetEnabled(false);
    water = level->AddController(std::make_unique<engine::BuoyancyController>(*level->world));
    // The offset is measured along a normal that points up, against y: 300 px are 10 m, so the
    // surface lies at -10.
    water->offset = static_cast<float>(-SURFACE / 30);
  }
  b2Body* Plank(double x, double y, double density)
  {
    b2Body* body = level->CreateBody2({x, y}, 0, b2_dynamicBody, {density, 0.4, 0}, GeomType::POLYGON,
                                      engine::PolygonList{{{-60, -15}, {60, -15}, {60, 15}, {-60, 15}}});
    water->AddBody(body);
    return body;
  }
  std::unique_ptr<TestLevel> level;
  engine::BuoyancyController* water = nullptr;
};

TEST_F(Buoyancy, HalfTheFluidDensityFloatsHalfSubmerged)
{
  // A floating body displaces its own weight, so half under at density 1.25 means a fluid of 2.5.
  // Entered twice, the ball would get double the lift and float a quarter under.
  b2Body* plank = Plank(500, 250, 1.25);
  b2Body* ball = level->CreateBody2({800, 250}, 0, b2_dynamicBody, {1.25, 0.4, 0}, GeomType::CIRCLE, engine::Circle{60, {0, 0}});
  water->AddBody(ball);
  water->AddBody(ball); // once only
  for (int i = 0; i < 300; ++i)
    Frame(*level);
  EXPECT_NEAR(SubmergedFraction(plank, *water), 0.5, 0.03);
  EXPECT_NEAR(SubmergedFraction(ball, *water), 0.5, 0.03);
  EXPECT_NEAR(plank->GetLinearVelocity().Length(), 0, 0.05);
  EXPECT_NEAR(plank->GetPosition().y * 30, SURFACE, 2);
}

TEST_F(Buoyancy, DenserBodiesSinkAndBodiesOutsideTheControllerFall)
{
  b2Body* heavy = Plank(500, 250, 3);
  b2Body* dry = level->CreateBody2({900, 250}, 0, b2_dynamicBody, {1.25, 0.4, 0}, GeomType::CIRCLE, engine::Circle{60, {0, 0}});
  for (int i = 0; i < 90; ++i)
    Frame(*level);
  EXPECT_GT(heavy->GetPosition().y * 30, SURFACE + 100);
  EXPECT_GT(heavy->GetLinearVelocity().y, 0);
  // Drag keeps the sinking slow compared with a free fall.
  EXPECT_GT(dry->GetPosition().y * 30, heavy->GetPosition().y * 30 + 500);
}

TEST_F(Buoyancy, DestroyedBodiesLeaveTheController)
{
  b2Body* a = Plank(500, 250, 1);
  b2Body* b = Plank(700, 250, 1);
  level->DestroyBody(a);
  level->world->DestroyBody(b); // even behind the level's back
  EXPECT_TRUE(water->Bodies().empty());
  // A step after both are gone would trip over a body still held.
  Frame(*level);
}

TEST(BuoyancyArea, CirclesAndPolygonsAgainstTheSurface)
{
  b2World world(b2Vec2(0, 13.5f));
  b2BodyDef def;
  def.position.Set(0, 0);
  b2Body* body = world.CreateBody(&def);
  b2CircleShape circle;
  circle.m_radius = 1;
  b2Fixture* round = body->CreateFixture(&circle, 1);
  b2PolygonShape box;
  box.SetAsBox(1, 1, b2Vec2(5, 0), 0);
  b2Fixture* square = body->CreateFixture(&box, 1);
  const b2Vec2 up(0, -1);
  struct Case {
    const b2Fixture* fixture;
    float surfaceY;
    float area, centroidY;
  };
  const float pi = std::numbers::pi_v<float>;
  // For the 2 by 2 square with the surface at 0.5, the part below is 2 by 0.5: area 1, with its
  // middle at 0.75.
  const std::vector<Case> cases = {
      {round, 0, pi / 2, 4 / (3 * pi)}, {round, -2, pi, 0},   {round, 2, 0, 0},
      {square, 0, 2, 0.5f},             {square, 0.5f, 1, 0.75f}, {square, -1, 4, 0},
  };
  for (const Case& c : cases) {
    b2Vec2 centroid(0, 0);
    // With up as (0, -1), a surface at height y has the offset -y.
    const float area = engine::BuoyancyController::SubmergedArea(*c.fixture, up, -c.surfaceY, &centroid);
    EXPECT_NEAR(area, c.area, 1e-4) << c.surfaceY;
    // With nothing under water there is no centroid to compare.
    if (c.area > 0) {
      EXPECT_NEAR(centroid.y, c.centroidY, 1e-4) << c.surfaceY;
    }
  }
}
