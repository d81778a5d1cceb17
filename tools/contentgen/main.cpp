// contentgen: builds the game's content folder from content/ (run by the build).
//   contentgen SOURCE_DIR [MORE_SOURCE_DIRS...] OUT_DIR
#include <cstdio>
#include <string>
#include <vector>

#include "tools/contentgen/ContentBuild.h"

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: contentgen SOURCE_DIR [MORE_SOURCE_DIRS...] OUT_DIR\n");
    return 2;
  }
  std::vector<std::string> sources(argv + 1, argv + argc - 1);
  std::vector<std::string> errors;
  if (!contentgen::BuildContent(sources, argv[argc - 1], errors)) {
    for (const std::string& e : errors) std::fprintf(stderr, "contentgen: %s\n", e.c_str());
    return 1;
  }
  return 0;
}
