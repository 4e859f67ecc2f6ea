#pragma once
#include "display/Container.h"

#include <functional>

class MenuFocus;

/// Something shown over the screen that takes every key and the pointer until it closes: a
/// dialog, the options. The root stacks them and frees one after the frame it closed in.
class Modal : public display::Container {
public:
  virtual void HandleKey(int keyCode, bool confirm) = 0;
  virtual MenuFocus& Focus() = 0;
  void PointerMoved();
  /// Set by the root: takes the modal off the screen.
  std::function<void(Modal&)> onClose;

protected:
  void Close()
  {
    if (onClose)
      onClose(*this);
  }
};
