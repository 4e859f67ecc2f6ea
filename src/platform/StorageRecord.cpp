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
#include <optional>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/file.h>
#include <unistd.h>

namespace fs = std::filesystem;

// Durability rests on POSIX rename being atomic within one directory: readers see the old
// file or the new one, never a mix. The directory is synced too, or the rename itself may
// be lost in a power cut.

namespace platform {

namespace {

constexpr const char* TAG = "storage";
constexpr int BAD_SLOTS = 10;

// Maps a record name to a single path component: "../a b" becomes ".._a_b" and then "_.._a_b", so
// it can neither leave the directory nor be a hidden file.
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
    // A write of zero bytes sets no errno, so one is supplied for the caller's message.
    if (n == 0)
      errno = ENOSPC;
    if (n <= 0)
      return false;
    done += static_cast<std::size_t>(n);
  }
  return true;
}

// Signal 0 only tests for existence. A process owned by another user fails with EPERM and still
// counts as alive. Zero and negative values address process groups, so they are ruled out first.
bool ProcessGone(pid_t pid) { return pid > 0 && ::kill(pid, 0) != 0 && errno == ESRCH; }

} // namespace

StorageRecord::StorageRecord(std::string recordName, std::string directory)
  : name(std::move(recordName)), dir(std::move(directory))
{
  if (dir.empty())
    dir = Paths::DataDir();
  // Without a folder of its own the record is not written anywhere, least of all here.
  if (dir.empty()) {
    persistent = false;
    return;
  }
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
  // 3.0 is accepted as 3, while 2.5 gives the fallback, as does NaN, which never equals itself.
  if (it->is_number_float() && v != std::floor(v))
    return fallback;
  // Must precede the integer test, which is true for unsigned values too: a huge one would turn
  // negative there. Here 3000000000 becomes 2147483647.
  if (it->is_number_unsigned())
    return static_cast<int>(std::min<std::uint64_t>(it->get<std::uint64_t>(), INT_MAX));
  if (it->is_number_integer())
    return static_cast<int>(std::clamp<std::int64_t>(it->get<std::int64_t>(), INT_MIN, INT_MAX));
  return static_cast<int>(std::clamp(v, static_cast<double>(INT_MIN), static_cast<double>(INT_MAX)));
}

void StorageRecord::Set(std::string_view key, nlohmann::json value) { data[std::string(key)] = std::move(value); }

void StorageRecord::Remove(std::string_view key) { data.erase(std::string(key)); }

// An empty list means that Flush writes every key.
void StorageRecord::Own(std::vector<std::string> keys) { owned = std::move(keys); }

void StorageRecord::MergeWith(std::string key, Merge rule) { merges[std::move(key)] = std::move(rule); }

nlohmann::json StorageRecord::MergeLarger(const nlohmann::json& onDisk, const nlohmann::json& ours)
{
  if (onDisk.is_number() && ours.is_number()) {
    // Compared as they are, so a whole number never turns into a float.
    if (onDisk.is_number_float() || ours.is_number_float())
      return onDisk.get<double>() > ours.get<double>() ? onDisk : ours;
    if (onDisk.is_number_unsigned() || ours.is_number_unsigned()) {
      const bool diskNegative = onDisk.is_number_integer() && !onDisk.is_number_unsigned() && onDisk.get<std::int64_t>() < 0;
      const bool oursNegative = ours.is_number_integer() && !ours.is_number_unsigned() && ours.get<std::int64_t>() < 0;
      if (diskNegative || oursNegative)
        return diskNegative ? ours : onDisk;
      return onDisk.get<std::uint64_t>() > ours.get<std::uint64_t>() ? onDisk : ours;
    }
    return onDisk.get<std::int64_t>() > ours.get<std::int64_t>() ? onDisk : ours;
  }
  if (onDisk.is_array() && ours.is_array()) {
    nlohmann::json out = nlohmann::json::array();
    const std::size_t n = std::max(onDisk.size(), ours.size());
    for (std::size_t i = 0; i < n; ++i) {
      if (i >= ours.size())
        out.push_back(onDisk[i]);
      else if (i >= onDisk.size())
        out.push_back(ours[i]);
      else
        out.push_back(MergeLarger(onDisk[i], ours[i]));
    }
    return out;
  }
  if (onDisk.is_object() && ours.is_object()) {
    nlohmann::json out = onDisk;
    for (const auto& [key, value] : ours.items()) {
      const auto it = onDisk.find(key);
      out[key] = it == onDisk.end() ? value : MergeLarger(*it, value);
    }
    return out;
  }
  return ours;
}

