#include "GameObjects/Splash.h"
#include "GameObjects/Water.h"
#include "ObjectWorld.h"
#include "engine/BuoyancyController.h"

namespace objtest {
namespace {

constexpr double POOL_X = 400, POOL_Y = 300, POOL_W = 300, POOL_H = 120;
constexpr double R = Player::RADIUS;

class WaterTest : public ObjectTest {
protected:
  // A pool (two when `second`, the second overlapping the first's right part), the ball
  // resting far to the left; `more` adds bodies.
  void MakePools(bool second, const TestLevel::Setup& more = {})
  {
    Make({0, 300},
         [&](display::Clip& g) {
           g.AddChild(Rectangle("water1", POOL_X, POOL_Y, POOL_W, POOL_H));
           if (second)
             g.AddChild(Rectangle("water2", POOL_X + 200, POOL_Y, POOL_W, POOL_H));
         },
         [&](TestLevel& l) {
           l.Box(-200, 300 + R, 400, 40);
           l.Box(POOL_X - 50, POOL_Y + POOL_H, POOL_W + 300, 40);
           pool1 = l.CreateObject(std::make_unique<Water>(l, l.Piece("water1")));
           if (second)
             pool2 = l.CreateObject(std::make_unique<Water>(l, l.Piece("water2")));
           if (more)
             more(l);
         });
  }

  int Splashes() const
  {
    int n = 0;
    for (const auto& child : level->graphic->Children())
      if (dynamic_cast<Splash*>(child.get()))
        ++n;
    return n;
  }

  Water* pool1 = nullptr;
  Water* pool2 = nullptr;
};

TEST_F(WaterTest, ControllerTakesTheSurfaceFromTheArtwork)
{
  MakePools(false);
  // A pool drawn from a plain outline gets a wave that stays inside it.
  ASSERT_NE(pool1->clip->ChildByName("wave"), nullptr);
  const display::Rect box = pool1->clip->GetRect(level->graphic.get());
  EXPECT_NEAR(box.x, POOL_X, 1e-9);
  EXPECT_NEAR(box.y, POOL_Y, 1e-9);
  EXPECT_NEAR(box.width, POOL_W, 1e-9);
  EXPECT_NEAR(box.height, POOL_H, 1e-9);
  EXPECT_FLOAT_EQ(pool1->bc->offset, static_cast<float>(-POOL_Y / 30));
  EXPECT_FLOAT_EQ(pool1->bc->normal.y, -1.0f);
  EXPECT_FLOAT_EQ(pool1->bc->density, 2.5f);
  pool1->clip->y = POOL_Y - 60;
  pool1->SetSurfaceFromClip();
  EXPECT_FLOAT_EQ(pool1->bc->offset, static_cast<float>(-(POOL_Y - 60) / 30));
}

TEST_F(WaterTest, ACrateSplashesEachTimeItComesIn)
{
  b2Body* crate = nullptr;
  MakePools(false, [&](TestLevel& l) { crate = l.AddPiece("box1", POOL_X + 100, POOL_Y - 30, 24, 24, b2_dynamicBody); });
  Frame(90);
  EXPECT_EQ(Count(SoundID::FX_WATERIN), 1);
  ASSERT_EQ(Splashes(), 1);
  EXPECT_TRUE(pool1->bc->HasBody(crate));
  // The splash sits just above the water, at the crate's x and the surface.
  const int at = level->graphic->ChildIndex(pool1->clip.get());
  auto* splash = dynamic_cast<Splash*>(level->graphic->ChildAt(at + 1));
  ASSERT_NE(splash, nullptr);
  EXPECT_NEAR(splash->x, POOL_X + 100, 1.0);
  EXPECT_DOUBLE_EQ(splash->y, POOL_Y);
  EXPECT_EQ(splash->CurrentFrame(), splash->TotalFrames());
  EXPECT_FALSE(splash->IsPlaying());
  // Floating: held near the surface, not on the bottom.
  EXPECT_LT(crate->GetPosition().y * 30, POOL_Y + 20);
  EXPECT_LT(std::abs(crate->GetLinearVelocity().y), 0.2f);

  crate->SetTransform(b2Vec2(static_cast<float>(1200.0 / 30), static_cast<float>(POOL_Y / 30)), 0);
  Frame(2); // the crate's artwork follows it after the water has looked, in list order
  EXPECT_FALSE(pool1->bc->HasBody(crate));
  crate->SetTransform(b2Vec2(static_cast<float>((POOL_X + 150) / 30), static_cast<float>((POOL_Y - 30) / 30)), 0);
  Frame(30);
  EXPECT_EQ(Count(SoundID::FX_WATERIN), 2);
  EXPECT_EQ(Splashes(), 2);
  EXPECT_TRUE(pool1->bc->HasBody(crate));
}

TEST_F(WaterTest, BodiesInThePoolAtTheStartFloatWithoutASplash)
{
  b2Body* crate = nullptr;
  MakePools(false, [&](TestLevel& l) { crate = l.AddPiece("box1", POOL_X + 100, POOL_Y + 10, 24, 24, b2_dynamicBody); });
  Frame();
  EXPECT_TRUE(pool1->bc->HasBody(crate));
  Frame(20);
  EXPECT_EQ(Count(SoundID::FX_WATERIN), 0);
  EXPECT_EQ(Splashes(), 0);
}

TEST_F(WaterTest, KinematicBodiesAreLeftAlone)
{
  b2Body* platform = nullptr;
  MakePools(false, [&](TestLevel& l) {
    platform = l.AddPiece("plat1", POOL_X + 50, POOL_Y - 60, 80, 12, b2_kinematicBody);
    platform->SetLinearVelocity(b2Vec2(0, 3));
  });
  Frame(30);
  EXPECT_GT(platform->GetPosition().y * 30, POOL_Y + 10);
  EXPECT_FALSE(pool1->bc->HasBody(platform));
  EXPECT_EQ(Count(SoundID::FX_WATERIN), 0);
  EXPECT_EQ(Splashes(), 0);
}

TEST_F(WaterTest, TheBallSwimsInEitherOfTwoOverlappingPools)
{
  MakePools(true);
  struct Step {
    double x;
    Water* water;
    int condition;
  };
  const Step steps[] = {
      {650, pool2, PlayerCondition::WATER}, // in both: the later pool holds it
      {450, pool1, PlayerCondition::WATER},
      {800, pool2, PlayerCondition::WATER},
      {1200, pool2, PlayerCondition::AIR}, // out: the last pool entered is kept
  };
  for (const Step& s : steps) {
    PutBall(s.x, POOL_Y + 30);
    Frame();
    EXPECT_EQ(level->player->water, s.water) << "at x " << s.x;
    EXPECT_EQ(level->player->condition, s.condition) << "at x " << s.x;
  }
  // The first frame makes no splash; only coming into the second pool alone does.
  EXPECT_EQ(Count(SoundID::FX_WATERIN), 1);
}

} // namespace
} // namespace objtest
