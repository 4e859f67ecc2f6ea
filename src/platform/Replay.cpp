#include "platform/Replay.h"

#include "platform/BoundedInput.h"

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <sstream>

namespace {

[[noreturn]] void Fail(const std::string& name, int line, const std::string& what)
{
  throw Replay::Error(name + ":" + std::to_string(line) + ": " + what);
}

} // namespace

Replay Replay::Parse(const std::string& text, const std::string& name)
{
  Replay replay;
  std::istringstream in(text);
  std::string raw;
  int lineNo = 0;
  bool header = false;
  while (std::getline(in, raw)) {
    ++lineNo;
    const std::string line = platform::BoundedInput::TrimLine(raw);
    if (line.empty())
      continue;
    if (line[0] == '#') {
      const std::string comment = platform::BoundedInput::TrimLine(line.substr(1));
      // Both end up in warnings: a line of megabytes is cut to a readable length.
      for (auto [tag, field] : {std::pair{"quillet-version:", &replay.gameVersion}, std::pair{"map-hash:", &replay.mapHash}})
        if (comment.rfind(tag, 0) == 0)
          *field = platform::BoundedInput::Shorten(
            platform::BoundedInput::TrimLine(comment.substr(std::string(tag).size())), MAX_TAG);
      continue;
    }
    std::istringstream words(line);
    if (!header) {
      std::string magic, levelWord, extra;
      int version = 0, level = 0;
      if (!(words >> magic >> version >> levelWord >> level) || magic != "quillet-replay" || levelWord != "level" ||
          (words >> extra))
        Fail(name, lineNo, "expected the header 'quillet-replay " + std::to_string(VERSION) + " level N'");
      if (version != VERSION)
        Fail(name, lineNo, "replay format " + std::to_string(version) + " is not supported (this game reads " +
                             std::to_string(VERSION) + ")");
      if (level < 1 || level > MAX_LEVEL)
        Fail(name, lineNo, "unknown level " + std::to_string(level));
      replay.level = level;
      header = true;
      continue;
    }
    std::int64_t frame = -1;
    std::string action, extra;
    int code = -1;
    if (!(words >> frame >> action >> code) || (words >> extra) || (action != "down" && action != "up"))
      Fail(name, lineNo, "expected '<frame> down|up <key code>', got '" + platform::BoundedInput::Shorten(line, 80) + "'");
    if (frame < 0)
      Fail(name, lineNo, "negative frame");
    if (code < 0 || code > 221)
      Fail(name, lineNo, "key code " + std::to_string(code) + " is outside 0..221");
    if (!replay.events.empty() && frame < replay.events.back().frame)
      Fail(name, lineNo, "frame " + std::to_string(frame) + " comes before the previous line's");
    replay.events.push_back({frame, action == "down", code});
  }
  if (!header)
    Fail(name, lineNo == 0 ? 1 : lineNo, "no header line: not a replay");
  return replay;
}

Replay Replay::Load(const std::string& path)
{
  // A day of play at 60 frames a second with a key change every frame stays well below this.
  constexpr std::size_t MAX_BYTES = std::size_t(256) << 20;
  std::string text, why;
  switch (platform::BoundedInput::ReadFile(path, MAX_BYTES, text, why)) {
  case platform::BoundedInput::Read::Missing:
    throw Error(path + ":0: cannot open the file");
  case platform::BoundedInput::Read::Failed:
    throw Error(path + ":0: cannot read the file (" + why + ")");
  case platform::BoundedInput::Read::Ok:
    break;
  }
  return Parse(text, path);
}

std::string Replay::Serialise() const
{
  std::ostringstream out;
  out << "quillet-replay " << VERSION << " level " << level << "\n";
  if (!gameVersion.empty())
    out << "# quillet-version: " << gameVersion << "\n";
  if (!mapHash.empty())
    out << "# map-hash: " << mapHash << "\n";
  for (const Event& e : events)
    out << e.frame << (e.down ? " down " : " up ") << e.code << "\n";
  return out.str();
}

bool Replay::Save(const std::string& path) const
{
  // Written whole or not at all, and on the disk before the name points at it: a crash leaves
  // the old file or the new one. The temporary name is this process's, so two games writing
  // the same run do not write into one temporary file.
  const std::string tmp = path + "." + std::to_string(::getpid()) + ".tmp";
  const std::string text = Serialise();
  const int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0)
    return false;
  bool ok = true;
  for (std::size_t done = 0; ok && done < text.size();) {
    const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
    if (n < 0 && errno == EINTR)
      continue;
    ok = n > 0;
    if (ok)
      done += static_cast<std::size_t>(n);
  }
  ok = ok && ::fsync(fd) == 0;
  ok = ::close(fd) == 0 && ok;
  if (!ok || std::rename(tmp.c_str(), path.c_str()) != 0) {
    std::remove(tmp.c_str());
    return false;
  }
  const std::string dir = std::filesystem::path(path).parent_path().string();
  if (const int dirFd = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); dirFd >= 0) {
    // Some file systems refuse fsync on a directory; the rename has happened either way.
    ::fsync(dirFd);
    ::close(dirFd);
  }
  return true;
}
