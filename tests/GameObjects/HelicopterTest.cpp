#include "GameObjects/Helicopter.h"
#include "GameObjects/Killer.h"
#include "ObjectWorld.h"
#include "artwork/HelicopterArt.h"

#include <cmath>

namespace objtest {
namespace {

// The helicopter stands on a pad in the middle of a flat field; its skids' bottom is the ground.
constexpr double GROUND = 360, HX = 0, HY = GROUND - 39.25;
// The middle of the cabin, level pixels.
constexpr double CABIN_X = HX + 36, CABIN_Y = HY + 0;

class HelicopterTest : public ObjectTest {
protected:
  Helicopter& MakeHeli(bool withPad = true, const TestLevel::Art& more = {})
  {
    Helicopter* heli = nullptr;
    Make({-600, GROUND - 14},
         [&](display::Clip& g) {
           g.AddChild(Placed(artwork::MakeHelicopter(), "helicopter1", HX, HY));
           if (more)
             more(g);
         },
         [&](TestLevel& l) {
           b2Body* field = l.Box(-2000, GROUND, 4000, 40);
           heli = l.CreateObject(std::make_unique<Helicopter>(l, l.Piece("helicopter1")));
           if (withPad) {
             b2Fixture* pad = l.CreateFixture(field, Materials::SENSOR, GeomType::POLYGON,
                                              engine::Polygon{{1910, -6}, {2090, -6}, {2090, 6}, {1910, 6}});
             pad->SetSensor(true);
             heli->airStops.push_back(pad);
           }
         });
    Frame(3);
    return *heli;
  }

  // The ball dropped into the cabin, and one frame for the helicopter to see it.
  void Board()
  {
    PutBall(CABIN_X, CABIN_Y);
    Frame();
  }

  display::Clip* Child(Helicopter& heli, const char* name) { return heli.clip->ChildByName(name)->AsClip(); }

  // Up held until the skids have left the pad, and a few frames more; Up stays held.
  void LiftOff(Helicopter& heli)
  {
    Hold(38);
    for (int i = 0; i < 60 && heli.hos; ++i)
      Frame();
    Frame(5);
  }

