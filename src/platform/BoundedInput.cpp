/*
 * Reads files and JSON under limits on size and nesting, giving the reason for a failure in `why`.
 * LoadJson chains the two stages: ReadFile counts bytes as they arrive, then ParseJson checks the
 * size again, for callers that bring their own text, and builds the document through a
 * depth-counting SAX handler. The other helpers work on their arguments alone.
 */
#include "platform/BoundedInput.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

using nlohmann::json;

// The DOM builder with a depth gate: returning false from a SAX event stops the parse, so an
// input nested a million deep costs no more than one nested maxDepth deep.
class DepthLimitedBuilder : public nlohmann::detail::json_sax_dom_parser<json> {
public:
  DepthLimitedBuilder(json& result, int maxDepth) : json_sax_dom_parser(result, false), maxDepth(maxDepth) {}

  // The base's methods are not virtual; these hide them, which works because sax_parse is a
  // template that calls the handler by its own type. With maxDepth 1, {"a":1} passes, while the
  // array in {"a":[1]} raises depth to 2 and stops the parse.
  bool start_object(std::size_t n)
  {
    if (++depth > maxDepth) {
      tooDeep = true;
      return false;
    }
    return json_sax_dom_parser::start_object(n);
  }
  bool end_object()
  {
    --depth;
    return json_sax_dom_parser::end_object();
  }
  bool start_array(std::size_t n)
  {
    if (++depth > maxDepth) {
      tooDeep = true;
      return false;
    }
    return json_sax_dom_parser::start_array(n);
  }
  bool end_array()
  {
    --depth;
    return json_sax_dom_parser::end_array();
  }
  // Keeps the parser's message for `why`. The base is not told, so the caller must check the parse
  // result as well as is_errored.
  bool parse_error(std::size_t position, const std::string& token, const nlohmann::detail::exception& e)
  {
    error = e.what();
    return false;
  }

  int maxDepth;
  int depth = 0;
  bool tooDeep = false;
  std::string error;
};

} // namespace

BoundedInput::Read BoundedInput::ReadFile(const std::string& path, std::size_t maxBytes, std::string& text,
                                          std::string& why)
{
  text.clear();
  // Non-blocking so that opening a FIFO with no writer returns at once; fstat then refuses it.
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
  if (fd < 0) {
    // ENOTDIR means a parent in the path is not a directory, so the file cannot exist either.
    if (errno == ENOENT || errno == ENOTDIR)
      return Read::Missing;
    why = std::strerror(errno);
    return Read::Failed;
  }
  struct stat st {};
  if (::fstat(fd, &st) != 0) {
    // Taken before close, which may change errno.
    why = std::strerror(errno);
    ::close(fd);
    return Read::Failed;
  }
  const std::string tooLarge = "larger than " + std::to_string(maxBytes) + " bytes";
  if (!S_ISREG(st.st_mode) || static_cast<unsigned long long>(st.st_size) > maxBytes) {
    why = S_ISREG(st.st_mode) ? tooLarge : "not a regular file";
    ::close(fd);
    return Read::Failed;
  }
  text.reserve(static_cast<std::size_t>(st.st_size));
  char buffer[16384];
  for (;;) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR)
      continue;
    if (n < 0) {
      why = std::strerror(errno);
      ::close(fd);
      text.clear();
      return Read::Failed;
    }
    if (n == 0)
      break;
    // The file may grow while it is read.
    if (text.size() + static_cast<std::size_t>(n) > maxBytes) {
      why = tooLarge;
      ::close(fd);
      text.clear();
      return Read::Failed;
    }
    text.append(buffer, static_cast<std::size_t>(n));
  }
  ::close(fd);
  return Read::Ok;
}

std::optional<json> BoundedInput::ParseJson(std::string_view text, const Limits& limits, std::string& why)
{
  if (text.size() > limits.maxBytes) {
    why = "larger than " + std::to_string(limits.maxBytes) + " bytes";
    return std::nullopt;
  }
  json result;
  DepthLimitedBuilder builder(result, limits.maxDepth);
  // The true demands that nothing follows the JSON value; the false makes comments an error.
  const bool ok = json::sax_parse(text.begin(), text.end(), &builder, nlohmann::detail::input_format_t::json, true, false);
  // Tested first, because a depth stop also makes `ok` false and would otherwise be reported as
  // invalid JSON.
  if (builder.tooDeep) {
    why = "nested deeper than " + std::to_string(limits.maxDepth) + " levels";
    return std::nullopt;
  }
  if (!ok || builder.is_errored()) {
    why = text.empty() ? "empty" : "not valid JSON" + (builder.error.empty() ? std::string() : " (" + builder.error + ")");
    return std::nullopt;
  }
  return result;
}

std::optional<json> BoundedInput::LoadJson(const std::string& path, const Limits& limits, std::string& why)
{
  std::string text;
  switch (ReadFile(path, limits.maxBytes, text, why)) {
  case Read::Missing:
    why = "missing";
    return std::nullopt;
  case Read::Failed:
    why = "unreadable: " + why;
    return std::nullopt;
  case Read::Ok:
    break;
  }
  return ParseJson(text, limits, why);
}

int BoundedInput::Depth(const json& value)
{
  int deepest = 0;
  // Each entry pairs a value with the number of containers around it. For [[1]] the outer array
  // gives 1, the inner one 2, and the scalar is skipped. An empty container still counts as a
  // level.
  std::vector<std::pair<const json*, int>> pending{{&value, 0}};
  while (!pending.empty()) {
    auto [v, depth] = pending.back();
    pending.pop_back();
    if (!v->is_structured())
      continue;
    deepest = std::max(deepest, depth + 1);
    for (const json& child : *v)
      pending.push_back({&child, depth + 1});
  }
  return deepest;
}

std::string BoundedInput::TrimLine(const std::string& line)
{
  const auto b = line.find_first_not_of(" \t\r");
  if (b == std::string::npos)
    return "";
  return line.substr(b, line.find_last_not_of(" \t\r") - b + 1);
}

std::string BoundedInput::Shorten(std::string_view text, std::size_t maxBytes)
{
  if (text.size() <= maxBytes)
    return std::string(text);
  constexpr std::string_view ELLIPSIS = "\xE2\x80\xA6";
  std::size_t cut = maxBytes > ELLIPSIS.size() ? maxBytes - ELLIPSIS.size() : 0;
  // A byte of the form 10xxxxxx continues a character, so the cut moves back to the first byte.
  // With maxBytes 10 it starts at 7; if a three-byte character fills bytes 6 to 8, it moves to 6
  // and the result has 9 bytes.
  while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80)
    --cut;
  return std::string(text.substr(0, cut)) + std::string(ELLIPSIS);
}

} // namespace platform
