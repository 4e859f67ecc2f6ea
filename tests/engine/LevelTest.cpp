/*
 * Tests how a level is built from its artwork, how it is won or lost, and the helpers that make
 * bodies, joints and objects in it. Build finds the clips by name; checkpoints, stars and the exit
 * become objects if a factory was registered beforehand. Static values such as checkPoint and
 * takenStars are read during the build, so tests set them first. Frame moves clock, tweens and
 * level together, while AdvanceMs moves the clock and its timers alone, which is enough for a
 * delayed win or loss. Bodies are placed in pixels, and Box2D answers in metres, 30 pixels to one.
 */
#include "EngineTestSupport.h"

#include "engine/GamePhysicsObject.h"
#include "Types/GeomType.h"
#include "Types/Materials.h"
#include "display/Stage.h"
#include "engine/LevelError.h"
#include "platform/Log.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

using namespace enginetest;

namespace {

// Lists the markers' numbers in the order of gameObjects and skips whatever is not a Marker, such
// as the ball.
std::vector<int> Numbers(const Level& level)
{
  std::vector<int> out;
  for (GameObject* o : level.gameObjects)
    if (auto* m = dynamic_cast<Marker*>(o))
      out.push_back(m->number);
  return out;
}

// Must run before Build, and in each test that wants markers, because SetUp clears the registry.
// The numbers tell the kinds apart in Numbers(): a checkpoint carries its own, a silver star 100,
// a gold one 200 and the exit -1.
void RegisterMarkers()
{
  engine::ObjectRegistry::SetCheckPointFactory(
      [](Level& l, display::ClipPtr c, int n) { return std::make_unique<Marker>(l, std::move(c), n); });
  engine::ObjectRegistry::SetStarFactory(engine::ObjectRegistry::Star::Silver,
                                         [](Level& l, display::ClipPtr c) { return std::make_unique<Marker>(l, c, 100); });
  engine::ObjectRegistry::SetStarFactory(engine::ObjectRegistry::Star::Gold,
                                         [](Level& l, display::ClipPtr c) { return std::make_unique<Marker>(l, c, 200); });
  engine::ObjectRegistry::SetExitFactory([](Level& l, display::ClipPtr c) { return std::make_unique<Marker>(l, c, -1); });
}

// Top and bottom of a static wall's polygon in level pixels.
std::pair<double, double> WallSpan(const b2Body* body)
{
  // The cast is valid for a body whose first fixture is a polygon; further fixtures are not looked
  // at.
  const auto* shape = static_cast<const b2PolygonShape*>(body->GetFixtureList()->GetShape());
  double top = 1e9, bottom = -1e9;
  for (int i = 0; i < shape->m_count; ++i) {
    const b2Vec2 p = body->GetWorldPoint(shape->m_vertices[i]);
    top = std::min(top, p.y * 30.0);
    bottom = std::max(bottom, p.y * 30.0);
  }
  return {top, bottom};
}

int FixtureCount(const b2Body* body)
{
  int n = 0;
  for (const b2Fixture* f = body->GetFixtureList(); f; f = f->GetNext())
    ++n;
  return n;
}

} // namespace

using LevelBuild = EngineTest;

TEST_F(LevelBuild, CheckpointsStopAtTheFirstGap)
{
  RegisterMarkers();
  auto art = Artwork();
  // With 3 missing the search ends after 2, so 4 is not made into an object although its piece is
  // there.
  for (int n : {1, 2, 4})
    art->AddChild(Piece("checkPoint" + std::to_string(n), 500.0 * n, 300, 10, 40, 20));
  TestLevel level(1, art);
  level.Build();
  EXPECT_EQ(Numbers(level), (std::vector<int>{1, 2}));
  EXPECT_NE(art->ChildByName("checkPoint4"), nullptr); // left as plain artwork
  EXPECT_EQ(level.gameObjects.front(), level.player);
}

