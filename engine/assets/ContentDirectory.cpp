/*
 * Finds the content folder beside the executable by following Linux's /proc/self/exe link.
 */
#include "engine/assets/ContentDirectory.h"

#include <filesystem>

namespace engine {

std::string DefaultContentDirectory() {
  std::error_code ec;
  std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  // This fallback is relative, so it depends on the working directory.
  if (ec || exe.empty()) return "content";
  return (exe.parent_path() / "content").string();
}

}  // namespace engine
