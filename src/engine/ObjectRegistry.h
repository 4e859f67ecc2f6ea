#pragma once
#include "display/Clip.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>

class GameObject;
class Level;

namespace engine {

/// Factories for the objects a level makes itself: its avatar by class name ("Player"), and
/// the objects of its fixed-name children (exit, checkpoints, stars). The objects' own code
/// registers them at start-up (objects::RegisterLevelObjects); a child whose factory is not
/// registered stays plain artwork. Clear() empties the registry (tests).
class ObjectRegistry {
public:
  using Factory = std::function<std::unique_ptr<GameObject>(Level&, display::ClipPtr)>;
  /// `number` is the checkpoint's number, from 1.
  using NumberedFactory = std::function<std::unique_ptr<GameObject>(Level&, display::ClipPtr, int number)>;
  enum class Star { Silver, Gold };

  /// Adds or replaces the factory of the object class `name`.
  static void Register(std::string_view name, Factory factory);
  /// A new object of class `name`, or none when no factory has that name.
  static std::unique_ptr<GameObject> Create(std::string_view name, Level& level, display::ClipPtr clip);

  static void SetExitFactory(Factory factory);
  static void SetCheckPointFactory(NumberedFactory factory);
  static void SetStarFactory(Star kind, Factory factory);

  /// The registered factory, or an empty function.
  static const Factory& ExitFactory();
  static const NumberedFactory& CheckPointFactory();
  static const Factory& StarFactory(Star kind);

  static void Clear();
};

} // namespace engine