TEST_F(LevelBuild, TheBallStartsAtTheLastCheckpointReached)
{
  struct Case {
    int reached;
    double ballX, ballY;
    std::vector<int> frames; // of checkpoints 1..3
  };
  // With 2 reached, the ball starts at checkpoint 2, at 500 × 2 = 1000 and 250, and checkpoints 1
  // and 2 show their last frame, 20. With 0 it stays where the artwork has it. No factory is
  // registered, so the frames must be set by the level, not by checkpoint objects.
  const std::vector<Case> cases = {
      {0, 100, 300, {1, 1, 1}},
      {2, 1000, 250, {20, 20, 1}},
  };
  for (const Case& c : cases) {
    Level::checkPoint = c.reached;
    auto art = Artwork();
    for (int n = 1; n <= 3; ++n)
      art->AddChild(Piece("checkPoint" + std::to_string(n), 500.0 * n, 250, 10, 40, 20));
    TestLevel level(1, art);
    level.Build();
    SCOPED_TRACE("checkPoint " + std::to_string(c.reached));
    EXPECT_NEAR(level.player->body->GetPosition().x * 30, c.ballX, 1e-3);
    EXPECT_NEAR(level.player->body->GetPosition().y * 30, c.ballY, 1e-3);
    EXPECT_NEAR(level.player->clip->x, c.ballX, 1e-3); // the artwork is there at once
    for (int n = 1; n <= 3; ++n)
      EXPECT_EQ(level.Piece("checkPoint" + std::to_string(n))->CurrentFrame(), c.frames[n - 1]) << n;
  }
}

TEST_F(LevelBuild, WithoutFactoriesTheFixedChildrenStayArtwork)
{
  auto art = Artwork();
  for (const char* name : {"exit", "checkPoint1", "silverStar1", "goldStar1"})
    art->AddChild(Piece(name, 400, 200));
  TestLevel level(1, art);
  level.Build();
  // A missing factory is no error: the piece is left alone and the level is built without that
  // object.
  EXPECT_EQ(level.exitObject, nullptr);
  EXPECT_EQ(level.gameObjects.size(), 1u); // the ball alone
  for (const char* name : {"exit", "checkPoint1", "silverStar1", "goldStar1"})
    EXPECT_NE(art->ChildByName(name), nullptr) << name;
}

TEST_F(LevelBuild, ObjectsUpdateInCreationOrderBallFirst)
{
  RegisterMarkers();
  auto art = Artwork();
  art->AddChild(Piece("exit", 900, 250));
  art->AddChild(Piece("checkPoint1", 500, 250));
  TestLevel level(1, art);
  level.Build();
  // Guards the fixed indexes below. The cast of element 2 relies on the checkpoint being made
  // after the exit.
  ASSERT_EQ(level.gameObjects.size(), 3u);
  EXPECT_EQ(level.gameObjects[0], level.player);
  EXPECT_EQ(level.gameObjects[1], level.exitObject);
  EXPECT_TRUE(level.firstUpdate);
  Frame(level);
  EXPECT_FALSE(level.firstUpdate);
  EXPECT_EQ(static_cast<Marker*>(level.gameObjects[2])->updates, 1);
}

TEST_F(LevelBuild, StarsTakenInTheSeriesAreLeftOut)
{
  RegisterMarkers();
  // A taken star does not end the search as a gap in the checkpoints does: silverStar3 is still
  // made after 2 is left out, which gives two silver markers and one gold.
  Level::takenStars = {"silverStar2", "goldStar1"};
  auto art = Artwork();
  for (const char* name : {"silverStar1", "silverStar2", "silverStar3", "goldStar1", "goldStar2"})
    art->AddChild(Piece(name, 400, 200));
  TestLevel level(1, art);
  level.Build();
  EXPECT_EQ(art->ChildByName("silverStar2"), nullptr);
  EXPECT_EQ(art->ChildByName("goldStar1"), nullptr);
  EXPECT_NE(art->ChildByName("silverStar3"), nullptr);
  EXPECT_EQ(Numbers(level), (std::vector<int>{100, 100, 200}));
}

