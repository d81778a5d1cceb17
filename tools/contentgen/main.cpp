// contentgen: builds the game's content folder from content/ (run by the build).
//   contentgen [--schemas DIR] SOURCE_DIR [MORE_SOURCE_DIRS...] OUT_DIR
// --schemas names the folder of the ID types' schemas, which record tables
// (*.table.json) need.
#include <cstdio>
#include <string>
#include <vector>

#include "tools/contentgen/ContentBuild.h"

int main(int argc, char** argv) {
  std::string schemas;
  int first = 1;
  if (argc > 2 && std::string(argv[1]) == "--schemas") {
    schemas = argv[2];
    first = 3;
  }
  if (argc - first < 2) {
    std::fprintf(stderr, "usage: contentgen [--schemas DIR] SOURCE_DIR [MORE_SOURCE_DIRS...] OUT_DIR\n");
    return 2;
  }
  std::vector<std::string> sources(argv + first, argv + argc - 1);
  std::vector<std::string> errors;
  if (!contentgen::BuildContent(sources, argv[argc - 1], errors, schemas)) {
    for (const std::string& e : errors) std::fprintf(stderr, "contentgen: %s\n", e.c_str());
    return 1;
  }
  return 0;
}
