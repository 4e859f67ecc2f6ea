/*
 * Routes tagged messages to a single process-wide sink, or to stderr while that sink is empty.
 * Formatted text is built first and then takes the same path as plain text, where it is shortened
 * if too long and handed over under one lock. A capture swaps in its own sink and puts the earlier
 * one back when it ends, so nested captures must end in reverse order.
 */
#include "platform/Log.h"

#include "platform/BoundedInput.h"

#include <cstdarg>
#include <cstdio>
#include <memory>
#include <mutex>

namespace platform {

namespace {

std::mutex& SinkLock()
{
  static std::mutex lock;
  return lock;
}

Log::Sink& CurrentSink()
{
  static Log::Sink sink;
  return sink;
}

// Measures first, then prints: vsnprintf uses up its argument list, so the measuring pass works on
// a copy. For "%d" with 1234 the first pass returns 4, and the second writes four digits plus the
// terminator, for which the string already has room. An error or an empty result gives an empty
// string.
std::string VFormat(const char* format, std::va_list args)
{
  std::va_list copy;
  va_copy(copy, args);
  const int n = std::vsnprintf(nullptr, 0, format, copy);
  va_end(copy);
  if (n <= 0)
    return {};
  std::string text(static_cast<std::size_t>(n), '\0');
  std::vsnprintf(text.data(), text.size() + 1, format, args);
  return text;
}

} // namespace

void Log::Write(std::string_view tag, std::string_view message)
{
  // A line may carry a text from outside: a megabyte of it helps nobody.
  std::string shortened;
  if (message.size() > MAX_LINE) {
    shortened = BoundedInput::Shorten(message, MAX_LINE);
    message = shortened;
  }
  std::lock_guard<std::mutex> lock(SinkLock());
  if (CurrentSink()) {
    // The sink runs with the lock held, so it must not log or swap sinks itself: the mutex is not
    // recursive.
    CurrentSink()(tag, message);
    return;
  }
  std::fprintf(stderr, "[%.*s] %.*s\n", static_cast<int>(tag.size()), tag.data(),
               static_cast<int>(message.size()), message.data());
}

void Log::Format(std::string_view tag, const char* format, ...)
{
  std::va_list args;
  va_start(args, format);
  const std::string text = VFormat(format, args);
  va_end(args);
  Write(tag, text);
}

Log::Sink Log::SetSink(Sink sink)
{
  std::lock_guard<std::mutex> lock(SinkLock());
  Sink previous = std::move(CurrentSink());
  CurrentSink() = std::move(sink);
  return previous;
}

struct LogCapture::Shared {
  mutable std::mutex lock;
  std::vector<std::pair<std::string, std::string>> lines;
};

LogCapture::LogCapture() : shared(std::make_shared<Shared>())
{
  // The sink runs under the log's own lock; it only needs its own for readers.
  std::shared_ptr<Shared> s = shared;
  previous = Log::SetSink([s](std::string_view tag, std::string_view message) {
    std::lock_guard<std::mutex> lock(s->lock);
    s->lines.emplace_back(std::string(tag), std::string(message));
  });
}

LogCapture::~LogCapture() { Log::SetSink(std::move(previous)); }

std::vector<std::string> LogCapture::Lines() const
{
  std::lock_guard<std::mutex> lock(shared->lock);
  std::vector<std::string> out;
  for (const auto& [tag, message] : shared->lines)
    out.push_back("[" + tag + "] " + message);
  return out;
}

int LogCapture::Count(std::string_view tag) const
{
  std::lock_guard<std::mutex> lock(shared->lock);
  int n = 0;
  for (const auto& line : shared->lines)
    n += line.first == tag ? 1 : 0;
  return n;
}

bool LogOnce::Write(std::string_view message)
{
  // The exchange sets the flag and reads its old value in one step, so of several threads failing
  // together just one writes.
  if (logged.exchange(true))
    return false;
  Log::Write(tag, message);
  return true;
}

bool LogOnce::Format(const char* format, ...)
{
  if (logged.exchange(true))
    return false;
  std::va_list args;
  va_start(args, format);
  const std::string text = VFormat(format, args);
  va_end(args);
  Log::Write(tag, text);
  return true;
}

} // namespace platform