TEST_F(LevelBuild, WallsReachThreeFrameHeightsUpAndDown)
{
  TestLevel level(1, Artwork({40, 10, 3000, 420}));
  level.Build();
  EXPECT_DOUBLE_EQ(level.frame.height, 420);
  ASSERT_NE(level.rightFrameBody, nullptr);
  // With the frame's top at 10 and a height of 420, the wall runs from 10 - 3 × 420 = -1250 to 10
  // + 3 × 420 = 1270. That is 840 below the frame's bottom edge at 430. The right wall stands at
  // 40 + 3000 = 3040.
  const auto [top, bottom] = WallSpan(level.rightFrameBody);
  EXPECT_NEAR(top, 10 - 1260, 1e-2);
  EXPECT_NEAR(bottom - (10 + 420), 840, 1e-2);
  EXPECT_NEAR(level.rightFrameBody->GetPosition().x * 30, 3040, 1e-3);
  EXPECT_EQ(level.Symbol(), nullptr);
  // The piece is read for its position and size and then taken out of the artwork.
  EXPECT_EQ(level.graphic->ChildByName("levelFrame"), nullptr);
}

TEST_F(LevelBuild, MissingRequiredChildNamesIt)
{
  auto art = std::make_shared<display::Clip>();
  art->AddChild(Piece("levelFrame", 0, 0, 630, 420));
  TestLevel level(3, art);
  // Caught by hand because the message matters as well as the type: it has to name the child that
  // was not found.
  try {
    level.Build();
    FAIL() << "no error";
  } catch (const engine::LevelError& e) {
    EXPECT_NE(std::string(e.what()).find("playerMC"), std::string::npos) << e.what();
  }
  TestLevel noFrame(3, std::make_shared<display::Clip>());
  EXPECT_THROW(noFrame.Build(), engine::LevelError);
}

TEST_F(LevelBuild, InitRunsWhenTheArtworkJoinsTheStage)
{
  // Nothing calls Build here; joining the stage does it. Taking the graphic off and adding it
  // again must not build a second time, or another ball would turn up in gameObjects.
  display::Stage stage(630, 420);
  TestLevel level(1, Artwork());
  EXPECT_FALSE(level.Built());
  stage.AddChild(level.graphic);
  EXPECT_TRUE(level.Built());
  ASSERT_NE(level.player, nullptr);
  stage.RemoveChild(level.graphic.get());
  stage.AddChild(level.graphic);
  EXPECT_EQ(level.gameObjects.size(), 1u); // built once
}

using LevelOutcome = EngineTest;

TEST_F(LevelOutcome, TheFirstOfWinAndLoseDecides)
{
  struct Case {
    bool winFirst;
    double waitMs;
    int status;
  };
  // A win takes effect after 1500 ms, a loss after 700. At 1400 the level is still in play
  // although Lose was called too, so the second call had no effect. At 1600 a win would have been
  // due, yet the loss stands.
  const std::vector<Case> cases = {
      {true, 1400, LevelStatus::PLAY}, {true, 1500, LevelStatus::WIN},
      {false, 600, LevelStatus::PLAY}, {false, 700, LevelStatus::LOSE},
      {false, 1600, LevelStatus::LOSE},
  };
  for (const Case& c : cases) {
    TestLevel level(1, Artwork());
    level.Build();
    if (c.winFirst) {
      level.Win();
      level.Lose();
    } else {
      level.Lose();
      level.Win();
    }
    // Control is taken away at once, before the delay has run.
    EXPECT_FALSE(level.player->control);
    AdvanceMs(c.waitMs);
    EXPECT_EQ(level.status, c.status) << (c.winFirst ? "win first, " : "lose first, ") << c.waitMs;
  }
}

