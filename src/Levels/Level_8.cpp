/*
 * Records taken stars in static flags, which outlive the level instance, and derives lamps and
 * gates from them. Update only sets flags, so ClearSeriesFlags must run before a new series
 * starts.
 */
#include "Levels/Level_8.h"

#include "GameObjects/Platform.h"
#include "Levels/LevelArt.h"

#include <string>

bool Level_8::s1 = false;
bool Level_8::s2 = false;
bool Level_8::s3 = false;

Level_8::Level_8() : Level(NUMBER, LevelArt::Create(NUMBER)) {}

void Level_8::ClearSeriesFlags()
{
  s1 = s2 = s3 = false;
}

void Level_8::init()
{
  Level::init();
  gate1Object = ObjectNamed<Platform>("gate1");
  gate2Object = ObjectNamed<Platform>("gate2");
  // Stars taken before a loss are not built again: the gates open from the series' flags.
  if (gate1Object && gate2Object)
    gate1Object->state = gate2Object->state = s1 && s2 && s3;
  for (int n = 0; n < 3; ++n) {
    lights[n] = Piece("starShow" + std::to_string(n + 1));
    const std::string name = "goldStar" + std::to_string(n + 1);
    // Null marks a star that was not built; Update then relies on its flag alone.
    goldStars[n] = HasPiece(name) ? Piece(name) : nullptr;
  }
}

void Level_8::Update()
{
  Level::Update();
  bool* flags[3] = {&s1, &s2, &s3};
  for (int n = 0; n < 3; ++n) {
    // Leaving the "static" label counts as taken, and the flag stays set whatever the clip shows
    // later.
    if (goldStars[n] && goldStars[n]->CurrentLabel() != "static")
      *flags[n] = true;
    if (*flags[n] && lights[n]->CurrentLabel() != "on")
      lights[n]->GotoAndStop("on");
  }
  if (gate1Object && gate2Object)
    gate1Object->state = gate2Object->state = s1 && s2 && s3;
}
