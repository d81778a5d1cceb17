// licensegen NOTICES DOC_ROOT OUT_DIR: writes OUT_DIR/License/LicenseInfo.asset.json,
// the rights notices of the game, from the committed list of notices and the
// licence paragraphs of the installed Debian packages' copyright files
// (DOC_ROOT/<package>/copyright). A package that is not installed leaves its
// notice with the licence name and holder only, and says so.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/FileText.h"
#include "tools/common/StagingFolder.h"
#include "tools/licensegen/CopyrightFile.h"

namespace fs = std::filesystem;
using nlohmann::json;

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: licensegen NOTICES DOC_ROOT OUT_DIR\n");
    return 2;
  }
  std::optional<std::string> source = engine::ReadFileText(argv[1]);
  json notices = source ? json::parse(*source, nullptr, false) : json();
  if (!notices.is_object() || !notices.contains("notices") || !notices["notices"].is_array()) {
    std::fprintf(stderr, "licensegen: %s is not a list of notices\n", argv[1]);
    return 1;
  }
  json infos = json::array();
  for (const json& n : notices["notices"]) {
    const std::string name = n.value("Name", "");
    const std::string package = n.value("Package", "");
    std::string descript = "ライセンス: " + n.value("Licence", "") + "\n著作権者: " + n.value("Holder", "");
    const fs::path copyright = fs::path(argv[2]) / package / "copyright";
    if (std::optional<std::string> text = engine::ReadFileText(copyright.string())) {
      std::string licence = licensegen::LicenceText(*text, n.value("DebianLicense", ""));
      descript += "\n\n" + licence;
    } else {
      std::fprintf(stderr, "licensegen: warning: %s is missing; the notice of %s has no licence text\n",
                   copyright.string().c_str(), name.c_str());
    }
    infos.push_back({{"Name", name}, {"Descript", descript}});
  }
  std::vector<std::string> errors;
  const fs::path out = argv[3];
  std::optional<fs::path> staging = tools::BeginStaging(out, errors);
  bool built = false;
  if (staging) {
    fs::create_directories(*staging / "License");
    std::ofstream file(*staging / "License" / "LicenseInfo.asset.json", std::ios::binary);
    file << json{{"$type", "License.LicenseRawInfoObject"}, {"Infos", infos}}.dump(1) << "\n";
    built = static_cast<bool>(file);
    if (!built) errors.push_back("cannot write the notices");
    tools::FinishStaging(*staging, out, built, errors);
  }
  for (const std::string& e : errors) std::fprintf(stderr, "licensegen: %s\n", e.c_str());
  return errors.empty() ? 0 : 1;
}
