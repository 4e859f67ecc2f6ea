#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class LevelFile;
class MapBuild;
struct LevelObject;

/// The type of one property of a map kind, as the map editor offers it.
enum class PropertyKind { Bool, Int, Float, String, Color, Choice, Object };

/// One typed property of a kind: its name, type, default and the values it may take.
struct PropertyDecl {
  std::string name;
  PropertyKind kind = PropertyKind::Float;
  /// The default, as the map would write it ("" for none: an empty string, no object).
  std::string initial;
  /// Int and Float: the range a value must lie in.
  double low = -1'000'000, high = 1'000'000;
  /// Choice: the name of its ChoiceDecl.
  std::string choice;
  /// Object: the kinds it may point at; empty for any kind.
  std::vector<std::string> targets;
  /// Object: an unset reference is a fault.
  bool required = false;
  /// Object: what it points at must come before it in build order.
  bool earlier = false;
  /// One line for the designer.
  std::string help;
};

/// A named list of values a Choice property takes (an enum in the map editor).
struct ChoiceDecl {
  std::string name;
  std::vector<std::string> values;
};

/// What one map class makes and which properties it reads. Kinds are declared beside the code
/// that builds them (the engine's pieces and joints, the game objects' own files) and are the
/// one list that building, the map lint and the editor's project file all read.
struct KindDecl {
  using Step = std::function<void(MapBuild&, const LevelObject&)>;
  std::string name;
  std::string help;
  /// The symbol that draws it when the object names none ("" : drawn from its outline).
  std::string symbol;
  /// False for what only builds (joints, filters): the level shows nothing of it.
  bool drawn = true;
  /// Colour of the kind in the editor, "#RRGGBB".
  std::string colour = "#a0a0a4";
  std::vector<PropertyDecl> properties;
  /// What it makes, when its turn in build order comes (LevelFile::buildOrder): so it can
  /// rely on everything built before it. Empty for what only draws.
  Step build;

  const PropertyDecl* Property(std::string_view key) const;
};

/// Every map kind and choice list the game knows. Registered at start-up; Clear() empties it
/// (tests), and the engine's own kinds come back on the next use.
class KindRegistry {
public:
  /// Adds or replaces a kind.
  static void Register(KindDecl kind);
  /// Adds or replaces a choice list.
  static void RegisterChoice(ChoiceDecl choice);
  static const KindDecl* Find(std::string_view name);
  static const ChoiceDecl* Choice(std::string_view name);
  /// Every kind, by name.
  static std::vector<const KindDecl*> Kinds();
  static std::vector<const ChoiceDecl*> Choices();

  /// Checks every object of `file` against its kind: an unknown class, a property of the
  /// wrong type, a number out of range, a choice not in its list, an unknown property, a
  /// reference to nothing, to the wrong kind or to something built after it. One line per
  /// fault, each naming the file and the object; none for a sound map.
  static std::vector<std::string> Check(const LevelFile& file);

  /// The editor's project file (assets/levels/quillet.tiled-project): every choice as an
  /// enum and every kind as a class of objects, for Tiled 1.9 and later.
  static std::string TiledProject();
  /// The same kinds as object types, for Tiled 1.8 (assets/levels/objecttypes.json).
  static std::string TiledObjectTypes();

  static void Clear();
};

/// The engine's own kinds: pieces, extra fixtures, joints, filters, decor and regions.
void RegisterEngineKinds();
/// The properties of a piece's look: `look`, `fill`, `line`, `alpha`, `symbol`, `frame`.
std::vector<PropertyDecl> DrawProperties();
/// The properties of a piece's body (read by MapBuild::MakeBody), with the look's.
/// `body` and `material` start at the given choices.
std::vector<PropertyDecl> PieceProperties(const std::string& body = "static", const std::string& material = "GROUND");
/// Short makers for declarations.
namespace props {
PropertyDecl Declare(std::string name, PropertyKind kind, std::string initial = {}, double low = -1'000'000,
                  double high = 1'000'000);
KindDecl Kind(std::string name, std::string help, std::string colour, std::vector<PropertyDecl> properties);
PropertyDecl Bool(std::string name, bool initial, std::string help);
PropertyDecl Float(std::string name, double initial, double low, double high, std::string help);
PropertyDecl Int(std::string name, int initial, double low, double high, std::string help);
PropertyDecl Choice(std::string name, std::string choice, std::string initial, std::string help);
PropertyDecl Text(std::string name, std::string help);
PropertyDecl Colour(std::string name, std::string help);
PropertyDecl Ref(std::string name, std::vector<std::string> targets, bool required, std::string help);
} // namespace props

/// `base` followed by `more`.
std::vector<PropertyDecl> Join(std::vector<PropertyDecl> base, const std::vector<PropertyDecl>& more);

} // namespace engine