  void Hold(int key) { input.keyCodePress(key); }
  void Release(int key) { input.keyCodeRelease(key); }
};

TEST_F(HelicopterTest, BuiltParkedWithTheDoorOpenAndTheRotorsAtRest)
{
  Helicopter& heli = MakeHeli();
  EXPECT_FALSE(heli.control);
  EXPECT_TRUE(heli.live);
  EXPECT_TRUE(heli.hos);
  EXPECT_TRUE(level->player->control);
  EXPECT_EQ(Child(heli, "backScrew")->CurrentFrame(), 60);
  EXPECT_EQ(Child(heli, "upScrew")->CurrentFrame(), 60);
  EXPECT_EQ(Child(heli, "door")->CurrentFrame(), 11);
  EXPECT_EQ(heli.clip->CurrentLabel(), "fly");
  // Parked silently: no door sound at construction.
  EXPECT_EQ(Count(SoundID::FX_HEL_OPEN), 0);
  for (b2Fixture* f = heli.door->GetFixtureList(); f; f = f->GetNext())
    EXPECT_TRUE(f->IsSensor());
  // The cabin sensor has more corners than one physics polygon: it is all there, in pieces.
  double area = 0;
  for (b2Fixture* piece : heli.sensor) {
    EXPECT_TRUE(piece->IsSensor());
    b2MassData m;
    piece->GetMassData(&m);
    area += m.mass; // density 1: mass is area in square metres
  }
  EXPECT_GT(heli.sensor.size(), 1u);
  EXPECT_NEAR(area * 900, 1118.57, 1);
}

TEST_F(HelicopterTest, TheBallEnteringTheCabinOnAPadIsTakenOver)
{
  Helicopter& heli = MakeHeli();
  Board();
  EXPECT_TRUE(heli.control);
  EXPECT_FALSE(level->player->control);
  EXPECT_EQ(Count(SoundID::FX_HEL_CLOSE), 1);
  for (b2Fixture* f = heli.door->GetFixtureList(); f; f = f->GetNext())
    EXPECT_FALSE(f->IsSensor());
  EXPECT_EQ(Child(heli, "door")->CurrentLabel(), "close");
  // The arrows now fly the helicopter, not the ball: Up lifts it, ball and all.
  LiftOff(heli);
  EXPECT_LT(heli.clip->y, HY - 20);
  EXPECT_LT(level->player->clip->y, CABIN_Y - 15);
  EXPECT_FALSE(level->player->control);
}

TEST_F(HelicopterTest, ABallFallingIntoTheCabinOffThePadsIsNotTakenOver)
{
  Helicopter& heli = MakeHeli(false);
  EXPECT_FALSE(heli.hos);
  Board();
  Frame(5);
  EXPECT_TRUE(heli.pih);
  EXPECT_FALSE(heli.control);
  EXPECT_TRUE(level->player->control);
  EXPECT_EQ(Count(SoundID::FX_HEL_CLOSE), 0);
}

TEST_F(HelicopterTest, LiftingOffAndSettingDownOnTheSamePadLetsTheBallOut)
{
  Helicopter& heli = MakeHeli();
  Board();
  LiftOff(heli);
  EXPECT_FALSE(heli.hos);
  EXPECT_TRUE(heli.control);
  Release(38);
  for (int i = 0; i < 120 && heli.control; ++i)
    Frame();
  EXPECT_FALSE(heli.control);
  EXPECT_TRUE(heli.hos);
  EXPECT_TRUE(level->player->control);
  EXPECT_EQ(Count(SoundID::FX_HEL_OPEN), 1);
  EXPECT_EQ(Child(heli, "door")->CurrentLabel(), "open");
  for (b2Fixture* f = heli.door->GetFixtureList(); f; f = f->GetNext())
    EXPECT_TRUE(f->IsSensor());
}

TEST_F(HelicopterTest, TheRotorSoundStartsOverWhileUpIsHeldAndStopsOnRelease)
{
  Helicopter& heli = MakeHeli();
  Board();
  Hold(38);
  Frame();
  EXPECT_EQ(Count(SoundID::FX_HEL_WORK), 1);
  ASSERT_TRUE(heli.channel);
  EXPECT_EQ(Child(heli, "upScrew")->CurrentLabel(), "up start");
  // Each effect lasts EFFECT_MS (9 frames): a second of Up plays it three or four times over.
  Frame(30);
  EXPECT_GE(Count(SoundID::FX_HEL_WORK), 3);
  std::shared_ptr<SoundChannel> playing = heli.channel;
  ASSERT_TRUE(playing);
  EXPECT_TRUE(playing->Playing());
  Release(38);
  Frame();
  EXPECT_FALSE(playing->Playing());
  EXPECT_FALSE(heli.channel);
  EXPECT_EQ(Child(heli, "upScrew")->CurrentLabel(), "up stop");
  const int plays = Count(SoundID::FX_HEL_WORK);
  Frame(20);
  EXPECT_EQ(Count(SoundID::FX_HEL_WORK), plays);
}

// The helicopter's own update only (no world step between), so each step is its alone.
void SetSpin(Helicopter& heli, double angle, double spin)
{
  heli.body->SetTransform(heli.body->GetPosition(), static_cast<float>(angle));
  heli.body->SetAngularVelocity(static_cast<float>(spin));
}

TEST_F(HelicopterTest, LeftTiltsFasterAndFurtherThanRight)
{
  struct Case { int key; std::vector<double> spins; const char* label; };
  const Case cases[] = {{37, {-0.1, -0.2, -0.3, -0.3, -0.3}, "left start"},
                        {39, {0.05, 0.1, 0.15, 0.2, 0.2}, "right start"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    Helicopter& heli = MakeHeli();
    Board();
    LiftOff(heli);
    ASSERT_FALSE(heli.hos);
    SetSpin(heli, 0, 0);
    Hold(c.key);
    for (double spin : c.spins) {
      heli.Update();
      EXPECT_NEAR(heli.body->GetAngularVelocity(), spin, 1e-4);
    }
    EXPECT_EQ(Child(heli, "backScrew")->CurrentLabel(), c.label);
    // Tilted, the self-levelling takes 0.3 of the angle off the spin every frame.
    SetSpin(heli, 0.5, 0);
    heli.Update();
    EXPECT_NEAR(heli.body->GetAngularVelocity(), (c.key == 37 ? -0.1 : 0.05) - 0.15, 1e-4);
    Release(c.key);
    Release(38);
  }
}

TEST_F(HelicopterTest, TheSpinBrakesWithBothSideKeysAndDiesAwayWithNeither)
{
  struct Case { bool left, right; double k; };
  for (const Case& c : {Case{true, true, Helicopter::STOP_K}, Case{false, false, Helicopter::SLOW_K}}) {
    Helicopter& heli = MakeHeli();
    Board();
    LiftOff(heli);
    if (c.left)
      Hold(37);
    if (c.right)
      Hold(39);
    SetSpin(heli, 0, 0.2);
    heli.Update();
    EXPECT_NEAR(heli.body->GetAngularVelocity(), 0.2 * c.k, 1e-5);
    if (c.left && c.right) {
      EXPECT_EQ(Child(heli, "backScrew")->CurrentLabel(), "right stop");
    }
    Release(37);
    Release(39);
    Release(38);
  }
}

TEST_F(HelicopterTest, OnThePadOneSideKeyNeitherPushesNorTiltsNorDamps)
{
  for (int key : {37, 39}) {
    SCOPED_TRACE(key);
    Helicopter& heli = MakeHeli();
    Board();
    Frame(20); // the ball settles in the cabin
    ASSERT_TRUE(heli.hos);
    const double x0 = heli.clip->x;
    Hold(key);
    heli.body->SetLinearVelocity(b2Vec2(0, 0));
    SetSpin(heli, 0, 0.1);
    heli.Update();
    EXPECT_NEAR(heli.body->GetAngularVelocity(), 0.1, 1e-6);
    EXPECT_NEAR(heli.body->GetLinearVelocity().x, 0, 1e-6);
    EXPECT_FALSE(heli.Left || heli.Right);
    SetSpin(heli, 0, 0);
    Frame(20);
    EXPECT_NEAR(heli.clip->x, x0, 1);
    EXPECT_EQ(Child(heli, "backScrew")->CurrentFrame(), 60) << Child(heli, "backScrew")->CurrentLabel();
    Release(key);
  }
}

TEST_F(HelicopterTest, SevenAFrameOnAKillerCrashesItOnTheFifteenthFrame)
{
  Helicopter& heli = MakeHeli(true, [](display::Clip& g) { g.AddChild(Rectangle("killer1", HX - 20, HY - 60, 40, 100)); });
  Killer killer(*level, level->Piece("killer1"));
  Board();
  int frames = 0;
  while (heli.live && frames < 40) {
    if (heli.HitTest(killer))
      heli.health -= 7;
    Frame();
    ++frames;
  }
  EXPECT_EQ(frames, 15);
  EXPECT_FALSE(heli.live);
  EXPECT_EQ(Count(SoundID::FX_HEL_DIE), 1);
  EXPECT_EQ(heli.clip->CurrentLabel(), "kill");
  EXPECT_EQ(heli.body, nullptr);
  EXPECT_TRUE(level->player->control);
  heli.Kill();
  EXPECT_EQ(Count(SoundID::FX_HEL_DIE), 1);
  // Lost 2.5 s later, not before.
  Frame(74);
  EXPECT_EQ(level->status, LevelStatus::PLAY);
  Frame(2);
  EXPECT_EQ(level->status, LevelStatus::LOSE);
}

TEST_F(HelicopterTest, TheDelayedLossLeavesAWonLevelWon)
{
  Helicopter& heli = MakeHeli();
  Board();
  heli.Kill();
  level->status = LevelStatus::WIN;
  Frame(80);
  EXPECT_EQ(level->status, LevelStatus::WIN);
}

TEST_F(HelicopterTest, WaterLetsTheBallOutAndLosesTheLevel)
{
  Helicopter& heli = MakeHeli();
  Board();
  level->player->condition = PlayerCondition::WATER;
  heli.Update();
  EXPECT_FALSE(heli.control);
  EXPECT_TRUE(level->player->control);
  EXPECT_EQ(Count(SoundID::FX_HEL_OPEN), 1);
  EXPECT_TRUE(heli.loseTimer.Running());
}

TEST_F(HelicopterTest, TheOutlinePointsDoNotTurnWithTheHull)
{
  Helicopter& heli = MakeHeli(true, [](display::Clip& g) { g.AddChild(Rectangle("probe", HX + 80, HY - 45, 10, 10)); });
  GameObject probe(*level, level->Piece("probe"));
  EXPECT_TRUE(heli.HitTest(probe, false)); // the rotor's tip at (84, -39)
  // Turned by 35 degrees the tip would be far below the probe; the points stay put.
  heli.clip->rotation = 35;
  EXPECT_TRUE(heli.HitTest(probe, false));
}

} // namespace
} // namespace objtest