TEST_F(LevelOutcome, AFallenBallLosesAfterTheDelay)
{
  TestLevel level(1, Artwork());
  level.Build();
  level.player->fall = true;
  Frame(level);
  // The first frame sees the fall and starts the 700 ms delay. Started afresh in each frame, it
  // would never run out; left alone, it ends within the 25 frames below.
  EXPECT_TRUE(level.loseTimer.Running());
  for (int i = 0; i < 25; ++i)
    Frame(level); // the test runs every frame without restarting the delay
  EXPECT_EQ(level.status, LevelStatus::LOSE);
}

TEST_F(LevelOutcome, AWorldThatBreaksLosesTheAttemptAndStopsMoving)
{
  TestLevel level(1, Artwork());
  level.Build();
  b2BodyDef def;
  def.type = b2_dynamicBody;
  b2Body* bad = level.world->CreateBody(&def);
  // After one step a velocity that is not a number makes the position one too, which is how the
  // world gets broken here.
  bad->SetLinearVelocity(b2Vec2(std::numeric_limits<float>::quiet_NaN(), 0));
  // Has to exist before the frame that breaks the world, or its line would be missed.
  platform::LogCapture log;
  Frame(level);
  EXPECT_TRUE(level.worldBroken);
  EXPECT_TRUE(level.loseTimer.Running());
  ASSERT_EQ(log.Count("level"), 1);
  EXPECT_NE(log.Lines()[0].find("the physics world broke"), std::string::npos) << log.Lines()[0];
  // Taken after the break, so the exact comparison below covers the later frames. The ball hangs
  // in mid-air, so a single further step would move it.
  const b2Vec2 ball = level.player->body->GetPosition();
  for (int i = 0; i < 25; ++i)
    Frame(level);
  EXPECT_EQ(level.status, LevelStatus::LOSE);
  EXPECT_EQ(level.player->body->GetPosition(), ball) << "nothing is stepped in a broken world";
  EXPECT_EQ(log.Count("level"), 1) << "said once";
}

TEST_F(LevelOutcome, AStatusSetDirectlyIsNotOverwritten)
{
  TestLevel level(1, Artwork());
  level.Build();
  level.Win();
  level.status = LevelStatus::LOSE; // as an object may declare it
  // Just long enough for the pending win to come due; it must then leave the status alone.
  AdvanceMs(1500);
  EXPECT_EQ(level.status, LevelStatus::LOSE);
}

using LevelConstruction = EngineTest;

TEST_F(LevelConstruction, SetCollideWithAGroupResetsCategoryAndMask)
{
  TestLevel level(1, Artwork());
  level.Build();
  const engine::Polygon box{{0, 0}, {20, 0}, {20, 20}, {0, 20}};
  b2Body* a = level.CreateBody2({300, 100}, 0, b2_dynamicBody, Materials::WOOD, GeomType::POLYGON, engine::PolygonList{box});
  b2Body* b = level.CreateBody2({340, 100}, 0, b2_dynamicBody, Materials::WOOD, GeomType::POLYGON, engine::PolygonList{box, box});
  // Moves the filters away from Box2D's defaults, category 1 and mask 0xFFFF. Without this the
  // checks would pass even if the second call reset nothing. Body b has two fixtures to show that
  // each of them is reached.
  level.SetCollide({a, b}, 0, 4, 2);
  level.SetCollide({a, b}, -1);
  for (b2Body* body : {a, b})
    for (b2Fixture* f = body->GetFixtureList(); f; f = f->GetNext()) {
      EXPECT_EQ(f->GetFilterData().groupIndex, -1);
      EXPECT_EQ(f->GetFilterData().categoryBits, 1);
      EXPECT_EQ(f->GetFilterData().maskBits, 0xFFFF);
    }
}

