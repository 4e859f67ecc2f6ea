/*
 * Turns sound ids into short captions that follow the object a sound belongs to. A table gives
 * each captioned sound its text and kind of source. Heard renews or adds a caption, Advance ages,
 * fades and removes them once a frame, and both leave the position to Place, which asks SourceAt
 * where the source is now. The children of the container are all Caption objects, and the casts
 * rely on that. A child's index also sets its height, so captions do not cover each other.
 */
#include "play/SoundCaptions.h"

#include "GameObjects/Helicopter.h"
#include "GameObjects/Presser.h"
#include "GameObjects/Player.h"
#include "Types/SoundID.h"
#include "artwork/Style.h"
#include "display/Shape.h"
#include "display/TextField.h"
#include "display/ViewArea.h"
#include "engine/Level.h"
#include "platform/SharedState.h"

#include <algorithm>
#include <cmath>
#include <typeinfo>

bool SoundCaptions::enabled = false;

namespace {

constexpr double BOX_W = 176, BOX_H = 26, MARGIN = 8;
// The fade is part of the life: a caption is removed at age 45 and grows fainter from age 36 on.
constexpr int LIFE_FRAMES = 45, FADE_FRAMES = 10;
constexpr int MOST_CAPTIONS = 4;

// Where a sound comes from: the ball, an object of a kind, a named piece, or the view itself.
enum class From { View, Player, Presser, Helicopter, Piece };

// piece is set only for From::Piece, where it names the level piece to follow.
struct Entry {
  const char* id;
  const char* text;
  From from;
  const char* piece = nullptr;
};

// A sound without a row here gets no caption. Find takes the first match, so a second row for the
// same id would have no effect.
const Entry ENTRIES[] = {
  {SoundID::FX_321, "3...", From::View},
  {SoundID::FX_GO, "Go!", From::View},
  {SoundID::FX_CHECKPOINT, "Checkpoint!", From::Player},
  {SoundID::FX_FLAG, "Flag reached", From::Player},
  {SoundID::FX_PLAYER_DIE, "Ball bursts", From::Player},
  {SoundID::FX_PLAYER_FALL, "Thud", From::Player},
  {SoundID::FX_CRACK, "Ledge cracks", From::Player},
  {SoundID::FX_HIDE_LAND, "Ground gives way", From::Player},
  {SoundID::FX_LEVER, "Lever clicks", From::Player},
  {SoundID::FX_WATERIN, "Splash", From::Player},
  {SoundID::FX_PRESSER1, "Press starts", From::Presser},
  {SoundID::FX_PRESSER2, "Press slams", From::Presser},
  {SoundID::FX_PRESS, "Presses rumble", From::Piece, "press1"},
  {SoundID::FX_HEL_OPEN, "Helicopter door opens", From::Helicopter},
  {SoundID::FX_HEL_CLOSE, "Helicopter door shuts", From::Helicopter},
  {SoundID::FX_HEL_WORK, "Engine roars", From::Helicopter},
  {SoundID::FX_HEL_DIE, "Helicopter crashes", From::Helicopter},
  {SoundID::FX_WATER_FLOW, "Water rushes", From::Player},
  {SoundID::FX_SPHINX, "Sphinx rumbles", From::Player},
  {SoundID::FX_BUSEK, "Pig grunts", From::Player},
  {SoundID::FX_DIS_PLAT, "Platform falls", From::Player},
  {SoundID::FX_CRASH, "Crash!", From::Piece, "killer1"},
  {SoundID::FX_FIRE_FLAG, "Flag burns", From::Piece, "killer1"},
  {SoundID::FX_KICK1, "Blow!", From::Player},
  {SoundID::FX_KICK2, "Hit!", From::Player},
  {SoundID::FX_KICK3, "Knockout!", From::Player},
  {SoundID::FX_HELP_END, "Cage opens", From::Piece, "nail1"},
  {SoundID::FX_KISS, "Kiss", From::Player},
  {SoundID::LOOP_HELP, "Cries for help", From::Piece, "fight"},
  {SoundID::LOOP_BATTLE, "The fight begins", From::View},
};

// The result points into the static table, so it stays valid and its address identifies the sound;
// Heard compares captions by it.
const Entry* Find(std::string_view id)
{
  for (const Entry& e : ENTRIES)
    if (id == e.id)
      return &e;
  return nullptr;
}

// One caption: its box and text, and what it needs to follow its source.
class Caption final : public display::Container {
public:
  // Only a reference to the entry is kept, so it must outlive the caption, as the table's rows do.
  Caption(const Entry& e) : entry(e)
  {
    auto box = std::make_shared<display::Shape>();
    box->graphics.BeginFill(0x101828, 0.82);
    // Drawn around the origin, so a caption's x and y are the centre of its box.
    box->graphics.DrawRoundRect(-BOX_W / 2, -BOX_H / 2, BOX_W, BOX_H, 9);
    box->graphics.EndFill();
    AddChild(box);
    // The text is 148 wide and ends 74 from the centre; the side arrows take 75 to 84.
    text = std::make_shared<display::TextField>(
      e.text, artwork::Style::Label(15, artwork::Style::WHITE, display::TextFormat::Align::Center), BOX_W - 28, 22);
    text->x = -(BOX_W - 28) / 2;
    text->y = -11;
    AddChild(text);
    for (auto& arrow : arrows) {
      arrow = std::make_shared<display::Shape>();
      arrow->visible = false;
      AddChild(arrow);
    }
    // An arrow on each side; the one toward an unseen source shows.
    const double hw = BOX_W / 2 - 4, hh = BOX_H / 2 - 4;
    arrows[0]->graphics.BeginFill(artwork::Style::WHITE);
    arrows[0]->graphics.DrawPolygon({{-hw, 0}, {-hw + 9, -hh}, {-hw + 9, hh}});
    arrows[1]->graphics.BeginFill(artwork::Style::WHITE);
    arrows[1]->graphics.DrawPolygon({{hw, 0}, {hw - 9, -hh}, {hw - 9, hh}});
    arrows[2]->graphics.BeginFill(artwork::Style::WHITE);
    // This tip and the lower one stand 7 outside the box, which is why Place keeps 10 more free
    // above and below.
    arrows[2]->graphics.DrawPolygon({{0, -BOX_H / 2 - 7}, {-8, -BOX_H / 2}, {8, -BOX_H / 2}});
    arrows[3]->graphics.BeginFill(artwork::Style::WHITE);
    arrows[3]->graphics.DrawPolygon({{0, BOX_H / 2 + 7}, {-8, BOX_H / 2}, {8, BOX_H / 2}});
  }

