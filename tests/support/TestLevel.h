#pragma once
// The small level that object and player tests build their worlds in.
#include "Types/GeomType.h"
#include "Types/Materials.h"
#include "artwork/PlayerArt.h"
#include "display/Clip.h"
#include "display/Shape.h"
#include "engine/Level.h"
#include "support/TestHost.h"
#include "support/TestShapes.h"

#include <functional>
#include <memory>
#include <string>

namespace testsupport {

/// Level `number` made in the test: a frame 6000 × 1420 px around the origin, the ball at
/// `ballAt`; `art` adds artwork children before the level is built, `build` makes bodies and
/// objects after the base construction. It takes none of the game's level classes' rules.
class TestLevel final : public Level {
public:
  using Art = std::function<void(display::Clip&)>;
  using Setup = std::function<void(TestLevel&)>;

  TestLevel(int number, display::Point ballAt, const Art& art = {}, Setup build = {})
    : Level(number, MakeArtwork(ballAt, art)), build(std::move(build))
  {
    host = &testsupport::Host();
  }

  static display::ClipPtr MakeArtwork(display::Point ballAt, const Art& art)
  {
    auto g = std::make_shared<display::Clip>();
    auto frame = std::make_shared<display::Shape>();
    frame->name = "levelFrame";
    frame->graphics.BeginFill(0);
    frame->graphics.DrawRect(-3000, -1000, 6000, 1420);
    frame->graphics.EndFill();
    g->AddChild(frame);
    auto ball = artwork::MakePlayerBall();
    ball->x = ballAt.x;
    ball->y = ballAt.y;
    g->AddChild(ball);
    if (art)
      art(*g);
    return g;
  }

  /// A box with its top-left corner at (x, y), level pixels, turned by `angle` degrees about it.
  b2Body* Box(double x, double y, double w, double h, b2BodyType type = b2_staticBody,
              const Material& m = Materials::GROUND, double angle = 0)
  {
    const engine::Polygon box{{0, 0}, {w, 0}, {w, h}, {0, h}};
    return CreateBody2({x, y}, angle, type, m, GeomType::POLYGON, engine::PolygonList{box});
  }

  /// A box piece with artwork: a clip named `name` at (x, y) whose drawing and body are the
  /// rectangle from its origin; `makeObject` makes the clip follow the body.
  b2Body* AddPiece(const std::string& name, double x, double y, double w, double h, b2BodyType type,
                bool makeObject = true, const Material& m = Materials::WOOD)
  {
    auto clip = RectClip(name, x, y, w, h, 0x886644);
    graphic->AddChild(clip);
    const engine::Polygon box{{0, 0}, {w, 0}, {w, h}, {0, h}};
    return CreateBody(clip, type, makeObject, m, GeomType::POLYGON, engine::PolygonList{box});
  }

protected:
  void init() override
  {
    Level::init();
    if (build)
      build(*this);
  }

private:
  Setup build;
};

} // namespace testsupport
