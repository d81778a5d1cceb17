#pragma once
// Where the tree and the built content lie, read at run time rather than
// compiled in, so that an object file is the same in every clone of the tree
// and the compiler cache can share it between them. CTest sets both
// variables; without them the folders are found from the executable, which
// lies one folder below the build's root (build/tests, build/bench).
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace tw::test {

inline std::filesystem::path ExecutableFolder() {
  char buffer[4096];
  const ssize_t n = ::readlink("/proc/self/exe", buffer, sizeof buffer - 1);
  if (n <= 0) return std::filesystem::current_path();
  return std::filesystem::path(std::string(buffer, static_cast<std::size_t>(n))).parent_path();
}

inline std::string FolderFromEnvironment(const char* variable, const std::filesystem::path& fallback) {
  if (const char* value = std::getenv(variable); value != nullptr && *value != '\0') return value;
  return fallback.lexically_normal().string();
}

// The generated content folder (build/content).
inline const std::string& ContentDir() {
  static const std::string dir = FolderFromEnvironment("TW_CONTENT_DIR", ExecutableFolder() / ".." / "content");
  return dir;
}

// The root of the source tree.
inline const std::string& SourceDir() {
  static const std::string dir = FolderFromEnvironment("TW_SOURCE_DIR", ExecutableFolder() / ".." / "..");
  return dir;
}

}  // namespace tw::test