  const Entry& entry;
  // Frames since the sound was last heard, not since the caption appeared.
  int age = 0;
  // Counts the countdown sound's renewals: 1 shows "3... 2...", 2 shows "3... 2... 1...", and from
  // 3 on the text stays.
  int repeats = 0;
  display::TextFieldPtr text;
  std::shared_ptr<display::Shape> arrows[4]; // left, right, up, down
};

// The source's place on the play screen, if it has one.
bool SourceAt(const Entry& e, const Level* level, const display::DisplayObject& screen, display::Point& at)
{
  if (!level || e.from == From::View)
    return false;
  const display::DisplayObject* source = nullptr;
  if (e.from == From::Player && level->player && level->player->clip) {
    source = level->player->clip.get();
  } else if (e.from == From::Piece && e.piece && level->HasPiece(e.piece)) {
    source = level->Piece(e.piece).get();
  } else if (e.from == From::Presser || e.from == From::Helicopter) {
    // The object of that kind nearest the ball: the one the player is about to meet.
    double best = INFINITY;
    // Without a ball every distance is 0, so the first object of the kind that has a clip is
    // taken.
    const display::DisplayObject* ball = level->player ? level->player->clip.get() : nullptr;
    for (GameObject* o : level->gameObjects) {
      // typeid compares the exact class; an object of a derived class would not match.
      const bool kind = e.from == From::Presser ? typeid(*o) == typeid(Presser) : typeid(*o) == typeid(Helicopter);
      if (!kind || !o->clip)
        continue;
      const double d = ball ? std::hypot(o->clip->x - ball->x, o->clip->y - ball->y) : 0;
      if (d < best) {
        best = d;
        source = o->clip.get();
      }
    }
  }
  if (!source)
    return false;
  // Follows the source's origin, taken through global coordinates into those of the play screen.
  at = screen.GlobalToLocal(source->LocalToGlobal({0, 0}));
  // A place that is not finite counts as none, so Place never clamps or compares NaN.
  return std::isfinite(at.x) && std::isfinite(at.y);
}

} // namespace

SoundCaptions::SoundCaptions()
{
  name = "soundCaptions";
  mouseEnabled = false;
  mouseChildren = false;
}

std::string_view SoundCaptions::CaptionOf(std::string_view soundId)
{
  const Entry* e = Find(soundId);
  return e ? std::string_view(e->text) : std::string_view();
}

