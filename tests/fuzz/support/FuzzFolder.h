#pragma once
// Files for a fuzz target to read: a folder of the process's own, in memory where the system has
// one, since every input is written to disk before the game reads it.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

namespace fuzzsupport {

/// The folder of target `name`'s files for this process; made on first use by WriteInput.
inline std::string FuzzFolder(const std::string& name)
{
  const std::string base = std::filesystem::exists("/dev/shm") ? "/dev/shm" : std::filesystem::temp_directory_path().string();
  return base + "/quillet-fuzz-" + name + "-" + std::to_string(::getpid());
}

/// Removes `dir` and what it holds; a folder already gone is no fault.
inline void RemoveFolder(const std::string& dir)
{
  std::error_code ec;
  std::filesystem::remove_all(dir, ec);
}

/// Empties `dir` and writes the input into it as the file `file`, byte for byte.
inline void WriteInput(const std::string& dir, const std::string& file, const std::uint8_t* data, std::size_t size)
{
  RemoveFolder(dir);
  std::filesystem::create_directories(dir);
  std::ofstream(dir + "/" + file, std::ios::binary).write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}

} // namespace fuzzsupport