TEST_F(LevelConstruction, PulleyGroundAnchorsHangAboveTheCentresOfMass)
{
  TestLevel level(1, Artwork());
  level.Build();
  // Off-centre boxes, so the centre of mass differs from the origin.
  const engine::Polygon box{{0, 0}, {30, 0}, {30, 60}, {0, 60}};
  b2Body* a = level.CreateBody2({300, 300}, 0, b2_dynamicBody, Materials::WOOD, GeomType::POLYGON, engine::PolygonList{box});
  b2Body* b = level.CreateBody2({600, 330}, 0, b2_dynamicBody, Materials::WOOD, GeomType::POLYGON, engine::PolygonList{box});
  // The first two numbers are rope lengths in pixels, 165 / 30 = 5.5 m and 285 / 30 = 9.5 m, the
  // third is the ratio. A's centre of mass lies at (300 + 30) / 30 = 11 m, so its ground anchor
  // hangs at 11 - 5.5 = 5.5. The anchor's x comes from the body's origin, not from the centre.
  auto* pulley = static_cast<b2PulleyJoint*>(level.CreateJoint(4, a, b, false, {165, 285, 1}));
  ASSERT_NE(pulley, nullptr);
  EXPECT_NEAR(pulley->GetGroundAnchorA().x, a->GetPosition().x, 1e-5);
  EXPECT_NEAR(a->GetWorldCenter().y - pulley->GetGroundAnchorA().y, 5.5, 1e-5);
  EXPECT_NEAR(b->GetWorldCenter().y - pulley->GetGroundAnchorB().y, 9.5, 1e-5);
  EXPECT_NEAR(pulley->GetAnchorA().y, a->GetPosition().y, 1e-5); // body anchors at the origins
}

TEST_F(LevelConstruction, JointKindsBuildTheirJoints)
{
  TestLevel level(1, Artwork());
  level.Build();
  const engine::Circle wheel{30, {0, 0}};
  const auto body = [&](double x) { return level.CreateBody2({x, 100}, 0, b2_dynamicBody, 1, GeomType::CIRCLE, wheel); };
  b2Body* a = body(200);
  b2Body* b = body(260);
  const b2Vec2 at(230 / 30.0f, 100 / 30.0f);
  struct Case {
    int kind;
    std::vector<JointArg> args;
    b2JointType type;
  };
  // Anchors are points in metres, unlike the pixel lengths of a pulley. Kinds 4 and 6, pulley and
  // gear, take other arguments and are built in tests of their own.
  const std::vector<Case> cases = {
      {1, {at}, e_revoluteJoint},
      {2, {at, b2Vec2(0, 1)}, e_prismaticJoint},
      {3, {a->GetPosition(), b->GetPosition()}, e_distanceJoint},
      {8, {at}, e_weldJoint},
      {9, {at}, e_frictionJoint},
  };
  for (const Case& c : cases) {
    b2Joint* j = level.CreateJoint(c.kind, a, b, true, c.args);
    ASSERT_NE(j, nullptr) << c.kind;
    EXPECT_EQ(j->GetType(), c.type) << c.kind;
    EXPECT_TRUE(j->GetCollideConnected());
    // Removed so that the next kind is tried on two bodies that are free again.
    level.DestroyJoint(j);
  }
  // A wrong kind or argument list is a fault of the level, said as one; Box2D would abort on a
  // joint from a body to itself.
  const struct {
    int kind;
    b2Body* bodyA;
    b2Body* bodyB;
    std::vector<JointArg> args;
    const char* why;
  } refused[] = {
      {5, a, b, {at}, "no such kind"},
      {7, a, b, {at}, "no such kind"},
      {1, a, b, {}, "takes an anchor"},
      {2, a, b, {at}, "takes an anchor and an axis"},
      {2, a, b, {at, b2Vec2(0, 0)}, "axis has no length"},
      {3, a, b, {at, 1.0}, "takes two anchors"},
      {4, a, b, {165, 285, 0}, "ratio is not above 0"},
      {1, a, a, {at}, "joins a body to itself"},
      {8, b, nullptr, {at}, "a body is missing"},
  };
  // Each row must end in a LevelError whose text contains its `why`. ADD_FAILURE records a joint
  // that was made after all and lets the remaining rows run.
  for (const auto& c : refused) {
    try {
      level.CreateJoint(c.kind, c.bodyA, c.bodyB, false, c.args);
      ADD_FAILURE() << c.why << ": made a joint";
    } catch (const engine::LevelError& e) {
      EXPECT_NE(std::string(e.what()).find(c.why), std::string::npos) << e.what();
    }
  }
}

