#pragma once
#include <mutex>
#include <string>

namespace platform {

/// A shared library opened when it is first needed rather than at start-up: launching waits
/// neither for it nor for the libraries it brings along, and its symbols stay out of the
/// lookups of everything else. Open is safe from any thread; the first call loads.
class LateLibrary {
public:
  /// `soname`: the file name the dynamic loader finds ("libcurl.so.4").
  explicit LateLibrary(const char* soname) : soname(soname) {}
  LateLibrary(const LateLibrary&) = delete;
  LateLibrary& operator=(const LateLibrary&) = delete;

  /// Loads the library, once; false when it cannot be loaded (Error says why).
  bool Open();
  /// What Open could not do, or empty.
  const std::string& Error() const { return error; }
  /// Points `fn` at the library's function `name`; false when the library is not open or has
  /// no such symbol.
  template <class F> bool Bind(F*& fn, const char* name) const
  {
    fn = reinterpret_cast<F*>(Find(name));
    return fn != nullptr;
  }

private:
  void* Find(const char* name) const;

  const char* soname;
  void* handle = nullptr;
  std::once_flag once;
  std::string error;
};

} // namespace platform
