#pragma once
#include <atomic>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

/// Tagged log lines ("[storage] could not write ...") to stderr, from any thread.
/// Tests swap the sink to capture or silence them (LogCapture).
class Log {
public:
  /// Receives the tag without brackets and the message without a trailing newline.
  using Sink = std::function<void(std::string_view tag, std::string_view message)>;
  /// Bytes of a message past which it is cut (with an ellipsis).
  static constexpr std::size_t MAX_LINE = 4096;

  static void Write(std::string_view tag, std::string_view message);
  /// printf-style message.
  static void Format(std::string_view tag, const char* format, ...)
#if defined(__GNUC__)
    __attribute__((format(printf, 2, 3)))
#endif
    ;

  /// Replaces the sink; an empty sink restores stderr. Returns the previous sink.
  static Sink SetSink(Sink sink);
};

/// Collects every log line while it lives (tests); nothing reaches stderr meanwhile.
class LogCapture {
public:
  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  /// Lines as "[tag] message".
  std::vector<std::string> Lines() const;
  /// Number of lines whose tag is `tag`.
  int Count(std::string_view tag) const;

private:
  Log::Sink previous;
  struct Shared;
  std::shared_ptr<Shared> shared;
};

/// A failure worth one log line, not one per frame: logs the first occurrence, stays quiet
/// until Reset() (the operation worked again), then logs the next one. Thread-safe.
class LogOnce {
public:
  explicit LogOnce(std::string tag) : tag(std::move(tag)) {}

  /// Returns true when this call wrote the line.
  bool Write(std::string_view message);
  bool Format(const char* format, ...)
#if defined(__GNUC__)
    __attribute__((format(printf, 2, 3)))
#endif
    ;
  void Reset() { logged.store(false); }
  bool Logged() const { return logged.load(); }

private:
  std::string tag;
  std::atomic<bool> logged{false};
};

} // namespace platform
