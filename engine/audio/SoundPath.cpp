/*
 * Both functions turn the name into a path with forward slashes and put the result through one
 * check, so plain names and names beside another file are refused by the same rule.
 */
#include "engine/audio/SoundPath.h"

#include <string>

namespace engine {
namespace {

std::optional<std::filesystem::path> Check(const std::filesystem::path& p) {
  if (p.empty() || p.is_absolute() || p.has_root_name() || p.has_root_directory()) return std::nullopt;
  std::filesystem::path n = p.lexically_normal();
  if (n.empty() || n == ".") return std::nullopt;
  auto first = n.begin();
  // Normalising folds each '..' it can, so one that climbs out is left at the front: "a/../../b"
  // becomes "../b" and is refused.
  if (first != n.end() && *first == "..") return std::nullopt;
  return n;
}

std::filesystem::path FromName(std::string_view name) {
  std::string s(name);
  for (char& c : s)
    if (c == '\\') c = '/';
  return std::filesystem::path(s);
}

}  // namespace

std::optional<std::filesystem::path> NormaliseSoundName(std::string_view name) { return Check(FromName(name)); }

std::optional<std::filesystem::path> SoundNameBeside(const std::filesystem::path& relativeTo, std::string_view name) {
  std::filesystem::path file = FromName(name);
  if (file.is_absolute() || file.has_root_name() || file.has_root_directory()) return std::nullopt;
  return Check(relativeTo.parent_path() / file);
}

}  // namespace engine
