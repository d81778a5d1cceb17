#pragma once
// A fresh user data folder with the save kinds' folders and extensions
// installed, and a log capture: the ground of every save-layer test.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Log.h"
#include "masterdata/ids/SaveFileTypeID.h"
#include "masterdata/ids/SaveFileTypeRecord.h"
#include "tests/catalogue/support/ScopedTable.h"
#include "tests/support/TempDataFolder.h"

namespace tw::test {

class SaveTest : public ::testing::Test {
 protected:
  // Each kind's folder is its name; every kind uses the extension "twk".
  static std::string Directory(ID::SaveFileTypeID kind) { return kind.EnumName(); }
  static constexpr const char* kExtension = "twk";

  TempDataFolder folder;
  ScopedTable<ID::SaveFileTypeID> kinds{[](int n, ID::SaveFileTypeRecord& row) {
    if (n < 0) return;
    row.Directory = Directory(ID::SaveFileTypeID(n));
    row.Extension = kExtension;
  }};
  engine::LogCapture log;
};

}  // namespace tw::test
