#include "platform/StorageRecord.h"

#include "platform/Paths.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cmath>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

// Durability rests on POSIX rename being atomic within one directory: readers see the old
// file or the new one, never a mix. The directory is synced too, or the rename itself may
// be lost in a power cut.

namespace platform {

namespace {

constexpr const char* TAG = "storage";
// A save record is a few hundred bytes; anything this large is not ours.
constexpr off_t MAX_RECORD_BYTES = 16 * 1024 * 1024;
constexpr int BAD_SLOTS = 10;

std::string SafeFileName(std::string_view name)
{
  std::string out;
  for (char c : name) {
    const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                    c == '_' || c == '-' || c == '.';
    out += ok ? c : '_';
  }
  if (out.empty() || out[0] == '.')
    out.insert(out.begin(), '_');
  return out;
}

enum class ReadResult { Ok, Missing, Failed };

ReadResult ReadWhole(const std::string& path, std::string& text, std::string& why)
{
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    if (errno == ENOENT || errno == ENOTDIR)
      return ReadResult::Missing;
    why = std::strerror(errno);
    return ReadResult::Failed;
  }
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_size > MAX_RECORD_BYTES) {
    why = S_ISREG(st.st_mode) ? "too large" : "not a regular file";
    ::close(fd);
    return ReadResult::Failed;
  }
  text.clear();
  char buffer[8192];
  for (;;) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR)
      continue;
    if (n < 0) {
      why = std::strerror(errno);
      ::close(fd);
      return ReadResult::Failed;
    }
    if (n == 0)
      break;
    text.append(buffer, static_cast<std::size_t>(n));
    if (static_cast<off_t>(text.size()) > MAX_RECORD_BYTES) {
      why = "too large";
      ::close(fd);
      return ReadResult::Failed;
    }
  }
  ::close(fd);
  return ReadResult::Ok;
}

bool WriteAll(int fd, const std::string& text)
{
  std::size_t done = 0;
  while (done < text.size()) {
    const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
    if (n < 0 && errno == EINTR)
      continue;
    if (n == 0)
      errno = ENOSPC;
    if (n <= 0)
      return false;
    done += static_cast<std::size_t>(n);
  }
  return true;
}

bool ProcessGone(pid_t pid) { return pid > 0 && ::kill(pid, 0) != 0 && errno == ESRCH; }

} // namespace

StorageRecord::StorageRecord(std::string recordName, std::string directory)
  : name(std::move(recordName)), dir(std::move(directory))
{
  if (dir.empty())
    dir = Paths::DataDir();
  if (dir.empty())
    dir = ".";
  file = dir + "/" + SafeFileName(name) + ".json";
  Load();
}

bool StorageRecord::Has(std::string_view key) const { return data.contains(key); }

nlohmann::json StorageRecord::Get(std::string_view key) const
{
  auto it = data.find(key);
  return it == data.end() ? nlohmann::json() : *it;
}

int StorageRecord::GetInt(std::string_view key, int fallback) const
{
  auto it = data.find(key);
  if (it == data.end() || !it->is_number())
    return fallback;
  const double v = it->get<double>();
  if (it->is_number_float() && v != std::floor(v))
    return fallback;
  if (it->is_number_unsigned())
    return static_cast<int>(std::min<std::uint64_t>(it->get<std::uint64_t>(), INT_MAX));
  if (it->is_number_integer())
    return static_cast<int>(std::clamp<std::int64_t>(it->get<std::int64_t>(), INT_MIN, INT_MAX));
  return static_cast<int>(std::clamp(v, static_cast<double>(INT_MIN), static_cast<double>(INT_MAX)));
}

void StorageRecord::Set(std::string_view key, nlohmann::json value) { data[std::string(key)] = std::move(value); }

void StorageRecord::Remove(std::string_view key) { data.erase(std::string(key)); }

void StorageRecord::Reload()
{
  data = nlohmann::json::object();
  Load();
}

void StorageRecord::Load()
{
  // Temp files of a writer that was killed mid-flush are of no use to anyone.
  const std::string tmpPrefix = SafeFileName(name) + ".json.tmp.";
  std::error_code ec;
  for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string entry = it->path().filename().string();
    if (entry.rfind(tmpPrefix, 0) != 0)
      continue;
    const pid_t pid = static_cast<pid_t>(std::atol(entry.c_str() + tmpPrefix.size()));
    if (ProcessGone(pid)) {
      std::error_code ignored;
      fs::remove(it->path(), ignored);
    }
  }

  std::string text;
  std::string why;
  switch (ReadWhole(file, text, why)) {
  case ReadResult::Missing:
    return;
  case ReadResult::Failed:
    KeepAside(("unreadable: " + why).c_str());
    return;
  case ReadResult::Ok:
    break;
  }
  nlohmann::json parsed = nlohmann::json::parse(text, nullptr, false);
  if (parsed.is_discarded()) {
    KeepAside(text.empty() ? "empty" : "not valid JSON (truncated or damaged)");
    return;
  }
  if (!parsed.is_object()) {
    KeepAside("not a JSON object");
    return;
  }
  data = std::move(parsed);
}

void StorageRecord::KeepAside(const char* why)
{
  const std::string base = dir + "/" + SafeFileName(name);
  std::string target;
  for (int i = 0; i < BAD_SLOTS; ++i) {
    target = i == 0 ? base + ".bad" : base + "." + std::to_string(i) + ".bad";
    std::error_code ec;
    if (!fs::exists(fs::symlink_status(target, ec)))
      break;
  }
  std::error_code ec;
  if (fs::is_directory(target, ec))
    fs::remove_all(target, ec);
  if (::rename(file.c_str(), target.c_str()) == 0)
    Log::Format(TAG, "%s is %s; kept it as %s and started an empty record", file.c_str(), why,
                target.c_str());
  else
    Log::Format(TAG, "%s is %s; started an empty record (could not keep it aside: %s)",
                file.c_str(), why, std::strerror(errno));
}

bool StorageRecord::Flush(std::size_t minBytes)
{
  (void)minBytes;
  const std::string text = data.dump(1, '\t', false, nlohmann::json::error_handler_t::replace) + "\n";
  const std::string tmp = file + ".tmp." + std::to_string(::getpid());

  const char* failedStep = nullptr;
  int err = 0;
  auto fail = [&](const char* step, int code) {
    failedStep = step;
    err = code != 0 ? code : EIO;
  };

  std::error_code ec;
  fs::create_directories(dir, ec);
  if (ec) {
    fail("create directory", ec.value());
  } else {
    const int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
      fail("create temp file", errno);
    } else {
      if (!WriteAll(fd, text))
        fail("write", errno);
      else if (::fsync(fd) != 0)
        fail("fsync", errno);
      if (::close(fd) != 0 && !failedStep)
        fail("close", errno);
      if (!failedStep && ::rename(tmp.c_str(), file.c_str()) != 0)
        fail("rename", errno);
      if (failedStep)
        ::unlink(tmp.c_str());
    }
  }

  if (failedStep) {
    writeFailure.Format("cannot save %s (%s: %s); keeping the values in memory", file.c_str(),
                        failedStep, std::strerror(err));
    return false;
  }
  // Some file systems refuse fsync on a directory; the rename has happened either way.
  const int dirFd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dirFd >= 0) {
    ::fsync(dirFd);
    ::close(dirFd);
  }
  writeFailure.Reset();
  return true;
}

} // namespace platform
