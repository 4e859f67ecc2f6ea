#pragma once
#include "display/Geometry.h"

#include <functional>

namespace display {

class DisplayObject;

/// Events that display objects listen for.
enum class EventType {
  PointerOver,    ///< the pointer came over the object (or one of its children)
  PointerOut,     ///< the pointer left it
  PointerDown,
  PointerUp,
  Click,          ///< down and up on the same object
  AddedToStage,   ///< the object became part of the displayed tree
  RemovedFromStage,
};

struct Event {
  EventType type;
  DisplayObject* target = nullptr;        ///< the object the event is about (deepest hit)
  DisplayObject* currentTarget = nullptr; ///< the object whose listener runs
  Point stagePoint;                       ///< pointer position in stage (design) pixels
};

using Listener = std::function<void(const Event&)>;
using ListenerId = unsigned;

} // namespace display
