#include "Levels/LevelRunner.h"
#include "Levels/Level_7.h"
#include "engine/Level.h"

#include "support/LevelBodies.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

namespace {

using testsupport::Bodies;
using testsupport::Put;

Level_7& Of(LevelRunner& runner) { return dynamic_cast<Level_7&>(runner.level()); }

TEST(Level7Probe, WeldForce)
{
  if (!std::getenv("L7PROBE"))
    GTEST_SKIP();
  LevelRunner runner(7);
  Level_7& level = Of(runner);
  auto bodies = Bodies(level);
  double peak = 0;
  for (int f = 0; f < 400 && level.doorJoint; ++f) {
    runner.Step();
    if (!level.doorJoint) {
      std::printf("broke at rest, frame %d\n", f);
      break;
    }
    const b2Vec2 fv = level.doorJoint->GetReactionForce(30);
    const double force = fv.Length();
    if (std::getenv("L7REST") && f < 400)
      std::printf("rest %d %.2f %.2f  %.3f\n", f, fv.x, fv.y, level.doorJoint->GetReactionTorque(30));
    if (f > 2)
      peak = std::max(peak, force);
  }
  std::printf("rest peak %.3f\n", peak);
  const double bx = std::atof(std::getenv("L7PROBE"));
  Put(bodies["ball1"], bx, 292 - 36);
  for (int f = 0; f < 200; ++f) {
    runner.Step();
    b2Body* d1 = bodies["door1"];
    b2Body* d2 = bodies["door2"];
    b2Body* b = bodies["ball1"];
    if (f % 5 == 0 || !level.doorJoint)
      std::printf("%3d joint %d force %.2f d1 %.1f,%.1f %.0f d2 %.1f,%.1f %.0f ball %.1f,%.1f\n", f, level.doorJoint != nullptr,
                  level.doorJoint ? level.doorJoint->GetReactionForce(30).Length() : 0.0, d1->GetPosition().x * 30,
                  d1->GetPosition().y * 30, d1->GetAngle() * 57.3, d2->GetPosition().x * 30, d2->GetPosition().y * 30,
                  d2->GetAngle() * 57.3, b->GetPosition().x * 30, b->GetPosition().y * 30);
  }
}

} // namespace
