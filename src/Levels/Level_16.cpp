/*
 * Builds a vertical climb out of numbered artwork pieces and runs its vanishing ledges. init()
 * makes the fixed land, then four kinds of one-sided ledge, three of them through Ledge(), and
 * keeps the fading ones in `dises` and the moving ones in `slides`. Update() lets the base level
 * run first, then keeps the player's jump input on and removes each fading ledge the player
 * touches.
 */
#include "Levels/Level_16.h"

#include "GameObjects/Killer.h"
#include "GameObjects/Platform.h"
#include "GameObjects/Player.h"
#include "Levels/LevelArt.h"
#include "Types/Direction.h"
#include "Types/GeomType.h"
#include "Types/Materials.h"
#include "Types/MoveType.h"
#include "Types/SoundID.h"

#include <array>
#include <string>

Level_16::Level_16() : Level(NUMBER, LevelArt::Create(NUMBER))
{
  // A climb: the view stays on the one column and goes no higher than the top.
  camera.followX = false;
  camera.maxY = 910;
  playerObject = "Climber";
  scenery.net = true;
}

// `destroy` is set only for the crack pieces; the dis pieces pass false because Update() removes
// them itself.
b2Body* Level_16::Ledge(const std::string& name, bool destroy)
{
  b2Body* body = CreateBody(Piece(name), b2_kinematicBody, false, Materials::GROUND, GeomType::POLYGON, Outline(name));
  // The ball passes up through a ledge from below; its origin lies on the top surface.
  if (BodyData* data = DataOf(body)) {
    data->oneSide = true;
    data->destroy = destroy;
  }
  return body;
}

void Level_16::init()
{
  Level::init();
  LevelArt::StaticPiece(*this, "land1", Materials::GROUND);
  LevelArt::StaticPiece(*this, "land2", Materials::GROUND);
  for (int n = 1; n <= STATICS; ++n) {
    const std::string name = "static" + std::to_string(n);
    b2Body* body = CreateBody(Piece(name), b2_staticBody, false, Materials::GROUND, GeomType::POLYGON, Outline(name));
    if (BodyData* data = DataOf(body))
      data->oneSide = true;
  }
  for (int n = 1; n <= MOVES; ++n) {
    const std::string name = "move" + std::to_string(n);
    b2Body* body = Ledge(name, false);
    // One pass from 153 to 466 is 313 pixels, a little over 6 seconds at 50 pixels per second.
    slides.push_back(CreateObject(std::make_unique<Platform>(*this, Piece(name), body, MoveType::ENGINE,
                                                             Direction::HORISONTAL,
                                                             std::array<double, 2>{SLIDE_LOW, SLIDE_HIGH}, SLIDE_SPEED, 1)));
  }
  for (int n = 1; n <= CRACKS; ++n) {
    const std::string name = "crack" + std::to_string(n);
    Piece(name)->GotoAndStop("live");
    Ledge(name, true);
  }
  for (int n = 1; n <= DISES; ++n) {
    const std::string name = "dis" + std::to_string(n);
    dises.push_back(Ledge(name, false));
    Piece(name)->GotoAndStop("live");
  }
  CreateObject(std::make_unique<Killer>(*this, Piece("killer1")));
  CreateObject(std::make_unique<Killer>(*this, Piece("killer2")));
  LevelArt::RasteriseDecor(*this);
}

void Level_16::Update()
{
  Level::Update();
  if (player)
    player->Up = true;
  for (std::size_t i = 0; i < dises.size(); ++i) {
    // A null slot is a ledge already gone. Slots are nulled and not erased, so that index i keeps
    // matching its piece: slot 0 is `dis1`, slot 6 is `dis7`.
    b2Body* body = dises[i];
    if (!body || !player || !player->body || !contactListener.Touch(player->body, body))
      continue;
    Piece("dis" + std::to_string(i + 1))->GotoAndPlay("kill");
    DestroyBody(body);
    dises[i] = nullptr;
    PlaySound(SoundID::FX_DIS_PLAT);
  }
}
