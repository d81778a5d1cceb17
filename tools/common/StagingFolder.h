#pragma once
// A generator writes its whole output into "<out>.new" and swaps it in only
// when every step succeeded, so a failed run leaves the last good output.
#include <filesystem>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

namespace tools {

// An empty staging folder beside out; none (and an error) when it cannot be made.
inline std::optional<std::filesystem::path> BeginStaging(const std::filesystem::path& out,
                                                         std::vector<std::string>& errors) {
  std::filesystem::path staging = out;
  staging += ".new";
  std::error_code ec;
  std::filesystem::remove_all(staging, ec);
  std::filesystem::create_directories(staging, ec);
  if (ec) {
    errors.push_back("cannot make " + staging.string() + ": " + ec.message());
    return std::nullopt;
  }
  return staging;
}

// Replaces out by the staging folder when built; otherwise drops the staging folder.
inline bool FinishStaging(const std::filesystem::path& staging, const std::filesystem::path& out, bool built,
                          std::vector<std::string>& errors) {
  std::error_code ec;
  if (!built) {
    std::filesystem::remove_all(staging, ec);
    return false;
  }
  std::filesystem::remove_all(out, ec);
  std::filesystem::rename(staging, out, ec);
  if (ec) {
    errors.push_back("cannot move " + staging.string() + " to " + out.string() + ": " + ec.message());
    return false;
  }
  return true;
}

}  // namespace tools
