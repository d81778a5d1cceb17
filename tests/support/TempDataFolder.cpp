/*
 * Makes a uniquely named directory and points the engine's user data path at it for as long as the
 * object lives. That path is global, so only one such folder can be in effect at a time.
 */
#include "tests/support/TempDataFolder.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <fstream>
#include <sstream>
#include <system_error>

#include "engine/storage/SaveFiles.h"
#include "engine/storage/UserDataFolder.h"

namespace tw::test {
namespace fs = std::filesystem;

TempDataFolder::TempDataFolder() {
  std::string pattern = (fs::temp_directory_path() / "tarnwick-data-XXXXXX").string();
  // mkdtemp replaces the X's inside the string itself, so it needs a writable buffer. On failure
  // the constructor throws before the engine's path is touched.
  char* made = ::mkdtemp(pattern.data());
  if (!made) throw std::runtime_error("cannot make a temporary data folder");
  path_ = made;
  engine::UserDataFolder::SetPath(path_);
}

TempDataFolder::~TempDataFolder() {
  // The engine lets go of the folder and its cached saves before the files disappear, so the next
  // test does not start from them.
  engine::UserDataFolder::ResetPath();
  engine::SaveFiles::ClearCache();
  std::error_code ec;
  fs::remove_all(path_, ec);
}

void TempDataFolder::Write(std::string_view relative, std::string_view bytes) const {
  fs::path p = path_ / relative;
  fs::create_directories(p.parent_path());
  std::ofstream out(p, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::string TempDataFolder::Read(std::string_view relative) const {
  // A missing file and an empty one both give ""; Exists tells them apart.
  std::ifstream in(path_ / relative, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

bool TempDataFolder::Exists(std::string_view relative) const {
  std::error_code ec;
  return fs::exists(path_ / relative, ec);
}

}  // namespace tw::test