TEST_F(LevelConstruction, GearJointsGoBeforeTheJointsTheyCouple)
{
  TestLevel level(1, Artwork());
  level.Build();
  const engine::Circle wheel{30, {0, 0}};
  b2Body* w1 = level.CreateBody2({200, 100}, 0, b2_dynamicBody, 1, GeomType::CIRCLE, wheel);
  b2Body* w2 = level.CreateBody2({260, 100}, 0, b2_dynamicBody, 1, GeomType::CIRCLE, wheel);
  b2Body* hub = level.CreateBody2({230, 100}, 0, b2_dynamicBody, 1, GeomType::CIRCLE, engine::Circle{4, {0, 0}});
  // A Box2D gear turns the second body of each joint it couples, so the wheels are passed second
  // and the hub and the ground first.
  b2Joint* j1 = level.CreateJoint(1, hub, w1, false, {w1->GetPosition()});
  b2Joint* j2 = level.CreateJoint(1, level.ground, w2, false, {w2->GetPosition()});
  // A gear takes two joints and a ratio. Its bodies come from those joints, so the body arguments
  // stay null.
  b2Joint* gear = level.CreateJoint(6, nullptr, nullptr, false, {j1, j2, 2});
  ASSERT_NE(gear, nullptr);
  EXPECT_EQ(gear->GetBodyA(), w1);
  EXPECT_EQ(gear->GetBodyB(), w2);
  level.DestroyBody(hub); // takes j1, so the gear must go first
  for (int i = 0; i < 5; ++i)
    Frame(level);
  int joints = 0;
  for (b2Joint* j = level.world->GetJointList(); j; j = j->GetNext())
    ++joints;
  // j1 went with the hub and the gear before it, which leaves j2.
  EXPECT_EQ(joints, 1);
}

TEST_F(LevelConstruction, GetBodyAtPoint)
{
  TestLevel level(1, Artwork());
  level.Build();
  const engine::Polygon box{{0, 0}, {60, 0}, {60, 60}, {0, 60}};
  b2Body* rock = level.CreateBody2({300, 300}, 0, b2_staticBody, Materials::GROUND, GeomType::POLYGON, engine::PolygonList{box});
  b2Body* crate = level.CreateBody2({600, 300}, 0, b2_dynamicBody, Materials::WOOD, GeomType::POLYGON, engine::PolygonList{box});
  b2Body* sensor = level.CreateBody2({900, 300}, 0, b2_kinematicBody, Materials::SENSOR, GeomType::POLYGON, engine::PolygonList{box});
  level.SetSensor(sensor, true);
  struct Case {
    double x, y;
    bool includeStatic;
    b2Body* expected;
  };
  // The boxes reach 60 pixels right and down from their origins, so 330 is the middle of the rock
  // and 370 lies 10 past its edge. Leaving statics out hides the rock but not the crate, and a
  // sensor on a kinematic body is found like a solid one.
  const std::vector<Case> cases = {
      {150, 100, true, nullptr},  {330, 330, true, rock},    {330, 330, false, nullptr},
      {630, 330, false, crate},   {930, 330, true, sensor},  {370, 330, true, nullptr},
      {-10, 200, false, nullptr}, // inside the left wall, statics excluded
  };
  for (const Case& c : cases)
    EXPECT_EQ(level.GetBodyAtPoint(b2Vec2(c.x / 30, c.y / 30), c.includeStatic), c.expected) << c.x << "," << c.y;
}

