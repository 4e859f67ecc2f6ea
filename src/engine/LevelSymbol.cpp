/*
 * Builds the clip tree of one level from its LevelFile, one child for each map object in file
 * order, so the map's order is the drawing order. The constructor finds each object's symbol name,
 * then chooses between a hidden empty clip, a drawing made to size, a library symbol and the
 * object's own outline, and places the result. Centred symbols move the child's origin and record
 * the shift in `offsets`, which Outline applies later so that collision pieces match the moved
 * child. RegisterLevelSymbols puts the levels into the same library that supplies their children.
 */
#include "engine/LevelSymbol.h"

#include "Types/LevelCount.h"
#include "Types/Angle.h"
#include "artwork/HazardArt.h"
#include "artwork/MaterialLook.h"
#include "artwork/SwitchArt.h"
#include "artwork/SymbolLibrary.h"
#include "artwork/WaterArt.h"
#include "engine/KindRegistry.h"
#include "engine/LevelError.h"
#include "engine/LevelFile.h"

#include <cmath>
#include <cstdlib>
#include <optional>

namespace engine {

namespace {

// "#AARRGGBB" or "#RRGGBB" (opaque) as 0xAARRGGBB; none for anything else or "" (unset).
std::optional<std::uint32_t> Colour(const LevelObject& o, std::string_view key)
{
  const LevelProperty* p = o.Property(key);
  if (!p || p->text.size() < 7 || p->text[0] != '#')
    return std::nullopt;
  char* end = nullptr;
  // The parse stops at the first character that is not a hex digit, so the test of `end` refuses
  // texts such as "#12GG56".
  const unsigned long v = std::strtoul(p->text.c_str() + 1, &end, 16);
  if (*end != '\0')
    return std::nullopt;
  // Six digits get full alpha: "#FF8000" becomes 0xFFFF8000.
  if (p->text.size() == 7)
    return static_cast<std::uint32_t>(0xFF000000u | v);
  if (p->text.size() == 9)
    return static_cast<std::uint32_t>(v);
  return std::nullopt;
}

// Accepts "screen2" and "screenHint10" but not "screen" or "screenA". The size test demands at
// least one digit, since the search for a non-digit finds nothing in an empty rest either.
bool IsRegion(const std::string& name)
{
  if (name == "levelFrame")
    return true;
  for (std::string_view prefix : {"screenHint", "screen"})
    if (name.size() > prefix.size() && name.compare(0, prefix.size(), prefix) == 0 &&
        name.find_first_not_of("0123456789", prefix.size()) == std::string::npos)
      return true;
  return false;
}

display::ClipPtr Drawn(const LevelObject& o)
{
  auto clip = std::make_shared<display::Clip>();
  const LevelProperty* lookProperty = o.Property("look");
  const std::string look = lookProperty ? lookProperty->text : std::string();
  const auto fill = Colour(o, "fill");
  const auto line = Colour(o, "line");
  switch (o.shape) {
  case LevelObject::Shape::Rectangle:
    // Only rectangles turn into regions for want of a `look`; polygons and ellipses are still
    // drawn, with an empty look.
    if (IsRegion(o.name) || !lookProperty) {
      // A region: only its bounds matter.
      clip->graphics.BeginFill(0x000000, 0);
      clip->graphics.DrawRect(0, 0, o.width, o.height);
      clip->graphics.EndFill();
      clip->visible = false;
    } else {
      artwork::MaterialLook::DrawPolygon(clip->graphics, o.outline, look, fill, line);
    }
    break;
  case LevelObject::Shape::Polygon:
    artwork::MaterialLook::DrawPolygon(clip->graphics, o.outline, look, fill, line);
    break;
  case LevelObject::Shape::Ellipse:
    artwork::MaterialLook::DrawEllipse(clip->graphics, o.width, o.height, look, fill, line);
    break;
  // A point stays an empty clip that gives a name and a position.
  case LevelObject::Shape::Point:
    break;
  }
  return clip;
}

// Symbols drawn to the size of their rectangle. A centred one has its origin at the
// rectangle's centre, so its outline is measured from there.
struct SizedSymbol {
  const char* name;
  display::ClipPtr (*make)(double width, double height);
  bool centred;
};
constexpr SizedSymbol SIZED[] = {
    {"aWater", &artwork::MakeWater, false},
    {"aHideLand", &artwork::MakeHideLand, false},
    {"aTunnel", &artwork::MakeTunnel, false},
    {"aPlatform", &artwork::MakePlatform, true},
};

// The symbol that draws `o`: its own `symbol` (empty: its outline), else its kind's, else a
// class that names a symbol itself (maps made before kinds); "" for one drawn from its outline.
std::string SymbolOf(const LevelObject& o)
{
  if (const LevelProperty* p = o.Property("symbol"))
    return p->text;
  if (const KindDecl* kind = KindRegistry::Find(o.className))
    return kind->symbol;
  return o.className;
}

// Only a rectangle with an area can give a size to draw to. For anything else the constructor goes
// on to the library or the outline.
const SizedSymbol* SizedOf(const LevelObject& o, const std::string& symbol)
{
  if (o.shape != LevelObject::Shape::Rectangle || !(o.width > 0) || !(o.height > 0))
    return nullptr;
  for (const SizedSymbol& s : SIZED)
    if (symbol == s.name)
      return &s;
  return nullptr;
}

display::ClipPtr FromLibrary(const artwork::SymbolLibrary& library, const std::string& symbol)
{
  display::DisplayPtr made = library.Create(symbol);
  // The caller sets name, position and rotation on a Clip, so a display object of another kind is
  // wrapped in one and keeps its own placement inside.
  if (auto clip = std::dynamic_pointer_cast<display::Clip>(made))
    return clip;
  auto clip = std::make_shared<display::Clip>();
  clip->AddChild(made);
  return clip;
}

} // namespace

LevelSymbol::LevelSymbol(std::shared_ptr<const LevelFile> levelFile, const artwork::SymbolLibrary* library)
  : file(std::move(levelFile))
{
  for (const LevelObject& o : file->objects) {
    display::ClipPtr child;
    display::Point origin = o.origin;
    const std::string symbol = SymbolOf(o);
    const KindDecl* kind = KindRegistry::Find(o.className);
    // A kind that is not drawn still gets a child, so its name and position are in the tree. This
    // test comes first, so a symbol named by such an object is ignored.
    if (kind && !kind->drawn) {
      child = std::make_shared<display::Clip>();
      child->visible = false;
    } else if (const SizedSymbol* sized = SizedOf(o, symbol)) {
      child = sized->make(o.width, o.height);
      if (sized->centred) {
        const double r = DegToRad(o.rotation);
        // The child moves to the rectangle's centre, and the offset leads back to its corner. A 40
        // by 20 rectangle at (100, 50) without rotation puts the child at (120, 60) and stores
        // (-20, -10).
        const double hx = o.width / 2, hy = o.height / 2;
        origin = {o.origin.x + hx * std::cos(r) - hy * std::sin(r), o.origin.y + hx * std::sin(r) + hy * std::cos(r)};
        offsets[o.name] = {-hx, -hy};
      }
    } else if (library && !symbol.empty() && library->Has(symbol)) {
      try {
        child = FromLibrary(*library, symbol);
      } catch (const std::exception& e) {
        // The library's own error is wrapped so that the message names the map, the object and the
        // symbol.
        throw LevelError(file->source + ": object '" + o.name + "' of symbol '" + symbol + "': " + e.what());
      }
    } else if (library && !symbol.empty() && o.Property("symbol")) {
      // Only a symbol asked for by the `symbol` property must exist. A name that comes from the
      // kind or the class falls through to the outline instead.
      throw LevelError(file->source + ": object '" + o.name + "': no symbol '" + symbol + "' in the game");
    } else {
      child = Drawn(o);
    }
    child->name = o.name;
    child->x = origin.x;
    child->y = origin.y;
    child->rotation = o.rotation;
    if (const LevelProperty* alpha = o.Property("alpha"))
      child->alpha = alpha->number;
    AddChild(child);
  }
}

// A provided map comes before the level's own file, which is then not even looked for.
std::shared_ptr<LevelSymbol> LevelSymbol::Load(int number, const artwork::SymbolLibrary* library)
{
  std::shared_ptr<const LevelFile> file = LevelFile::Provided(number);
  auto symbol = std::make_shared<LevelSymbol>(file ? file : LevelFile::Load(LevelFile::PathOf(number)), library);
  symbol->name = "aLevel_" + std::to_string(number);
  return symbol;
}

// Pieces are in the child's own frame. For a centred symbol of 40 by 20 the corner (0, 0) becomes
// (-20, -10). The shift is made on a copy, because the file is shared and const. A missing object
// or one without pieces throws, so the result is never empty.
PolygonList LevelSymbol::Outline(std::string_view name) const
{
  const LevelObject* o = file->Find(name);
  if (!o)
    throw LevelError(file->source + ": no object named '" + std::string(name) + "'");
  if (o->pieces.empty())
    throw LevelError(file->source + ": object '" + std::string(name) + "' has no outline with an area");
  const auto offset = offsets.find(name);
  if (offset == offsets.end())
    return o->pieces;
  PolygonList pieces = o->pieces;
  for (Polygon& piece : pieces)
    for (display::Point& p : piece) {
      p.x += offset->second.x;
      p.y += offset->second.y;
    }
  return pieces;
}

// Only the width is used, so an ellipse of 40 by 20 gives the same circle as one of 40 by 40. The
// centre is (0, 0) because ReadObject has already moved the origin there.
Circle LevelSymbol::CircleOf(std::string_view name) const
{
  const LevelObject* o = file->Find(name);
  if (!o)
    throw LevelError(file->source + ": no object named '" + std::string(name) + "'");
  if (o->shape != LevelObject::Shape::Ellipse || !(o->width > 0))
    throw LevelError(file->source + ": object '" + std::string(name) + "' is not an ellipse");
  return Circle{o->width, {0, 0}};
}

void RegisterLevelSymbols(artwork::SymbolLibrary& library)
{
  // `n` is captured by value, as the loop goes on changing it. The library is captured by
  // reference, so it must stay where it is for as long as these symbols are created from it. Each
  // map is read when its symbol is made, not here.
  for (int n = 1; n <= LEVEL_COUNT; ++n)
    library.Register("aLevel_" + std::to_string(n), [&library, n] { return LevelSymbol::Load(n, &library); });
}

} // namespace engine
