#pragma once
#include "platform/Log.h"

#include <nlohmann/json.hpp>

#include <cstddef>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

/// One named, persistent key-value record of JSON values, kept as `<dir>/<name>.json`.
/// Values live in memory; Flush writes the whole record atomically (temp file, fsync,
/// rename, fsync of the directory), so the file always holds an old or a new complete record.
/// Several games may share one file: a write holds `<name>.json.lock` (flock), reads the file
/// again and keeps what another game wrote meanwhile (see Flush). A record that is a symbolic
/// link is written through to the file it names.
/// A file that cannot be read or is not a JSON object loads as an empty record and is moved
/// aside as `<name>.bad` (then `<name>.1.bad` ... `<name>.9.bad`; earlier copies are kept and
/// the last slot holds the newest once all are used, but only over a file: a directory or link
/// in its place is never removed), and so is one larger than 1 MB or nested deeper than 32
/// levels. A bad file that cannot be kept aside is never written over: the record then lives in
/// memory only. Nothing here throws.
class StorageRecord {
public:
  /// How a key's value is kept when another game wrote it too: from the value on disk (null
  /// when absent) and ours, the value to write.
  using Merge = std::function<nlohmann::json(const nlohmann::json& onDisk, const nlohmann::json& ours)>;

  /// Loads the record at once; `dir` empty means Paths::DataDir(), and when there is none the
  /// record lives in memory only (Persistent() is false).
  explicit StorageRecord(std::string name, std::string dir = {});

  const std::string& Name() const { return name; }
  /// The record's file (which need not exist yet).
  const std::string& FilePath() const { return file; }

  bool Has(std::string_view key) const;
  /// The stored value, or null when the key is absent.
  nlohmann::json Get(std::string_view key) const;
  /// The value as a whole number, or `fallback` when it is absent or not one (a record edited
  /// by hand may hold anything). Numbers beyond int's range are clamped.
  int GetInt(std::string_view key, int fallback) const;
  /// Stores in memory only; Flush makes it last.
  void Set(std::string_view key, nlohmann::json value);
  void Remove(std::string_view key);
  /// Every value, a JSON object.
  const nlohmann::json& Data() const { return data; }

  /// Limits what Flush writes to these keys, the fields the game owns; whatever else a file
  /// brought stays readable in memory but is not written back. Empty (the default): all.
  void Own(std::vector<std::string> keys);

  /// Gives `key` a rule for merging with what another game wrote (MergeLarger for progress).
  void MergeWith(std::string key, Merge rule);
  /// Progress only grows: the larger of two numbers, arrays element by element, objects key by
  /// key; where the two are not alike, ours.
  static nlohmann::json MergeLarger(const nlohmann::json& onDisk, const nlohmann::json& ours);

  /// Writes the record to disk. Under the lock it reads the file again: keys this record did
  /// not change since it last read or wrote them take the file's value, keys with a merge rule
  /// are merged, the others are ours; the result is written and becomes the values in memory.
  /// Returns false when it could not write (logged once until a write works again); the values
  /// in memory stay as they are. `minBytes` is the space the caller expects to need; the write
  /// itself finds out whether the disk has it.
  bool Flush(std::size_t minBytes = 0);

  /// Whether Flush can save at all: false without a data folder, or when a bad file could not
  /// be kept aside (the game then plays without saving; the reason is logged).
  bool Persistent() const { return persistent; }

  /// Reads the file again, replacing the values in memory.
  void Reload();
  /// Where the last load moved a damaged file aside, or empty when it moved none.
  const std::string& KeptAsideAs() const { return keptAside; }

private:
  enum class Disk { Ok, Missing, Bad };
  void Load();
  /// Reads the file (through any links) into `out`; a bad one is kept aside.
  Disk ReadDisk(nlohmann::json& out);
  bool KeepAside(const std::string& path, const std::string& why);
  /// The file a write goes to: the record's own path, or the file its links end at.
  std::string Target() const;

  std::string name;
  std::string dir;
  std::string file;
  bool persistent = true;
  nlohmann::json data = nlohmann::json::object();
  /// The values as this record last read or wrote them: what it changed since is what differs.
  nlohmann::json base = nlohmann::json::object();
  std::vector<std::string> owned;
  std::string keptAside;
  std::map<std::string, Merge, std::less<>> merges;
  LogOnce writeFailure{"storage"};
};

} // namespace platform
