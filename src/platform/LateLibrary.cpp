#include "platform/LateLibrary.h"

#include <dlfcn.h>

namespace platform {

bool LateLibrary::Open()
{
  std::call_once(once, [this] {
    // Its own scope: nothing else resolves symbols through it, nor it through what comes after.
    handle = dlopen(soname, RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
      const char* why = dlerror();
      error = std::string("cannot load ") + soname + (why ? std::string(": ") + why : std::string());
    }
  });
  return handle != nullptr;
}

void* LateLibrary::Find(const char* name) const { return handle ? dlsym(handle, name) : nullptr; }

} // namespace platform
