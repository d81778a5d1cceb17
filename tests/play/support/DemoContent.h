#pragma once
// A file of the built demo content as text; empty when it cannot be read.
#include <string>

#include "tests/support/BuildPaths.h"
#include "engine/core/FileText.h"

namespace tw::test {

inline std::string ReadContent(const std::string& file) {
  return engine::ReadFileText(tw::test::ContentDir() + "/" + file).value_or("");
}

}  // namespace tw::test
