/*
 * Keeps one process-wide data folder behind a mutex and hands out paths inside it. The folder is
 * chosen lazily: Path takes the platform's on first use and returns the stored one from then on,
 * until SetPath replaces it or ResetPath empties it. Both of these raise the generation. Resolve,
 * TemporaryCachePath and WriteProblem go through Path, so they follow a change at once.
 */
#include "engine/storage/UserDataFolder.h"

#include <SDL.h>

#include <unistd.h>

#include <mutex>
#include <optional>
#include <system_error>

#include "engine/core/Exceptions.h"
#include "engine/core/Log.h"
#include "engine/storage/FileSystem.h"
#include "engine/storage/StorageErrors.h"

namespace engine {
namespace fs = std::filesystem;
namespace {

struct FolderState {
  std::mutex mutex;
  // Empty until the first Path call, and again after ResetPath.
  std::optional<fs::path> path;
  unsigned generation = 0;
};

FolderState& State() {
  static FolderState s;
  return s;
}

fs::path PlatformFolder() {
  if (char* pref = SDL_GetPrefPath("Tarnwick", "Tarnwick")) {
    fs::path p(pref);
    // SDL hands over the string, and p already holds its own copy.
    SDL_free(pref);
    return p;
  }
  fs::path fallback = fs::current_path() / "UserData";
  Log::Error(std::string("no per-user data folder (") + SDL_GetError() + "); using " + fallback.string());
  return fallback;
}

// A failure is only logged, so a folder that could not be made still becomes the current one;
// WriteProblem reports it later.
void Create(const fs::path& dir) {
  std::error_code ec;
  fs::create_directories(dir, ec);
  if (ec) Log::Error("cannot create the data folder " + dir.string() + ": " + ec.message());
}

}  // namespace

fs::path UserDataFolder::Path() {
  auto& s = State();
  // The mutex is not recursive, so code that holds it must not call Path.
  std::lock_guard lock(s.mutex);
  if (!s.path) {
    s.path = PlatformFolder();
    Create(*s.path);
  }
  return *s.path;
}

void UserDataFolder::SetPath(const fs::path& dir) {
  auto& s = State();
  std::lock_guard lock(s.mutex);
  std::error_code ec;
  fs::path absolute = fs::absolute(dir, ec);
  // An absolute path keeps the folder in place when the working directory changes later.
  s.path = ec ? dir : absolute.lexically_normal();
  Create(*s.path);
  ++s.generation;
}

void UserDataFolder::ResetPath() {
  auto& s = State();
  std::lock_guard lock(s.mutex);
  s.path.reset();
  ++s.generation;
}

unsigned UserDataFolder::Generation() {
  auto& s = State();
  std::lock_guard lock(s.mutex);
  return s.generation;
}

fs::path UserDataFolder::Resolve(std::string_view relative) {
  fs::path p(relative);
  if (p.empty()) throw ArgumentException("empty path in the data folder");
  if (p.has_root_path()) throw ArgumentException("path must be relative to the data folder: " + p.string());
  // Looks at whole parts before normalising: "a/../b" is refused although it would stay inside,
  // while "a..b" passes.
  for (const auto& part : p)
    if (part == "..") throw ArgumentException("path leaves the data folder: " + p.string());
  return Path() / p.lexically_normal();
}

fs::path UserDataFolder::TemporaryCachePath() {
  fs::path p = Path() / "Cache";
  Create(p);
  return p;
}

std::optional<std::string> UserDataFolder::WriteProblem() {
  const fs::path folder = Path();
  std::error_code ec;
  if (!fs::is_directory(folder, ec))
    return fs::exists(folder, ec) ? "it is not a folder" : "it cannot be created";
  // One name per process: two games started on one folder do not meet.
  const fs::path probe = folder / (".write-check-" + std::to_string(::getpid()));
  fs::remove(probe, ec);  // a leftover one would not be written again
  try {
    FileSystem::WriteAtomically(probe, "ok\n");
  } catch (const StorageException& e) {
    return e.what();
  }
  fs::remove(probe, ec);
  return std::nullopt;
}

}  // namespace engine
