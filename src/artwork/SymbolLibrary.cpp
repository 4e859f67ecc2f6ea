/*
 * Keeps a map from symbol names to factories and builds a new display tree on each request. The
 * game's own map is a function-local static that RegisterAllSymbols fills on first use.
 * AddGameFamily writes to that same map, so its names must not clash with those already there.
 */
#include "artwork/SymbolLibrary.h"

#include "artwork/AllSymbols.h"

namespace artwork {

void SymbolLibrary::Register(std::string name, Factory factory)
{
  if (name.empty() || !factory)
    throw std::logic_error("symbol registered without a name or a factory");
  if (factories.count(name))
    throw std::logic_error("symbol '" + name + "' registered twice");
  factories.emplace(std::move(name), std::move(factory));
}

display::DisplayPtr SymbolLibrary::Create(std::string_view name) const
{
  auto it = factories.find(name);
  if (it == factories.end())
    throw std::runtime_error("unknown symbol '" + std::string(name) + "'");
  display::DisplayPtr object = it->second();
  if (!object)
    throw std::runtime_error("symbol '" + std::string(name) + "' could not be built");
  return object;
}

bool SymbolLibrary::Has(std::string_view name) const { return factories.find(name) != factories.end(); }

std::vector<std::string> SymbolLibrary::Names() const
{
  std::vector<std::string> names;
  names.reserve(factories.size());
  for (const auto& [name, factory] : factories)
    names.push_back(name);
  return names;
}

namespace {

SymbolLibrary& GameLibrary()
{
  // Functions run by RegisterAllSymbols must use the library passed to them: calling Game there
  // would re-enter this initialisation, which is undefined behaviour.
  static SymbolLibrary library = [] {
    SymbolLibrary lib;
    RegisterAllSymbols(lib);
    return lib;
  }();
  return library;
}

} // namespace

const SymbolLibrary& SymbolLibrary::Game() { return GameLibrary(); }

void SymbolLibrary::AddGameFamily(void (*registerFamily)(SymbolLibrary&)) { registerFamily(GameLibrary()); }

} // namespace artwork
