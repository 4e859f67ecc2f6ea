#pragma once
// Helpers of the level tests: a level's bodies by the name of their artwork, a body set
// down somewhere at rest, frames run, and the check of a level's table of pieces.
#include "Levels/LevelRunner.h"
#include "engine/Level.h"

#include <box2d/box2d.h>
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace testsupport {

/// Every body that carries an artwork clip, by the clip's name.
inline std::map<std::string, b2Body*> Bodies(const Level& level)
{
  std::map<std::string, b2Body*> bodies;
  for (b2Body* b = level.world->GetBodyList(); b; b = b->GetNext())
    if (const BodyData* data = Level::DataOf(b); data && data->clip)
      bodies[data->clip->name] = b;
  return bodies;
}

/// Puts `body` at (x, y) level pixels, turned by `degrees` and still, and wakes it.
inline void Put(b2Body* body, double x, double y, double degrees = 0)
{
  body->SetTransform(b2Vec2(static_cast<float>(x / 30), static_cast<float>(y / 30)),
                     static_cast<float>(degrees * 3.141592653589793 / 180));
  body->SetLinearVelocity(b2Vec2(0, 0));
  body->SetAngularVelocity(0);
  body->SetAwake(true);
}

/// Runs the level `frames` frames.
inline void Steps(LevelRunner& runner, int frames)
{
  for (int i = 0; i < frames; ++i)
    runner.Step();
}

/// What a level's table says one piece is built as: its body type and, for every fixture, the
/// material (density counts on dynamic bodies only, the others have no mass), whether it is a
/// sensor and, for a ball, the circle's diameter in pixels. An empty field is not checked.
struct PieceBuild {
  b2BodyType type = b2_staticBody;
  std::optional<double> density = {}, friction = {}, restitution = {};
  std::optional<bool> sensor = {};
  double circle = 0;
};

/// A material's density, friction and restitution (a row of `Materials::params`) as a build.
inline PieceBuild Built(b2BodyType type, const std::array<double, 3>& material)
{
  return {.type = type, .density = material[0], .friction = material[1], .restitution = material[2]};
}

/// Checks that `bodies` holds `piece`, built as `want`; `eachFixture` adds a level's own checks
/// of every fixture. Failures name the piece. A missing piece or one with no fixtures is a fatal
/// failure: call it inside ASSERT_NO_FATAL_FAILURE.
inline void ExpectPiece(const std::map<std::string, b2Body*>& bodies, const std::string& piece, const PieceBuild& want,
                        const std::function<void(const b2Fixture&)>& eachFixture = {})
{
  ASSERT_TRUE(bodies.count(piece)) << piece;
  const b2Body* b = bodies.at(piece);
  EXPECT_EQ(b->GetType(), want.type) << piece;
  ASSERT_NE(b->GetFixtureList(), nullptr) << piece;
  for (const b2Fixture* f = b->GetFixtureList(); f; f = f->GetNext()) {
    if (want.friction) {
      EXPECT_FLOAT_EQ(f->GetFriction(), static_cast<float>(*want.friction)) << piece;
    }
    if (want.restitution) {
      EXPECT_FLOAT_EQ(f->GetRestitution(), static_cast<float>(*want.restitution)) << piece;
    }
    if (want.sensor) {
      EXPECT_EQ(f->IsSensor(), *want.sensor) << piece;
    }
    if (want.density && want.type == b2_dynamicBody) {
      EXPECT_FLOAT_EQ(f->GetDensity(), static_cast<float>(*want.density)) << piece;
    }
    if (want.circle > 0) {
      ASSERT_EQ(f->GetType(), b2Shape::e_circle) << piece;
      EXPECT_NEAR(f->GetShape()->m_radius * 30, want.circle / 2, 1e-3) << piece;
    }
    if (eachFixture)
      eachFixture(*f);
  }
}

/// A row of a piece table whose fixtures are all of one material: the piece, its body type,
/// density, friction, restitution and whether it has an object (something moves its artwork
/// or acts on touch).
struct PieceRow {
  const char* piece;
  b2BodyType type;
  double density, friction, restitution;
  bool object;
};

/// ExpectPiece and the object check for every row; `sensor` says which pieces are sensors (no
/// sensors are checked without it). Call it inside ASSERT_NO_FATAL_FAILURE.
inline void ExpectPieces(const std::map<std::string, b2Body*>& bodies, const std::vector<PieceRow>& rows,
                         const std::function<bool(const std::string& piece)>& sensor = {})
{
  for (const PieceRow& r : rows) {
    PieceBuild want{.type = r.type, .density = r.density, .friction = r.friction, .restitution = r.restitution};
    if (sensor)
      want.sensor = sensor(r.piece);
    ASSERT_NO_FATAL_FAILURE(ExpectPiece(bodies, r.piece, want));
    EXPECT_EQ(Level::DataOf(bodies.at(r.piece))->object != nullptr, r.object) << r.piece;
  }
}

} // namespace testsupport
