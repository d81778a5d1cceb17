// contentgen: builds the game's content folder from content/ (run by the build).
//   contentgen SOURCE_DIR OUT_DIR [SCHEMA_DIR]
// SCHEMA_DIR holds the ID types' schemas, which record tables (*.table.json) need.
#include <cstdio>
#include <string>
#include <vector>

#include "tools/contentgen/ContentBuild.h"

int main(int argc, char** argv) {
  if (argc != 3 && argc != 4) {
    std::fprintf(stderr, "usage: contentgen SOURCE_DIR OUT_DIR [SCHEMA_DIR]\n");
    return 2;
  }
  std::vector<std::string> errors;
  if (!contentgen::BuildContent(argv[1], argv[2], errors, argc == 4 ? argv[3] : "")) {
    for (const std::string& e : errors) std::fprintf(stderr, "contentgen: %s\n", e.c_str());
    return 1;
  }
  return 0;
}
