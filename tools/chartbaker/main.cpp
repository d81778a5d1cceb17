// chartbaker: bakes the authoring charts of the content folder into play charts (run by the build).
//   chartbaker CONTENT_DIR OUT_DIR
#include <cstdio>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "tools/chartbaker/ChartBake.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: chartbaker CONTENT_DIR OUT_DIR\n");
    return 2;
  }
  // Baking notes (defaulted flick animations) are for authors looking into a chart, not for every build.
  engine::Log::SetConsoleLevel(engine::LogLevel::Warning);
  std::vector<std::string> errors;
  if (!chartbaker::BakeCharts(argv[1], argv[2], errors)) {
    for (const std::string& e : errors) std::fprintf(stderr, "chartbaker: %s\n", e.c_str());
    return 1;
  }
  return 0;
}