std::string StorageRecord::Target() const
{
  fs::path path = file;
  // The kernel's own limit on links followed in one lookup.
  for (int hop = 0; hop < 40; ++hop) {
    std::error_code ec;
    if (!fs::is_symlink(fs::symlink_status(path, ec)))
      break;
    const fs::path next = fs::read_symlink(path, ec);
    if (ec)
      break;
    path = next.is_absolute() ? next : path.parent_path() / next;
  }
  return path.string();
}

void StorageRecord::Reload()
{
  data = nlohmann::json::object();
  base = nlohmann::json::object();
  Load();
}

void StorageRecord::Load()
{
  keptAside.clear();
  if (!persistent)
    return;
  // Temp files of a writer that was killed mid-flush are of no use to anyone.
  const fs::path target = Target();
  const std::string tmpPrefix = target.filename().string() + ".tmp.";
  std::error_code ec;
  for (fs::directory_iterator it(target.parent_path(), ec), end; !ec && it != end; it.increment(ec)) {
    const std::string entry = it->path().filename().string();
    if (entry.rfind(tmpPrefix, 0) != 0)
      continue;
    const pid_t pid = static_cast<pid_t>(std::atol(entry.c_str() + tmpPrefix.size()));
    if (ProcessGone(pid)) {
      std::error_code ignored;
      fs::remove(it->path(), ignored);
    }
  }
  nlohmann::json disk;
  if (ReadDisk(disk) == Disk::Ok)
    data = std::move(disk);
  base = data;
}

StorageRecord::Disk StorageRecord::ReadDisk(nlohmann::json& out)
{
  const std::string target = Target();
  std::string text;
  std::string why;
  switch (BoundedInput::ReadFile(target, BoundedInput::RECORD.maxBytes, text, why)) {
  case BoundedInput::Read::Missing:
    return Disk::Missing;
  case BoundedInput::Read::Failed:
    KeepAside(target, "unreadable: " + why);
    return Disk::Bad;
  case BoundedInput::Read::Ok:
    break;
  }
  std::optional<nlohmann::json> parsed = BoundedInput::ParseJson(text, BoundedInput::RECORD, why);
  if (!parsed) {
    KeepAside(target, text.empty() ? "empty" : why);
    return Disk::Bad;
  }
  if (!parsed->is_object()) {
    KeepAside(target, "not a JSON object");
    return Disk::Bad;
  }
  out = std::move(*parsed);
  return Disk::Ok;
}

bool StorageRecord::KeepAside(const std::string& path, const std::string& why)
{
  std::string base = path;
  if (base.size() > 5 && base.ends_with(".json"))
    base.resize(base.size() - 5);
  std::string target;
  bool slotFree = false;
  for (int i = 0; i < BAD_SLOTS && !slotFree; ++i) {
    target = i == 0 ? base + ".bad" : base + "." + std::to_string(i) + ".bad";
    std::error_code ec;
    slotFree = !fs::exists(fs::symlink_status(target, ec));
  }
  // With every slot used, the newest takes the last one, but only over a file: a directory or a
  // link there is not ours to remove.
  std::error_code ec;
  const char* refused = nullptr;
  if (!slotFree && !fs::is_regular_file(fs::symlink_status(target, ec)))
    refused = "is in the way and not a file";
  else if (::rename(path.c_str(), target.c_str()) == 0) {
    keptAside = target;
    Log::Format(TAG, "%s is %s; kept it as %s and started an empty record", path.c_str(), why.c_str(),
                target.c_str());
    return true;
  }
  // Writing over a file that could not be kept aside would lose it: this run does not save.
  persistent = false;
  Log::Format(TAG, "%s is %s and could not be kept aside (%s %s); playing without saving it", path.c_str(),
              why.c_str(), target.c_str(), refused ? refused : std::strerror(errno));
  return false;
}

