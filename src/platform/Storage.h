#pragma once
#include "platform/StorageRecord.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace platform {

/// The local persistent records of one data directory. Opening a name twice gives the same
/// record, so every part of the game sees the same values. Records live as long as this.
class Storage {
public:
  /// `dir` empty means Paths::DataDir(), resolved when the first record is opened.
  explicit Storage(std::string dir = {}) : dir(std::move(dir)) {}

  /// The record `name` ("Quillet"); `path` names its namespace, and the game has one: "/".
  StorageRecord& Open(std::string_view name, std::string_view path = "/");

private:
  std::string dir;
  std::map<std::string, std::unique_ptr<StorageRecord>, std::less<>> records;
};

} // namespace platform
