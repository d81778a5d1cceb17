#pragma once
// The whole of a file as bytes. Header-only, so the build-time tools, which
// link no engine library, read files the same way the game does.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>

namespace engine {

// None when the file cannot be opened or read to its end.
inline std::optional<std::string> ReadFileText(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) return std::nullopt;
  return bytes;
}

}  // namespace engine