namespace {

// Holds the record's lock file while it lives. A lock that another game keeps past the wait
// fails the write; a file system without locks writes without one.
class WriteLock {
public:
  explicit WriteLock(const std::string& path)
  {
    fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0)
      return; // the write itself finds out why the folder cannot be written
    constexpr int WAIT_MS = 2000;
    for (int waited = 0;; waited += 5) {
      if (::flock(fd, LOCK_EX | LOCK_NB) == 0)
        return;
      if (errno == EINTR)
        continue;
      if (errno != EWOULDBLOCK || waited >= WAIT_MS) {
        if (errno == EWOULDBLOCK)
          busy = true;
        ::close(fd);
        fd = -1;
        return;
      }
      ::usleep(5000);
    }
  }
  ~WriteLock()
  {
    if (fd >= 0)
      ::close(fd); // releases the lock
  }
  WriteLock(const WriteLock&) = delete;
  WriteLock& operator=(const WriteLock&) = delete;

  /// Another game held the lock for the whole wait.
  bool busy = false;

private:
  int fd = -1;
};

} // namespace

bool StorageRecord::Flush(std::size_t minBytes)
{
  (void)minBytes;
  if (!persistent)
    return false;
  const std::string target = Target();
  const std::string targetDir = fs::path(target).parent_path().string();

  const char* failedStep = nullptr;
  int err = 0;
  auto fail = [&](const char* step, int code) {
    failedStep = step;
    err = code != 0 ? code : EIO;
  };

  std::error_code ec;
  fs::create_directories(dir, ec);
  std::optional<WriteLock> lock;
  nlohmann::json merged;
  nlohmann::json written = nlohmann::json::object();
  if (ec) {
    fail("create directory", ec.value());
  } else {
    lock.emplace(target + ".lock");
    if (lock->busy)
      fail("wait for another game's write", EWOULDBLOCK);
  }
  if (!failedStep) {
    // What another game wrote since we last looked.
    nlohmann::json disk = nlohmann::json::object();
    if (ReadDisk(disk) == Disk::Bad && !persistent)
      return false;
    merged = disk;
    for (const auto& [key, value] : data.items()) {
      const auto b = base.find(key);
      if (const auto m = merges.find(key); m != merges.end())
        merged[key] = m->second(disk.contains(key) ? disk[key] : nlohmann::json(), value);
      else if (b == base.end() || *b != value)
        merged[key] = value;
    }
    for (const auto& [key, value] : base.items())
      if (!data.contains(key))
        merged.erase(key);
    if (owned.empty()) {
      written = merged;
    } else {
      for (const std::string& key : owned)
        if (auto it = merged.find(key); it != merged.end())
          written[key] = *it;
    }
  }

  if (!failedStep) {
    const std::string text = written.dump(1, '\t', false, nlohmann::json::error_handler_t::replace) + "\n";
    const std::string tmp = target + ".tmp." + std::to_string(::getpid());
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
      if (!failedStep && ::rename(tmp.c_str(), target.c_str()) != 0)
        fail("rename", errno);
      if (failedStep)
        ::unlink(tmp.c_str());
    }
  }

  if (failedStep) {
    writeFailure.Format("cannot save %s (%s: %s); keeping the values in memory", target.c_str(), failedStep,
                        std::strerror(err));
    return false;
  }
  // Some file systems refuse fsync on a directory; the rename has happened either way.
  const int dirFd = ::open(targetDir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dirFd >= 0) {
    ::fsync(dirFd);
    ::close(dirFd);
  }
  // Keys the file does not keep (not owned) stay in memory too: they differ from `base`.
  data = std::move(merged);
  base = written;
  writeFailure.Reset();
  return true;
}

} // namespace platform