TEST_F(LevelConstruction, LargePolygonsSplitAndFlatOnesAddNothing)
{
  TestLevel level(1, Artwork());
  level.Build();
  engine::Polygon round; // an 18-gon, clockwise on screen
  for (int k = 0; k < 18; ++k) {
    const double a = k * 2 * std::numbers::pi / 18;
    round.push_back({60 * std::cos(a), 60 * std::sin(a)});
  }
  const engine::Polygon flat{{0, 0}, {30, 0}, {60, 0}};
  const engine::Polygon sliver{{0, 0}, {30, 0.001}, {60, 0}};
  b2Body* body = level.CreateBody2({500, 100}, 0, b2_dynamicBody, Materials::WOOD, GeomType::POLYGON,
                                   engine::PolygonList{round, flat, sliver});
  // Cutting along a diagonal adds two corners for each extra piece, so k pieces share 18 + 2(k -
  // 1) corners. With at most 8 in each, k must be at least 3.
  EXPECT_GE(FixtureCount(body), 3);
  // Area of a regular polygon, n r² sin(2π / n) / 2: 32400 × sin 20° is about 11081 square pixels,
  // and dividing by 30 × 30 gives about 12.31 square metres.
  const double area = 0.5 * 18 * 60 * 60 * std::sin(2 * std::numbers::pi / 18) / 900.0;
  EXPECT_NEAR(body->GetMass(), area, 1e-3); // density 1: mass is the area, and only the 18-gon's
  for (const b2Fixture* f = body->GetFixtureList(); f; f = f->GetNext())
    EXPECT_LE(static_cast<const b2PolygonShape*>(f->GetShape())->m_count, 8);

  // An outline without area is not an error: the body is made with no fixture, and CreateFixture
  // returns null, which callers must expect.
  b2Body* empty = level.CreateBody2({800, 100}, 0, b2_dynamicBody, Materials::WOOD, GeomType::POLYGON, engine::PolygonList{flat});
  EXPECT_EQ(FixtureCount(empty), 0);
  EXPECT_EQ(level.CreateFixture(empty, Materials::WOOD, GeomType::POLYGON, flat), nullptr);
  // With 7 as the kind of geometry the body is made too, again without a fixture and without an
  // exception.
  EXPECT_EQ(FixtureCount(level.CreateBody2({0, 0}, 0, b2_staticBody, 3, 7, engine::PolygonList{round})), 0);
}

TEST_F(LevelConstruction, ATripleAndItsIdentifierBuildTheSameFixture)
{
  TestLevel level(1, Artwork());
  level.Build();
  const engine::Polygon box{{0, 0}, {20, 0}, {20, 20}, {0, 20}};
  // The braces give the material as three numbers instead of a Materials identifier. Both ways
  // must end in exactly the same values, so the checks below allow no tolerance.
  b2Body* a = level.CreateBody2({300, 100}, 0, b2_dynamicBody, {1, 0.4, 0}, GeomType::POLYGON, engine::PolygonList{box});
  b2Body* b = level.CreateBody2({300, 100}, 0, b2_dynamicBody, Materials::WOOD, GeomType::POLYGON, engine::PolygonList{box});
  const b2Fixture* fa = a->GetFixtureList();
  const b2Fixture* fb = b->GetFixtureList();
  EXPECT_EQ(fa->GetDensity(), fb->GetDensity());
  EXPECT_EQ(fa->GetFriction(), fb->GetFriction());
  EXPECT_EQ(fa->GetRestitution(), fb->GetRestitution());
  EXPECT_FALSE(fa->IsSensor());
  EXPECT_EQ(fa->GetFilterData().categoryBits, 1);
}

