#include "platform/StorageRecord.h"

#include "platform/BoundedInput.h"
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

void StorageRecord::Own(std::vector<std::string> keys) { owned = std::move(keys); }

void StorageRecord::Reload()
{
  data = nlohmann::json::object();
  Load();
}

void StorageRecord::Load()
{
  keptAside.clear();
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
  switch (BoundedInput::ReadFile(file, BoundedInput::RECORD.maxBytes, text, why)) {
  case BoundedInput::Read::Missing:
    return;
  case BoundedInput::Read::Failed:
    KeepAside(("unreadable: " + why).c_str());
    return;
  case BoundedInput::Read::Ok:
    break;
  }
  std::optional<nlohmann::json> parsed = BoundedInput::ParseJson(text, BoundedInput::RECORD, why);
  if (!parsed) {
    KeepAside(text.empty() ? "empty" : why.c_str());
    return;
  }
  if (!parsed->is_object()) {
    KeepAside("not a JSON object");
    return;
  }
  data = std::move(*parsed);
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
  if (::rename(file.c_str(), target.c_str()) == 0) {
    keptAside = target;
    Log::Format(TAG, "%s is %s; kept it as %s and started an empty record", file.c_str(), why,
                target.c_str());
  }
  else
    Log::Format(TAG, "%s is %s; started an empty record (could not keep it aside: %s)",
                file.c_str(), why, std::strerror(errno));
}

bool StorageRecord::Flush(std::size_t minBytes)
{
  (void)minBytes;
  nlohmann::json written = nlohmann::json::object();
  if (owned.empty()) {
    written = data;
  } else {
    for (const std::string& key : owned)
      if (auto it = data.find(key); it != data.end())
        written[key] = *it;
  }
  const std::string text = written.dump(1, '\t', false, nlohmann::json::error_handler_t::replace) + "\n";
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