void SoundCaptions::Heard(std::string_view soundId, const Level* level)
{
  if (!enabled)
    return;
  const Entry* e = Find(soundId);
  if (!e)
    return;
  // The same sound again renews its caption rather than stacking a copy.
  for (int i = 0; i < NumChildren(); ++i) {
    auto* c = static_cast<Caption*>(ChildAt(i));
    if (&c->entry == e) {
      // Also ends a fade that has begun, as the next Advance works out alpha from the new age.
      c->age = 0;
      // The countdown's one sound, heard again: the count goes on.
      if (std::string_view(e->id) == SoundID::FX_321 && ++c->repeats < 3)
        c->text->SetText(c->repeats == 1 ? "3... 2..." : "3... 2... 1...");
      Place(*c, level);
      return;
    }
  }
  // Index 0 is the caption added first. Renewing one does not move it, so it may have been heard
  // more recently than others.
  if (NumChildren() >= MOST_CAPTIONS)
    RemoveChildAt(0);
  auto caption = std::make_shared<Caption>(*e);
  AddChild(caption);
  // Comes after AddChild because Place looks up the caption's index and the parent.
  Place(*caption, level);
}

void SoundCaptions::Advance(const Level* level)
{
  // Runs backwards, so removing a child does not shift those still to be visited.
  for (int i = NumChildren(); i-- > 0;) {
    auto* c = static_cast<Caption*>(ChildAt(i));
    // Switching captions off clears those on screen at the next frame.
    if (++c->age >= LIFE_FRAMES || !enabled) {
      RemoveChildAt(i);
      continue;
    }
    // Age 35 gives 10 / 10, fully opaque; age 40 gives 0.5 and age 44 gives 0.1.
    c->alpha = std::min(1.0, (LIFE_FRAMES - c->age) / static_cast<double>(FADE_FRAMES));
    Place(*c, level);
  }
}

void SoundCaptions::Place(display::DisplayObject& object, const Level* level)
{
  auto& c = static_cast<Caption&>(object);
  // Hidden first, since the caption may have pointed somewhere on an earlier frame.
  for (auto& a : c.arrows)
    a->visible = false;
  // Captions without a place stack in the view's upper part, below the HUD and any notice,
  // newest lowest.
  int index = 0;
  for (int i = 0; i < NumChildren(); ++i)
    if (ChildAt(i) == &object)
      index = i;
  // The part of the play screen the window shows, whatever its shape.
  const display::Rect view = display::ViewArea::Current();
  // With the view's top at 0, index 0 sits at y = 112 and index 1 at 142.
  display::Point at{view.x + view.width / 2, view.y + 112 + static_cast<double>(index) * (BOX_H + 4)};
  const display::DisplayObject* screen = Parent() ? Parent() : this;
  display::Point source;
  if (SourceAt(c.entry, level, *screen, source)) {
    // Over the source, clamped inside the view; a clamped caption points on to it.
    const double minX = view.x + BOX_W / 2 + MARGIN, maxX = view.x + view.width - BOX_W / 2 - MARGIN;
    // For a view 420 high from 0, centres stay within 31 to 389. std::clamp needs ordered bounds,
    // so the view must be at least 192 wide and 62 high.
    const double minY = view.y + BOX_H / 2 + MARGIN + 10, maxY = view.y + view.height - BOX_H / 2 - MARGIN - 10;
    // 44 above the source, and 30 higher for each caption before this one, wherever those stand.
    const double wantY = source.y - 44 - static_cast<double>(index) * (BOX_H + 4);
    at = {std::clamp(source.x, minX, maxX), std::clamp(wantY, minY, maxY)};
    // A side arrow waits until the source is past the edge of the clamped box: in a view 630 wide
    // from 0, below x = 8 or above 622.
    if (source.x < minX - BOX_W / 2)
      c.arrows[0]->visible = true;
    else if (source.x > maxX + BOX_W / 2)
      c.arrows[1]->visible = true;
    if (wantY < minY - BOX_H)
      c.arrows[2]->visible = true;
    else if (source.y > maxY + BOX_H)
      c.arrows[3]->visible = true;
  }
  c.x = at.x;
  c.y = at.y;
}

namespace {
void ResetCaptions() { SoundCaptions::enabled = false; }
// Registered during static initialisation, so a reset of the shared state can switch captions off
// again.
const platform::SharedState::Entry resetCaptions{platform::SharedState::Layer::Play, &ResetCaptions};
} // namespace