TEST_F(LevelConstruction, CreateBodyPlacesThePieceAndBindsItsClip)
{
  TestLevel level(1, Artwork());
  level.Build();
  // The body must take its place from the clip: 450 / 30 = 15 m across, and 90 degrees become π /
  // 2 radians.
  auto crate = Piece("box1", 450, 150, 40, 40);
  crate->rotation = 90;
  level.graphic->AddChild(crate);
  b2Body* body = level.CreateBody(crate, b2_dynamicBody, true, Materials::WOOD, GeomType::POLYGON,
                                  engine::PolygonList{{{-20, -20}, {20, -20}, {20, 20}, {-20, 20}}});
  EXPECT_NEAR(body->GetPosition().x, 15, 1e-5);
  EXPECT_NEAR(body->GetAngle(), std::numbers::pi / 2, 1e-6);
  EXPECT_EQ(Level::DataOf(body)->clip, crate);
  ASSERT_NE(Level::DataOf(body)->object, nullptr);
  EXPECT_EQ(Level::DataOf(body)->object->clip, crate);
  // Body and clip are tied in one direction here: the body falls, and each level update copies its
  // place to the clip, back in pixels.
  for (int i = 0; i < 10; ++i)
    Frame(level);
  EXPECT_NEAR(crate->y, body->GetPosition().y * 30, 1e-3); // the clip follows its body
  EXPECT_GT(crate->y, 150);
}

TEST_F(LevelConstruction, DestroyObjectTakesOutObjectClipAndBody)
{
  TestLevel level(1, Artwork());
  level.Build();
  auto crate = Piece("box1", 450, 150);
  level.graphic->AddChild(crate);
  b2Body* body = level.CreateBody(crate, b2_dynamicBody, true, Materials::WOOD, GeomType::POLYGON,
                                  engine::PolygonList{{{0, 0}, {20, 0}, {20, 20}, {0, 20}}});
  auto* object = Level::DataOf(body)->object;
  const int bodies = level.world->GetBodyCount();
  level.DestroyObject(object);
  level.DestroyObject(object); // a second time is harmless
  level.DestroyObject(nullptr);
  EXPECT_EQ(level.world->GetBodyCount(), bodies - 1);
  // The object is still read after it was destroyed, so the level must not free it at once; what
  // has to go immediately is its link to the body.
  EXPECT_EQ(object->body, nullptr);
  EXPECT_EQ(crate->Parent(), nullptr);
  EXPECT_EQ(std::count(level.gameObjects.begin(), level.gameObjects.end(), object), 0);
  // A frame without the object shows that the update does not stumble over what was taken out.
  Frame(level);
}

namespace {
// Destroys `victim` from inside its own update, as a collected star would.
class Destroyer : public GameObject {
public:
  Destroyer(Level& level, GameObject* victim) : GameObject(level, nullptr), victim(victim) {}
  // Takes two entries out of gameObjects, its own included, while the level is still going through
  // its updates. The level must therefore neither lose its place nor free this object before the
  // call returns.
  void Update() override
  {
    ++updates;
    levelIn->DestroyObject(victim);
    levelIn->DestroyObject(this);
  }
  GameObject* victim;
  int updates = 0;
};
} // namespace

TEST_F(LevelConstruction, AnObjectDestroyedDuringTheFrameIsNotUpdated)
{
  TestLevel level(1, Artwork());
  level.Build();
  // Made first so that the Destroyer can point at it, but handed over second, because updates run
  // in creation order and the victim's turn has to come later. Nothing owns it until CreateObject
  // takes it.
  auto* later = new Marker(level, nullptr);
  auto* destroyer = level.CreateObject(std::make_unique<Destroyer>(level, later));
  level.CreateObject(std::unique_ptr<Marker>(later));
  // The first frame shows that the victim is skipped although its turn was still to come, the
  // second that the Destroyer is not called again. Both counters are read afterwards, so destroyed
  // objects have to stay in memory until then.
  Frame(level);
  Frame(level);
  EXPECT_EQ(destroyer->updates, 1);
  EXPECT_EQ(later->updates, 0);
  // The ball is left; both destroyed objects are out of the list even though they can still be
  // read.
  EXPECT_EQ(level.gameObjects.size(), 1u);
}
