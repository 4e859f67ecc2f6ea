#pragma once
#include "display/Container.h"
#include "display/DisplayObject.h"

#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace artwork {

/// The game's artwork by symbol name ("aMainMenu", "aLevel_3", "arrow"): each name has a
/// factory that builds a fresh tree every time. Families register through the functions
/// listed in AllSymbols.h. Missing names and missing children are errors naming both.
class SymbolLibrary {
public:
  using Factory = std::function<display::DisplayPtr()>;

  /// Adds a symbol; a name registered twice is a programming error (std::logic_error).
  void Register(std::string name, Factory factory);
  /// A new instance named `name`; throws std::runtime_error("unknown symbol 'X'") when missing.
  display::DisplayPtr Create(std::string_view name) const;
  /// As Create, cast to T; throws when the symbol is missing or of another kind.
  template <class T> std::shared_ptr<T> CreateAs(std::string_view name) const
  {
    auto object = std::dynamic_pointer_cast<T>(Create(name));
    if (!object)
      throw std::runtime_error("symbol '" + std::string(name) + "' is not of the expected kind");
    return object;
  }
  bool Has(std::string_view name) const;
  /// All names, sorted.
  std::vector<std::string> Names() const;

  /// The library with every family of the game registered (built on first use).
  static const SymbolLibrary& Game();
  /// Adds a family that lives above this library (the level symbols, read from level files)
  /// to the game's library. Call once at start-up, before the library is used.
  static void AddGameFamily(void (*registerFamily)(SymbolLibrary&));

private:
  std::map<std::string, Factory, std::less<>> factories;
};

/// Registers `make` (a function that returns a new symbol of any display type) by `name`.
template <class F> void Register(SymbolLibrary& library, const char* name, F make)
{
  library.Register(name, [make] { return std::static_pointer_cast<display::DisplayObject>(make()); });
}

/// The direct child `child` of `parent` as T; throws std::runtime_error naming the symbol
/// (`symbol`, or the parent's name when empty) and the child when it is missing or of
/// another kind.
template <class T = display::DisplayObject>
T& RequireChild(const display::Container& parent, std::string_view child, std::string_view symbol = {})
{
  const std::string owner(symbol.empty() ? std::string_view(parent.name) : symbol);
  display::DisplayObject* found = parent.ChildByName(child);
  if (!found)
    throw std::runtime_error("symbol '" + owner + "' has no child '" + std::string(child) + "'");
  T* typed = dynamic_cast<T*>(found);
  if (!typed)
    throw std::runtime_error("child '" + std::string(child) + "' of symbol '" + owner + "' is of another kind");
  return *typed;
}

} // namespace artwork
