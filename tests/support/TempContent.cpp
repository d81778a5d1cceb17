/*
 * Gives a test a directory named after the running test and the process, emptied on construction
 * and deleted on destruction.
 */
#include "tests/support/TempContent.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

namespace tw::test {

namespace fs = std::filesystem;

TempContent::TempContent() {
  std::string name = "tw_content";
  if (const auto* info = ::testing::UnitTest::GetInstance()->current_test_info())
    name += std::string("_") + info->test_suite_name() + "_" + info->name();
  // Names of parameterised tests contain slashes, which would otherwise become nested folders.
  for (char& c : name)
    if (c == '/') c = '_';
  name += "_" + std::to_string(getpid());
  fs::path dir = fs::path(::testing::TempDir()) / name;
  // Clears what an earlier run with the same process id may have left.
  fs::remove_all(dir);
  fs::create_directories(dir);
  dir_ = dir.string();
}

TempContent::~TempContent() {
  // The error code overload keeps a failed removal from throwing out of the destructor.
  std::error_code ec;
  fs::remove_all(dir_, ec);
}

void TempContent::Write(const std::string& relative, const std::string& text) const {
  fs::path path = fs::path(dir_) / relative;
  fs::create_directories(path.parent_path());
  std::ofstream out(path, std::ios::binary);
  out << text;
}

}  // namespace tw::test
