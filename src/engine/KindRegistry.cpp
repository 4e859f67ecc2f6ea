/*
 * Keeps one table of map kinds and choice lists, and uses it both to check a loaded level and to
 * write the class and enum lists for the Tiled editor. Declarations are put together with the
 * props makers and enter through Register and RegisterChoice. Check, TiledProject and
 * TiledObjectTypes then read them back through Find, Choice, Kinds and Choices. The table fills
 * itself with the engine's kinds on first use, so no caller has to set it up. Pointers handed out
 * lead into the table and are good only until Clear empties it.
 */
#include "engine/KindRegistry.h"

#include "engine/LevelFile.h"
#include "platform/SharedState.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <map>
#include <sstream>

namespace engine {

namespace {

// std::less<> lets find take a string_view without building a std::string. engineKinds tells
// whether RegisterEngineKinds has been called for the present contents.
struct Table {
  std::map<std::string, KindDecl, std::less<>> kinds;
  std::map<std::string, ChoiceDecl, std::less<>> choices;
  bool engineKinds = false;
};

// The table is a function static, so it exists as soon as somebody asks for it, even from an
// initialiser that runs before main.
Table& RawTable()
{
  static Table table;
  return table;
}

// Lookups and registrations go through here, so the engine's kinds are in the table before a
// caller's own is added. A caller that registers the same name therefore replaces the engine's
// kind, not the reverse.
Table& TheTable()
{
  Table& table = RawTable();
  if (!table.engineKinds) {
    // Set before the call: registering a kind comes back into TheTable, and with the flag still
    // false it would call RegisterEngineKinds again without end.
    table.engineKinds = true;
    RegisterEngineKinds();
  }
  return table;
}

// The type word as the map stores it. A Choice is stored as plain text, so it shares "string" with
// String, and its list has to be checked separately.
const char* TypeName(PropertyKind kind)
{
  switch (kind) {
  case PropertyKind::Bool: return "bool";
  case PropertyKind::Int: return "int";
  case PropertyKind::Float: return "float";
  case PropertyKind::Color: return "color";
  case PropertyKind::Object: return "object";
  case PropertyKind::String:
  case PropertyKind::Choice: return "string";
  }
  return "string";
}

std::string Where(const LevelFile& file, const LevelObject& o)
{
  // An object without a name is shown by its id, for example object '#12'.
  return file.source + ": object '" + (o.name.empty() ? "#" + std::to_string(o.id) : o.name) + "'";
}

// Stream formatting drops trailing zeros and keeps six significant digits: 0.5 gives "0.5", and
// the default upper limit of 1000000 gives "1e+06".
std::string Number(double v)
{
  std::ostringstream s;
  s << v;
  return s.str();
}

// One property of an object against its declaration; "" when it is fine.
std::string CheckValue(const PropertyDecl& decl, const LevelProperty& p)
{
  const std::string expected = TypeName(decl.kind);
  // A Float also accepts a value typed "int", so 3 passes where 3.0 is meant. The reverse does not
  // hold: an Int property typed "float" is reported even when its value is whole.
  const bool typeFits = p.type == expected || (decl.kind == PropertyKind::Float && p.type == "int");
  if (!typeFits)
    return "is a " + p.type + ", not a " + (decl.kind == PropertyKind::Choice ? "choice of " + decl.choice : expected);
  // 2.5 differs from its floor 2 and is reported; -3 equals its floor and passes. This comes
  // before the range test, so a value with both faults is reported as not whole.
  if (decl.kind == PropertyKind::Int && p.number != std::floor(p.number))
    return "is " + p.text + ", not a whole number";
  if ((decl.kind == PropertyKind::Int || decl.kind == PropertyKind::Float) && (p.number < decl.low || p.number > decl.high))
    return "is " + p.text + ", outside " + Number(decl.low) + " to " + Number(decl.high);
  if (decl.kind == PropertyKind::Choice) {
    // A list that is not registered cannot be checked against, so the text then passes as it is.
    const ChoiceDecl* choice = KindRegistry::Choice(decl.choice);
    if (choice && std::find(choice->values.begin(), choice->values.end(), p.text) == choice->values.end())
      return "is '" + p.text + "', none of the " + decl.choice + " choices";
  }
  return {};
}

// Turns the textual default into a JSON value of the matching type, so that an Int is written as 3
// and not as "3". An empty number becomes 0; text that is no number makes stoi or stod throw.
nlohmann::ordered_json MemberValue(const PropertyDecl& decl)
{
  switch (decl.kind) {
  case PropertyKind::Bool: return decl.initial == "true";
  case PropertyKind::Int: return decl.initial.empty() ? 0 : std::stoi(decl.initial);
  case PropertyKind::Float: return decl.initial.empty() ? 0.0 : std::stod(decl.initial);
  // 0 is the id that stands for no object; Check treats it as unset too.
  case PropertyKind::Object: return 0;
  case PropertyKind::Color:
  case PropertyKind::String:
  case PropertyKind::Choice: return decl.initial;
  }
  return decl.initial;
}

// The caller gives choiceKey because the two output formats spell it differently: "propertyType"
// in the project file, "propertytype" in the object types. ordered_json keeps the keys in the
// order they are set here.
nlohmann::ordered_json Member(const PropertyDecl& decl, const char* choiceKey)
{
  nlohmann::ordered_json m;
  m["name"] = decl.name;
  if (decl.kind == PropertyKind::Choice)
    m[choiceKey] = decl.choice;
  m["type"] = TypeName(decl.kind);
  m["value"] = MemberValue(decl);
  return m;
}

// Every kind takes a build number.
const PropertyDecl& BuildDecl()
{
  // Built once and kept for the whole run, so the returned reference stays good. Check and both
  // exporters share it, which keeps the range 0 to 100000 the same in all three.
  static const PropertyDecl decl = [] {
    PropertyDecl p = props::Declare("build", PropertyKind::Int, "0", 0, 100000);
    p.help = "objects with a number are built after the others, in its order";
    return p;
  }();
  return decl;
}

} // namespace

// A linear search that returns the first match, or null. The pointer leads into this KindDecl's
// own vector and goes bad when that vector changes.
const PropertyDecl* KindDecl::Property(std::string_view key) const
{
  for (const PropertyDecl& p : properties)
    if (p.name == key)
      return &p;
  return nullptr;
}

void KindRegistry::Register(KindDecl kind)
{
  // The name is copied first because kind is moved from on the next line, and its name could no
  // longer be relied on as the key.
  std::string name = kind.name;
  TheTable().kinds[name] = std::move(kind);
}

void KindRegistry::RegisterChoice(ChoiceDecl choice)
{
  std::string name = choice.name;
  TheTable().choices[name] = std::move(choice);
}

// Returns null for an unknown name. The pointer survives later registrations of other kinds, since
// map nodes do not move, but not Clear.
const KindDecl* KindRegistry::Find(std::string_view name)
{
  const auto& kinds = TheTable().kinds;
  const auto it = kinds.find(name);
  return it == kinds.end() ? nullptr : &it->second;
}

const ChoiceDecl* KindRegistry::Choice(std::string_view name)
{
  const auto& choices = TheTable().choices;
  const auto it = choices.find(name);
  return it == choices.end() ? nullptr : &it->second;
}

// The map is sorted by name, so the list, and with it the exported files, comes out in the same
// order whatever the order of registration.
std::vector<const KindDecl*> KindRegistry::Kinds()
{
  std::vector<const KindDecl*> all;
  for (const auto& [name, kind] : TheTable().kinds)
    all.push_back(&kind);
  return all;
}

std::vector<const ChoiceDecl*> KindRegistry::Choices()
{
  std::vector<const ChoiceDecl*> all;
  for (const auto& [name, choice] : TheTable().choices)
    all.push_back(&choice);
  return all;
}

// Collects faults instead of stopping at the first. Map properties are checked first, then the
// objects one by one: class, then the properties present, then the references the kind declares.
std::vector<std::string> KindRegistry::Check(const LevelFile& file)
{
  std::vector<std::string> faults;
  std::map<int, std::size_t> position; // Tiled id -> place in build order
  // buildOrder holds indices into file.objects. With the order 2, 0, 1, the object at index 2 gets
  // place 0.
  for (std::size_t i = 0; i < file.buildOrder.size(); ++i)
    position[file.objects[file.buildOrder[i]].id] = i;

  // The map's own properties follow the kind registered as "Level"; if there is none they go
  // unchecked.
  if (const KindDecl* rules = Find("Level"))
    for (const auto& [key, p] : file.properties) {
      const PropertyDecl* decl = rules->Property(key);
      if (!decl)
        faults.push_back(file.source + ": the map has no property '" + key + "'");
      else if (const std::string fault = CheckValue(*decl, p); !fault.empty())
        faults.push_back(file.source + ": the map's '" + key + "' " + fault);
    }
  for (const LevelObject& o : file.objects) {
    const std::string where = Where(file, o);
    if (o.className == "Level") {
      faults.push_back(where + ": class 'Level' is the map's own, not an object's");
      continue;
    }
    if (o.className.empty()) {
      faults.push_back(where + ": has no class");
      continue;
    }
    const KindDecl* kind = Find(o.className);
    if (!kind) {
      faults.push_back(where + ": class '" + o.className + "' is none of the game's kinds");
      // Without a kind there are no declarations to hold the properties against, so the object
      // gets this one line only.
      continue;
    }
    for (const auto& [key, p] : o.properties) {
      // No kind has to declare 'build', so it is checked here against the common declaration,
      // before the lookup below could call it unknown.
      if (key == "build") {
        if (const std::string fault = CheckValue(BuildDecl(), p); !fault.empty())
          faults.push_back(where + ": 'build' " + fault);
        continue;
      }
      const PropertyDecl* decl = kind->Property(key);
      if (!decl) {
        faults.push_back(where + ": " + o.className + " has no property '" + key + "'");
        continue;
      }
      if (const std::string fault = CheckValue(*decl, p); !fault.empty())
        faults.push_back(where + ": '" + key + "' " + fault);
    }
    // This loop runs over the declarations, not over the object's properties, so that a required
    // reference the object leaves out altogether is found as well.
    for (const PropertyDecl& decl : kind->properties) {
      if (decl.kind != PropertyKind::Object)
        continue;
      const LevelProperty* p = o.Property(decl.name);
      if (!p || p->type != "object" || p->number == 0) {
        if (decl.required)
          faults.push_back(where + ": '" + decl.name + "' must point at an object");
        continue;
      }
      const LevelObject* target = file.FindId(static_cast<int>(p->number));
      if (!target) {
        faults.push_back(where + ": '" + decl.name + "' points at object " + p->text + ", which the map lacks");
        continue;
      }
      if (!decl.targets.empty() &&
          std::find(decl.targets.begin(), decl.targets.end(), target->className) == decl.targets.end()) {
        std::string allowed;
        for (const std::string& t : decl.targets)
          allowed += (allowed.empty() ? "" : ", ") + t;
        // Inside this block kind is the target's class name and hides the KindDecl of the object
        // being checked.
        const std::string& kind = target->className;
        const bool vowel = !kind.empty() && std::string_view("AEIOU").find(kind[0]) != std::string_view::npos;
        faults.push_back(where + ": '" + decl.name + "' points at '" + target->name + "', " +
                         (kind.empty() ? "an object without a class" : (vowel ? "an " : "a ") + kind) + ", not one of " + allowed);
        continue;
      }
      // Places are compared, not ids: a target at place 5 used by an object at place 3 is a fault,
      // because it does not exist yet when the object is built.
      if (decl.earlier && position[target->id] > position[o.id])
        faults.push_back(where + ": '" + decl.name + "' points at '" + target->name +
                         "', which is built after it: move it before this object");
    }
  }
  return faults;
}

// Builds the whole project as JSON: the two commands, the paths, then the choices as enums and the
// kinds as classes. The result depends only on the table, so the same declarations give the same
// text.
std::string KindRegistry::TiledProject()
{
  nlohmann::ordered_json project;
  project["automappingRulesFile"] = "";
  nlohmann::ordered_json commands = nlohmann::ordered_json::array();
  const std::pair<const char*, const char*> actions[] = {{"Play in Quillet", "--map %mapfile"},
                                                         {"Check for Quillet", "--check-level %mapfile"}};
  for (const auto& [name, arguments] : actions) {
    nlohmann::ordered_json c;
    c["arguments"] = arguments;
    c["command"] = "quillet";
    c["enabled"] = true;
    c["name"] = name;
    c["saveBeforeExecute"] = true;
    c["shortcut"] = std::string(name) == "Play in Quillet" ? "F5" : "";
    c["showOutput"] = true;
    c["workingDirectory"] = "%mapdir";
    commands.push_back(c);
  }
  project["commands"] = commands;
  project["extensionsPath"] = "extensions";
  // The braces make a JSON array with one entry, not a plain string; "useAs" below relies on the
  // same rule.
  project["folders"] = {"."};
  project["objectTypesFile"] = "objecttypes.json";
  nlohmann::ordered_json types = nlohmann::ordered_json::array();
  // One counter runs through enums and classes so that no id occurs twice. With two choice lists
  // they take 1 and 2, and the first class takes 3.
  int id = 1;
  for (const ChoiceDecl* choice : Choices()) {
    nlohmann::ordered_json t;
    t["id"] = id++;
    t["name"] = choice->name;
    t["storageType"] = "string";
    t["type"] = "enum";
    t["values"] = choice->values;
    t["valuesAsFlags"] = false;
    types.push_back(t);
  }
  for (const KindDecl* kind : Kinds()) {
    nlohmann::ordered_json t;
    // This format puts the alpha first: "#a0a0a4" becomes "#ffa0a0a4". The colour must not be
    // empty, or substr(1) throws.
    t["color"] = "#ff" + kind->colour.substr(1);
    t["drawFill"] = true;
    t["id"] = id++;
    nlohmann::ordered_json members = nlohmann::ordered_json::array();
    members.push_back(Member(BuildDecl(), "propertyType"));
    for (const PropertyDecl& p : kind->properties)
      members.push_back(Member(p, "propertyType"));
    t["members"] = members;
    t["name"] = kind->name;
    t["type"] = "class";
    t["useAs"] = {kind->name == "Level" ? "map" : "object"};
    types.push_back(t);
  }
  project["propertyTypes"] = types;
  return project.dump(4) + "\n";
}

std::string KindRegistry::TiledObjectTypes()
{
  nlohmann::ordered_json all = nlohmann::ordered_json::array();
  for (const KindDecl* kind : Kinds()) {
    // The object types describe objects only, and "Level" belongs to the map itself.
    if (kind->name == "Level")
      continue;
    nlohmann::ordered_json t;
    t["color"] = kind->colour;
    t["name"] = kind->name;
    nlohmann::ordered_json properties = nlohmann::ordered_json::array();
    properties.push_back(Member(BuildDecl(), "propertytype"));
    for (const PropertyDecl& p : kind->properties)
      properties.push_back(Member(p, "propertytype"));
    t["properties"] = properties;
    all.push_back(t);
  }
  return all.dump(4) + "\n";
}

// Uses RawTable, since TheTable would first register the engine's kinds only to drop them. The
// fresh table has engineKinds false, so the next use brings them back; other kinds have to be
// registered again.
void KindRegistry::Clear() { RawTable() = Table{}; }

namespace props {

PropertyDecl Declare(std::string name, PropertyKind kind, std::string initial, double low, double high)
{
  PropertyDecl p;
  p.name = std::move(name);
  p.kind = kind;
  p.initial = std::move(initial);
  p.low = low;
  p.high = high;
  return p;
}

KindDecl Kind(std::string name, std::string help, std::string colour, std::vector<PropertyDecl> properties)
{
  KindDecl k;
  k.name = std::move(name);
  k.help = std::move(help);
  k.colour = std::move(colour);
  k.properties = std::move(properties);
  return k;
}

PropertyDecl Bool(std::string name, bool initial, std::string help)
{
  PropertyDecl p = Declare(std::move(name), PropertyKind::Bool, initial ? "true" : "false");
  p.help = std::move(help);
  return p;
}

// The default is kept as text without padding. to_string writes six decimals, so 0.5 becomes
// "0.500000" and is cut to "0.5", while 10 becomes "10.000000", then "10.", then "10". Finer
// decimals are lost.
PropertyDecl Float(std::string name, double initial, double low, double high, std::string help)
{
  std::string text = std::to_string(initial);
  text.erase(text.find_last_not_of('0') + 1);
  if (!text.empty() && text.back() == '.')
    text.pop_back();
  PropertyDecl p = Declare(std::move(name), PropertyKind::Float, text, low, high);
  p.help = std::move(help);
  return p;
}

PropertyDecl Int(std::string name, int initial, double low, double high, std::string help)
{
  PropertyDecl p = Declare(std::move(name), PropertyKind::Int, std::to_string(initial), low, high);
  p.help = std::move(help);
  return p;
}

// choice names a list that should be registered under the same name, since Check looks it up
// there; initial is not compared with the list here.
PropertyDecl Choice(std::string name, std::string choice, std::string initial, std::string help)
{
  PropertyDecl p = Declare(std::move(name), PropertyKind::Choice, std::move(initial));
  p.choice = std::move(choice);
  p.help = std::move(help);
  return p;
}

PropertyDecl Text(std::string name, std::string help)
{
  PropertyDecl p = Declare(std::move(name), PropertyKind::String);
  p.help = std::move(help);
  return p;
}

PropertyDecl Colour(std::string name, std::string help)
{
  PropertyDecl p = Declare(std::move(name), PropertyKind::Color);
  p.help = std::move(help);
  return p;
}

// An empty targets list allows any kind. earlier stays false, so a declaration that depends on
// build order sets it on the result.
PropertyDecl Ref(std::string name, std::vector<std::string> targets, bool required, std::string help)
{
  PropertyDecl p = Declare(std::move(name), PropertyKind::Object);
  p.targets = std::move(targets);
  p.required = required;
  p.help = std::move(help);
  return p;
}

} // namespace props

} // namespace engine

namespace {
const platform::SharedState::Entry resetKinds{platform::SharedState::Layer::Engine, &engine::KindRegistry::Clear};
}
