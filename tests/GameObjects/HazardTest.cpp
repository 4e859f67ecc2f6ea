/*
 * Builds small levels around a ball at (500, 300) and checks what kills it and what makes covering
 * land fade. The tests call Make, directly or through MakeCover, then either update one object by
 * hand or run whole frames. PutBall writes the ball's artwork position as well as its body, so a
 * hand-made Update sees the new place without a world step.
 */
#include "GameObjects/HideLand.h"
#include "Types/Angle.h"
#include "GameObjects/Killer.h"
#include "GameObjects/KillerBody.h"
#include "ObjectWorld.h"
#include "display/Bitmap.h"

namespace objtest {
namespace {

constexpr double BALL_X = 500, BALL_Y = 300, R = Player::RADIUS;

// A thin upright spike whose tip pokes `depth` px into the ball from below, `dx` px beside
// the ball's lowest point.
display::ClipPtr Spike(double x, double tipY, double halfWidth)
{
  auto clip = std::make_shared<display::Clip>();
  clip->name = "spike1";
  clip->x = x;
  clip->y = tipY;
  clip->graphics.BeginFill(0xCC2244);
  clip->graphics.DrawPolygon({{0, 0}, {halfWidth, 30}, {-halfWidth, 30}});
  clip->graphics.EndFill();
  return clip;
}

TEST_F(ObjectTest, KillerKillsThroughTheOutlinePointsOnly)
{
  // Between the outline points straight below the centre and the next one round (112.5°),
  // 2.6 px apart from either; its tip is 3.6 px inside the ball.
  const double between = R * std::cos(DegToRad(112.5)) / 2;
  // The cosine is negative, so the spike stands left of the ball's centre. The tip is 10 px below
  // the centre, inside the circle but away from its outline points.
  display::ClipPtr spike = Spike(BALL_X + between, BALL_Y + 10, 0.8);
  Killer* killer = nullptr;
  Make({BALL_X, BALL_Y}, [&](display::Clip& g) { g.AddChild(spike); },
       [&](TestLevel& l) { killer = l.CreateObject(std::make_unique<Killer>(l, l.Piece("spike1"))); });
  ASSERT_EQ(spike->NumChildren(), 1);
  EXPECT_NE(dynamic_cast<display::Bitmap*>(spike->ChildAt(0)), nullptr) << "killers are flattened";

  // The ball is put back before each update and the world is not stepped, so it cannot drift onto
  // the spike between checks.
  for (int i = 0; i < 5; ++i) {
    PutBall(BALL_X, BALL_Y);
    killer->Update();
  }
  EXPECT_TRUE(level->player->live);

  // One outline point onto the spike.
  PutBall(BALL_X + between, BALL_Y);
  // The lowest outline point is now straight above the spike's axis and R - 10 px below its tip.
  // The spike is under 0.2 px wide there, so the shift has to be exact.
  killer->Update();
  EXPECT_FALSE(level->player->live);
  Frame(5);
  EXPECT_EQ(Count(SoundID::FX_PLAYER_DIE), 1);
}

struct BodyCase {
  const char* name;
  bool sensor;
};

class KillerBodies : public ObjectTest, public ::testing::WithParamInterface<BodyCase> {};

TEST_P(KillerBodies, KillOnContact)
{
  Make({BALL_X, BALL_Y - 40}, {}, [&](TestLevel& l) {
    l.Box(-2000, BALL_Y + 60, 4000, 40);
    // The blade's top is level with BALL_Y, 40 px below the ball's start and above the floor, so
    // the falling ball meets the blade first.
    b2Body* blade = l.AddPiece("blade1", BALL_X - 30, BALL_Y, 60, 10, b2_staticBody, false);
    // A sensor reports contacts but does not stop the ball, so this case proves that the kill
    // needs no collision response.
    if (GetParam().sensor)
      l.SetSensor(blade, true);
    l.CreateObject(std::make_unique<KillerBody>(l, l.Piece("blade1"), blade));
  });
  for (int i = 0; i < 30 && level->player->live; ++i)
    Frame();
  EXPECT_FALSE(level->player->live);
  Frame(10);
  EXPECT_EQ(Count(SoundID::FX_PLAYER_DIE), 1);
}

INSTANTIATE_TEST_SUITE_P(Bodies, KillerBodies, ::testing::Values(BodyCase{"Solid", false}, BodyCase{"Sensor", true}),
                         [](const auto& info) { return std::string(info.param.name); });

class CoverTest : public ObjectTest {
protected:
  static constexpr double COVER_X = 700;

