#pragma once
#include "platform/Log.h"

#include <nlohmann/json.hpp>

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

/// One named, persistent key-value record of JSON values, kept as `<dir>/<name>.json`.
/// Values live in memory; Flush writes the whole record atomically (temp file, fsync,
/// rename, fsync of the directory), so the file always holds an old or a new complete record.
/// A file that cannot be read or is not a JSON object loads as an empty record and is moved
/// aside as `<name>.bad` (then `<name>.1.bad` ... `<name>.9.bad`; earlier copies are kept and
/// the last slot holds the newest once all are used), and so is one larger than 1 MB or nested
/// deeper than 32 levels. Nothing here throws.
class StorageRecord {
public:
  /// Loads the record at once; `dir` empty means Paths::DataDir().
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

  /// Writes the record to disk. Returns false when it could not (logged once until a write
  /// works again); the values in memory stay as they are. `minBytes` is the space the caller
  /// expects to need; the write itself finds out whether the disk has it.
  bool Flush(std::size_t minBytes = 0);

  /// Reads the file again, replacing the values in memory.
  void Reload();
  /// Where the last load moved a damaged file aside, or empty when it moved none.
  const std::string& KeptAsideAs() const { return keptAside; }

private:
  void Load();
  void KeepAside(const char* why);

  std::string name;
  std::string dir;
  std::string file;
  nlohmann::json data = nlohmann::json::object();
  std::vector<std::string> owned;
  std::string keptAside;
  LogOnce writeFailure{"storage"};
};

} // namespace platform
