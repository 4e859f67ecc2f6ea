/*
 * Records are created on first request and held by pointer in a map, so returned references stay
 * valid as others are added.
 */
#include "platform/Storage.h"

#include <cassert>

namespace platform {

StorageRecord& Storage::Open(std::string_view name, std::string_view path)
{
  assert(path == "/" && "records live in the one namespace \"/\"");
  (void)path;
  auto it = records.find(name);
  if (it == records.end())
    it = records.emplace(std::string(name), std::make_unique<StorageRecord>(std::string(name), dir)).first;
  return *it->second;
}

} // namespace platform
