/*
 * Turns the JSON text of a Tiled map into a LevelFile and keeps finished maps in one cache. Load
 * looks in the cache, reads the bytes under a size limit and hands them to Parse, which takes the
 * map's size and properties and then walks the layer tree: ReadLayers recurses through groups, and
 * ReadObject gives each entry its shape, outline and convex pieces. The checks that need the whole
 * object list come last: total pieces, total area, build order, required names. Bad values end in
 * a LevelError naming the source, so a caller gets a finished map or none.
 */
#include "engine/LevelFile.h"

#include "Types/Angle.h"
#include "engine/ConvexDecomposition.h"
#include "engine/LevelError.h"
#include "platform/BoundedInput.h"
#include "platform/Paths.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <mutex>
#include <sstream>

namespace engine {

namespace {

using nlohmann::json;
// Points closer than this (pixels) are one point: half the physics linear slop at 30 px/m.
constexpr double WELD_PX = 0.075;
// Limits on what a map may say, so that every number is safe for Box2D's floats and the
// rasteriser, and the work of one level stays bounded. The shipped levels stay far inside.
constexpr double MAX_COORDINATE = 1'000'000; // pixels, either way from the map's origin
constexpr std::size_t MAX_OBJECTS = 5'000;
constexpr std::size_t MAX_POLYGON_POINTS = 1'000;
constexpr std::size_t MAX_PROPERTIES = 100;
// What the physics world gets: convex pieces an outline may become, and a whole map. The
// broad phase slows with them, not with the points, and the shipped levels stay far inside
// (68 pieces in one outline, 595 in one map).
constexpr std::size_t MAX_PIECES = 128;
constexpr std::size_t MAX_MAP_PIECES = 2048;
// Every piece may become a bitmap: what they cover together bounds a level's raster memory
// (about 17 times the largest shipped level's 1.9 million px²).
constexpr double MAX_TOTAL_AREA = 32'000'000; // px²

// `files` is keyed by the path exactly as given, so two spellings of one path are two entries.
// `provided` is keyed by level number. `lock` guards both; the maps themselves are const and may
// be read without it.
struct Cache {
  std::mutex lock;
  std::map<std::string, std::shared_ptr<const LevelFile>> files;
  std::map<int, std::shared_ptr<const LevelFile>> provided;
};
// The static is built on the first call, so the cache does not depend on the order in which other
// globals are set up.
Cache& TheCache()
{
  static Cache cache;
  return cache;
}

std::string Describe(const std::string& source, const std::string& object)
{
  return object.empty() ? source : source + ": object '" + object + "'";
}

// A missing key or a null gives `fallback`; a value of the wrong type throws instead, so a mistake
// in the map is not taken for a default.
double Number(const json& j, const char* key, double fallback, const std::string& where)
{
  const auto it = j.find(key);
  if (it == j.end() || it->is_null())
    return fallback;
  if (!it->is_number())
    throw LevelError(where + ": '" + key + "' is not a number");
  const double v = it->get<double>();
  // A NaN has to be caught here, because the range test below is false for it.
  if (!std::isfinite(v))
    throw LevelError(where + ": '" + key + "' is not finite");
  if (std::abs(v) > MAX_COORDINATE)
    throw LevelError(where + ": '" + key + "' is " + std::to_string(v) + ", beyond the limit of +-1000000");
  return v;
}

// Number bounds each value alone, but sums can still leave the range: an offset of 900000 and an x
// of 200000 both pass there and make 1100000, which throws here. The negated comparison refuses a
// NaN too.
void CheckReach(double v, const char* what, const std::string& where)
{
  if (!(std::abs(v) <= MAX_COORDINATE))
    throw LevelError(where + ": its " + what + " is " + std::to_string(v) + " px from the map's origin, beyond +-1000000");
}

// Unlike Number, this does not throw on a wrong type: a missing key and a value that is not a
// string both give "".
std::string Text(const json& j, const char* key)
{
  const auto it = j.find(key);
  return it != j.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// Fills `text` and `number` from the JSON type of the value, not from the declared type, which is
// kept as written and replaced only when empty. Its errors carry no place; ReadProperties catches
// them and adds the object and property.
LevelProperty ReadProperty(const std::string& type, const json& value)
{
  LevelProperty p;
  p.type = type;
  if (value.is_number() && !(std::abs(value.get<double>()) <= MAX_COORDINATE))
    throw LevelError("its value " + value.dump() + " is beyond the limit of +-1000000");
  if (value.is_boolean()) {
    p.number = value.get<bool>() ? 1 : 0;
    p.text = value.get<bool>() ? "true" : "false";
    if (p.type.empty())
      p.type = "bool";
  } else if (value.is_number()) {
    p.number = value.get<double>();
    std::ostringstream s;
    // The stream keeps six significant digits, so 123456.7 becomes the text "123457" while
    // `number` holds the full value.
    s << p.number;
    p.text = s.str();
    if (p.type.empty())
      p.type = value.is_number_integer() ? "int" : "float";
  } else if (value.is_string()) {
    p.text = value.get<std::string>();
    if (p.type.empty())
      p.type = "string";
    // Text that starts with a number also sets `number`: "3 blocks" gives 3. Other text, or a
    // number beyond the limit, leaves it at 0 without an error.
    std::istringstream s(p.text);
    double n = 0;
    if (s >> n && std::abs(n) <= MAX_COORDINATE)
      p.number = n;
  } else {
    p.text = value.dump();
    if (p.type.empty())
      p.type = "class";
  }
  return p;
}

using PropertyTable = std::map<std::string, LevelProperty, std::less<>>;

// Reads both forms of the table, a list of named entries or an object. An absent or null
// `properties` leaves the table alone, and of two list entries with one name the later wins.
void ReadProperties(const json& j, PropertyTable& properties, const std::string& where)
{
  const auto it = j.find("properties");
  if (it == j.end() || it->is_null())
    return;
  if (it->size() > MAX_PROPERTIES)
    throw LevelError(where + ": more than " + std::to_string(MAX_PROPERTIES) + " properties");
  if (it->is_array()) {
    for (const json& entry : *it) {
      if (!entry.is_object() || !entry.contains("name") || !entry["name"].is_string())
        throw LevelError(where + ": a property without a name");
      // An entry without a value passes a JSON null on, which ReadProperty stores as the text
      // "null".
      const json value = entry.contains("value") ? entry["value"] : json();
      const std::string name = entry["name"].get<std::string>();
      try {
        properties[name] = ReadProperty(Text(entry, "type"), value);
      } catch (const LevelError& e) {
        throw LevelError(where + ": property '" + name + "': " + e.what());
      }
    }
  } else if (it->is_object()) {
    // The map form of Tiled before 1.2, types beside it.
    const json types = j.contains("propertytypes") ? j["propertytypes"] : json::object();
    for (const auto& [key, value] : it->items()) {
      try {
        // A key without a declared type passes "", so ReadProperty takes the type from the JSON
        // value.
        properties[key] = ReadProperty(types.contains(key) ? Text(types, key.c_str()) : std::string(), value);
      } catch (const LevelError& e) {
        throw LevelError(where + ": property '" + key + "': " + e.what());
      }
    }
  } else {
    throw LevelError(where + ": 'properties' is neither a list nor a table");
  }
}

LevelObject ReadObject(const json& j, display::Point layerOffset, const std::string& source)
{
  if (!j.is_object())
    throw LevelError(source + ": an object is not a JSON object");
  LevelObject o;
  o.name = Text(j, "name");
  o.id = static_cast<int>(Number(j, "id", 0, source));
  // An unnamed object goes by its id in messages, such as "#12".
  const std::string where = Describe(source, o.name.empty() ? "#" + std::to_string(j.value("id", 0)) : o.name);
  // Tiled 1.9 renamed `type` to `class`; files of either age must load.
  o.className = Text(j, "class");
  if (o.className.empty())
    o.className = Text(j, "type");
  // Layer offsets go into the position here, so `origin` is in map coordinates while outline
  // points stay relative to the object.
  const double x = Number(j, "x", 0, where) + layerOffset.x;
  const double y = Number(j, "y", 0, where) + layerOffset.y;
  o.rotation = Number(j, "rotation", 0, where);
  o.width = Number(j, "width", 0, where);
  o.height = Number(j, "height", 0, where);
  o.origin = {x, y};
  CheckReach(x, "x", where);
  CheckReach(y, "y", where);

  // The order of these cases matters. Tiled writes polygons with width and height 0, so they must
  // be recognised before the test that turns objects without a size into points.
  if (j.value("point", false)) {
    o.shape = LevelObject::Shape::Point;
  } else if (j.value("ellipse", false)) {
    o.shape = LevelObject::Shape::Ellipse;
    // Tiled turns an ellipse about its top-left corner; the child's origin is its centre.
    const double r = DegToRad(o.rotation);
    // Half the size, turned by the rotation, leads from the corner to the centre. At (100, 50), 40
    // by 20 and turned 90 degrees, hx is 20 and hy is 10, so the centre is (100 - 10, 50 + 20) =
    // (90, 70).
    const double hx = o.width / 2, hy = o.height / 2;
    o.origin = {x + hx * std::cos(r) - hy * std::sin(r), y + hx * std::sin(r) + hy * std::cos(r)};
  } else if (j.contains("polygon") || j.contains("polyline")) {
    o.shape = LevelObject::Shape::Polygon;
    // A polyline is taken as a closed outline, just like a polygon.
    const json& points = j.contains("polygon") ? j["polygon"] : j["polyline"];
    if (!points.is_array())
      throw LevelError(where + ": the polygon is not a list of points");
    if (points.size() > MAX_POLYGON_POINTS)
      throw LevelError(where + ": the polygon has " + std::to_string(points.size()) + " points, more than " +
                       std::to_string(MAX_POLYGON_POINTS));
    for (const json& p : points) {
      if (!p.is_object())
        throw LevelError(where + ": a polygon point is not an {x, y} pair");
      o.outline.push_back({Number(p, "x", 0, where), Number(p, "y", 0, where)});
      CheckReach(x + o.outline.back().x, "polygon point x", where);
      CheckReach(y + o.outline.back().y, "polygon point y", where);
    }
    // Outlines may be drawn either way round in the editor. Turning those with a negative sum
    // gives one winding before the outline is cut into pieces.
    if (ShoelaceSum(o.outline) < 0)
      std::reverse(o.outline.begin(), o.outline.end());
    // Eight is Box2D's default limit for the vertices of one polygon.
    o.pieces = ConvexDecompose(o.outline, 8, WELD_PX);
    if (o.pieces.size() > MAX_PIECES)
      throw LevelError(where + ": its outline makes " + std::to_string(o.pieces.size()) + " convex pieces, more than " +
                       std::to_string(MAX_PIECES) + ": split it, or give it fewer corners");
  } else if (j.contains("gid") || j.contains("text") || (o.width <= 0 && o.height <= 0)) {
    // Tile and text objects keep only their position, whatever their size. An object with just one
    // side of 0 does not come here but becomes a rectangle.
    o.shape = LevelObject::Shape::Point;
  } else {
    o.shape = LevelObject::Shape::Rectangle;
    o.outline = {{0, 0}, {o.width, 0}, {o.width, o.height}, {0, o.height}};
    // A rectangle of 40 by 0 keeps its outline but gets no pieces, since it has no area to collide
    // with.
    if (o.width > 0 && o.height > 0)
      o.pieces = {o.outline};
  }
  ReadProperties(j, o.properties, where);
  return o;
}

// Offsets add up on the way down: a group at 10 holding a layer at 5 shifts that layer's objects
// by 15. Layers of other types, such as tile or image layers, are skipped.
void ReadLayers(const json& layers, display::Point offset, LevelFile& file, int depth)
{
  if (!layers.is_array())
    throw LevelError(file.source + ": 'layers' is not a list");
  // The map's own list is depth 0; the limit bounds the recursion.
  if (depth > 32)
    throw LevelError(file.source + ": layer groups nest too deeply");
  for (const json& layer : layers) {
    if (!layer.is_object())
      continue;
    const std::string where = file.source + ": layer '" + Text(layer, "name") + "'";
    const display::Point at{offset.x + Number(layer, "offsetx", 0, where), offset.y + Number(layer, "offsety", 0, where)};
    const std::string type = Text(layer, "type");
    if (type == "group" && layer.contains("layers")) {
      ReadLayers(layer["layers"], at, file, depth + 1);
    } else if (type == "objectgroup" && layer.contains("objects")) {
      if (!layer["objects"].is_array())
        throw LevelError(where + ": 'objects' is not a list");
      // Counts the objects of earlier layers plus this whole layer, so an oversized map is refused
      // before the layer's objects are built.
      if (file.objects.size() + layer["objects"].size() > MAX_OBJECTS)
        throw LevelError(where + ": the map holds more than " + std::to_string(MAX_OBJECTS) + " objects");
      // The layer must be added before its objects, whose index is taken as the last entry of
      // `layers`.
      file.layers.push_back({Text(layer, "name")});
      for (const json& object : layer["objects"]) {
        file.objects.push_back(ReadObject(object, at, file.source));
        file.objects.back().layer = static_cast<int>(file.layers.size()) - 1;
      }
    }
  }
}

} // namespace

// The pointer leads into this object's own table, so it is good only as long as the object is.
const LevelProperty* LevelObject::Property(std::string_view key) const
{
  const auto it = properties.find(key);
  return it == properties.end() ? nullptr : &it->second;
}

std::shared_ptr<const LevelFile> LevelFile::Parse(std::string_view text, const std::string& source)
{
  std::string why;
  std::optional<json> parsed = platform::BoundedInput::ParseJson(text, platform::BoundedInput::LEVEL_MAP, why);
  if (!parsed)
    throw LevelError(source + ": not a JSON file (" + why + ")");
  json doc = std::move(*parsed);
  if (!doc.is_object() || !doc.contains("layers"))
    throw LevelError(source + ": not a Tiled map (no 'layers')");
  auto file = std::make_shared<LevelFile>();
  file->source = source;
  file->hash = 0xcbf29ce484222325ull;
  // `unsigned char` keeps bytes from 0x80 up from being sign-extended into the high bits. Spaces
  // and line breaks count too, so saving the same map with another layout changes the hash.
  for (unsigned char c : text)
    file->hash = (file->hash ^ c) * 0x100000001b3ull;
  try {
    // The size is given in tiles: 40 tiles of 32 px make 1280. Both factors are bounded but their
    // product is not, hence the CheckReach below. Without a tile size the width counts as pixels.
    file->width = Number(doc, "width", 0, source) * Number(doc, "tilewidth", 1, source);
    file->height = Number(doc, "height", 0, source) * Number(doc, "tileheight", 1, source);
    CheckReach(file->width, "width", source);
    CheckReach(file->height, "height", source);
    ReadProperties(doc, file->properties, source);
    ReadLayers(doc["layers"], {0, 0}, *file, 0);
  } catch (const json::exception& e) {
    // The JSON library throws its own exceptions for wrong types in the calls that bypass Number
    // and Text, such as `"point": 1`. Callers then still see only LevelError, though it names the
    // map and not the object.
    throw LevelError(source + ": malformed map (" + e.what() + ")");
  }
  std::size_t pieces = 0;
  for (const LevelObject& o : file->objects)
    if ((pieces += o.pieces.size()) > MAX_MAP_PIECES)
      throw LevelError(Describe(source, o.name) + ": with it the map's outlines make more than " +
                       std::to_string(MAX_MAP_PIECES) + " convex pieces");
  double area = 0;
  for (const LevelObject& o : file->objects) {
    // A bitmap covers a whole bounding box, so the box is counted and not the true area: a
    // triangle (0,0), (100,0), (0,50) counts 5000 px², not 2500. Ellipses have no outline and use
    // their width and height.
    double w = o.width, h = o.height;
    if (!o.outline.empty()) {
      double x0 = o.outline[0].x, x1 = x0, y0 = o.outline[0].y, y1 = y0;
      for (const display::Point& p : o.outline) {
        x0 = std::min(x0, p.x), x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
      }
      w = x1 - x0, h = y1 - y0;
    }
    // The frame only bounds the view; it is never drawn.
    if (o.name != "levelFrame" && o.shape != LevelObject::Shape::Point)
      area += std::abs(w * h);
    if (area > MAX_TOTAL_AREA)
      throw LevelError(Describe(source, o.name) + ": with it the map's pieces cover more than " +
                       std::to_string(static_cast<long long>(MAX_TOTAL_AREA)) + " px²");
  }
  file->buildOrder.resize(file->objects.size());
  for (std::size_t i = 0; i < file->buildOrder.size(); ++i)
    file->buildOrder[i] = i;
  // Objects without a `build` number count as 0, and the stable sort keeps map order among equals.
  // Four objects with none, 2, none and 1 are built in the order 0, 2, 3, 1. A negative number
  // sorts ahead of those without.
  const auto buildNumber = [&](std::size_t i) {
    const LevelProperty* p = file->objects[i].Property("build");
    return p ? p->number : 0.0;
  };
  std::stable_sort(file->buildOrder.begin(), file->buildOrder.end(),
                   [&](std::size_t a, std::size_t b) { return buildNumber(a) < buildNumber(b); });
  for (const char* required : {"levelFrame", "playerMC"})
    if (!file->Find(required))
      throw LevelError(source + ": no object named '" + required + "'");
  // The loop above has shown that the frame exists, so the pointer is not null.
  const LevelObject* frame = file->Find("levelFrame");
  if (frame->shape != LevelObject::Shape::Rectangle || frame->width <= 0 || frame->height <= 0)
    throw LevelError(source + ": object 'levelFrame' is not a rectangle with a size");
  return file;
}

// The lock is not held while a file is read and parsed, so one slow map does not hold up the
// others. Two threads may then parse the same path; the later result stays in the cache and both
// are good. A failed load throws before anything is stored, so the next call tries again.
std::shared_ptr<const LevelFile> LevelFile::Load(const std::string& path)
{
  Cache& cache = TheCache();
  {
    std::lock_guard<std::mutex> lock(cache.lock);
    const auto it = cache.files.find(path);
    if (it != cache.files.end())
      return it->second;
  }
  std::string text, why;
  switch (platform::BoundedInput::ReadFile(path, platform::BoundedInput::LEVEL_MAP.maxBytes, text, why)) {
  case platform::BoundedInput::Read::Missing:
    throw LevelError(path + ": level file missing or unreadable");
  case platform::BoundedInput::Read::Failed:
    throw LevelError(path + ": level file unreadable (" + why + ")");
  case platform::BoundedInput::Read::Ok:
    break;
  }
  std::shared_ptr<const LevelFile> file = Parse(text, path);
  std::lock_guard<std::mutex> lock(cache.lock);
  cache.files[path] = file;
  return file;
}

// Looks for the asset first, then falls back to the source tree's assets, then to the bare
// relative path, so that Load has a name to report. Number 7 gives levels/level_07.tmj. The buffer
// fits even the longest int: 13 + 11 + 4 characters and the terminator make 29.
std::string LevelFile::PathOf(int number)
{
  char relative[32];
  std::snprintf(relative, sizeof relative, "levels/level_%02d.tmj", number);
  std::string found = platform::Paths::AssetPath(relative);
  if (found.empty() && !platform::Paths::SourceAssetRoot().empty())
    found = platform::Paths::SourceAssetRoot() + "/" + relative;
  if (found.empty())
    found = relative;
  return found;
}

// Maps already handed out live on through their shared pointers. Provided maps go too, so whoever
// wants one afterwards must provide it again.
void LevelFile::ClearCache()
{
  std::lock_guard<std::mutex> lock(TheCache().lock);
  TheCache().files.clear();
  TheCache().provided.clear();
}

void LevelFile::Provide(int number, std::shared_ptr<const LevelFile> file)
{
  std::lock_guard<std::mutex> lock(TheCache().lock);
  if (file)
    TheCache().provided[number] = std::move(file);
  else
    TheCache().provided.erase(number);
}

// The shared pointer is copied under the lock, so the map stays alive even if it is replaced right
// after.
std::shared_ptr<const LevelFile> LevelFile::Provided(int number)
{
  std::lock_guard<std::mutex> lock(TheCache().lock);
  const auto it = TheCache().provided.find(number);
  return it == TheCache().provided.end() ? nullptr : it->second;
}

std::string LevelFile::HashText() const
{
  // Sixteen digits and the terminator. Leading zeros are kept, so the text has the same length for
  // every hash.
  char text[17];
  std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(hash));
  return text;
}

// Objects whose map entry has no id all hold 0, so looking for 0 finds the first of them.
const LevelObject* LevelFile::FindId(int id) const
{
  for (const LevelObject& o : objects)
    if (o.id == id)
      return &o;
  return nullptr;
}

const LevelProperty* LevelFile::Property(std::string_view key) const
{
  const auto it = properties.find(key);
  return it == properties.end() ? nullptr : &it->second;
}

// Names may repeat; the first in drawing order wins, and later ones can be reached only through
// `objects` or their id.
const LevelObject* LevelFile::Find(std::string_view name) const
{
  for (const LevelObject& o : objects)
    if (o.name == name)
      return &o;
  return nullptr;
}

} // namespace engine