  HideLand& MakeCover(bool withBody)
  {
    HideLand* cover = nullptr;
    Make({BALL_X, BALL_Y},
         [](display::Clip& g) { g.AddChild(Rectangle("cover1", COVER_X, BALL_Y - 40, 200, 80)); },
         [&](TestLevel& l) {
           // The floor's top is R below BALL_Y, so a ball put at that height rests there while
           // frames run, beside the cover or inside it.
           l.Box(-2000, BALL_Y + R, 4000, 60);
           b2Body* body = nullptr;
           if (withBody) {
             const engine::Polygon box{{0, 0}, {200, 0}, {200, 80}, {0, 80}};
             body = l.CreateBody(l.Piece("cover1"), b2_staticBody, false, Materials::GROUND, GeomType::POLYGON,
                                 engine::PolygonList{box});
           }
           cover = l.CreateObject(std::make_unique<HideLand>(l, l.Piece("cover1"), body));
         });
    return *cover;
  }
};

TEST_F(CoverTest, FadesWhileTheBallIsInsideAndReversesAtOnce)
{
  HideLand& cover = MakeCover(true);
  for (b2Fixture* f = cover.body->GetFixtureList(); f; f = f->GetNext())
    EXPECT_TRUE(f->IsSensor());
  Frame(3);
  EXPECT_DOUBLE_EQ(cover.clip->alpha, 1);

  PutBall(COVER_X + 100, BALL_Y);
  Frame(6);
  EXPECT_EQ(Count(SoundID::FX_HIDE_LAND), 1);
  EXPECT_FALSE(cover.visible);
  // The fade takes 0.05 a frame: six frames bring 1 down to 0.70, and three frames back bring it
  // to 0.85.
  EXPECT_NEAR(cover.clip->alpha, 0.70, 1e-9);

  PutBall(BALL_X, BALL_Y);
  Frame(3);
  EXPECT_TRUE(cover.visible);
  EXPECT_NEAR(cover.clip->alpha, 0.85, 1e-9) << "the fade turns round at once";

  PutBall(COVER_X + 100, BALL_Y);
  Frame(2);
  EXPECT_EQ(Count(SoundID::FX_HIDE_LAND), 2);
  EXPECT_NEAR(cover.clip->alpha, 0.75, 1e-9);
  Frame(30);
  EXPECT_DOUBLE_EQ(cover.clip->alpha, 0);
  // Two entries gave two sounds: neither the reveal nor the long stay inside added one, and alpha
  // stopped at 0.
  EXPECT_EQ(Count(SoundID::FX_HIDE_LAND), 2);
}

TEST_F(CoverTest, WithoutABodyOnlyAScriptHidesIt)
{
  HideLand& cover = MakeCover(false);
  PutBall(COVER_X + 100, BALL_Y);
  Frame(10);
  EXPECT_TRUE(cover.visible);
  EXPECT_DOUBLE_EQ(cover.clip->alpha, 1);
  // The ball is still inside the cover here, so the earlier frames show that its presence alone
  // does nothing without a body.
  cover.visible = false;
  Frame(20);
  EXPECT_DOUBLE_EQ(cover.clip->alpha, 0);
  Frame(5);
  EXPECT_FALSE(cover.visible);
  EXPECT_EQ(Count(SoundID::FX_HIDE_LAND), 0);
}

} // namespace
} // namespace objtest
