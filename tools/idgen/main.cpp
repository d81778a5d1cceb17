// idgen: generates the ID value types and record classes of a schema folder.
//
//   idgen --out DIR --include-prefix PREFIX [--extern NAME=HEADER ...] SCHEMA.json ...
//
// Writes <Stem>ID.h, <Stem>ID.cpp and <Stem>Record.h per <Stem>ID.json, and
// <Name>Record.h and <Name>Record.cpp per <Name>Record.json, into DIR; a file
// whose content is unchanged is left untouched. PREFIX is how the generated
// headers are included ("masterdata/ids"); --extern names ID types of another
// set that schemas may use as field types.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/FileText.h"
#include "tools/idgen/Emit.h"
#include "tools/idgen/Schema.h"

namespace {

bool WriteIfChanged(const std::filesystem::path& path, const std::string& content) {
  if (engine::ReadFileText(path) == content) return true;
  std::filesystem::path temp = path;
  temp += ".tmp";
  {
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    if (!(out << content)) return false;
  }
  std::error_code ec;
  std::filesystem::rename(temp, path, ec);
  return !ec;
}

int Usage() {
  std::fprintf(stderr, "usage: idgen --out DIR --include-prefix PREFIX [--extern NAME=HEADER ...] SCHEMA.json ...\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  std::string out;
  std::string prefix;
  std::map<std::string, std::string> externs;
  std::vector<std::string> schemas;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    if ((a == "--out" || a == "--include-prefix" || a == "--extern") && i + 1 < argc) {
      std::string v = argv[++i];
      if (a == "--out") {
        out = v;
      } else if (a == "--include-prefix") {
        prefix = v;
      } else {
        auto eq = v.find('=');
        if (eq == std::string::npos) return Usage();
        externs[v.substr(0, eq)] = v.substr(eq + 1);
      }
    } else if (!a.empty() && a[0] != '-') {
      schemas.push_back(a);
    } else {
      return Usage();
    }
  }
  if (out.empty() || prefix.empty()) return Usage();

  try {
    idgen::SchemaSet set = idgen::LoadSchemas(schemas, prefix, externs);
    std::filesystem::create_directories(out);
    for (const auto& [name, content] : idgen::Generate(set)) {
      if (!WriteIfChanged(std::filesystem::path(out) / name, content)) {
        std::fprintf(stderr, "idgen: cannot write %s/%s\n", out.c_str(), name.c_str());
        return 1;
      }
    }
  } catch (const idgen::SchemaError& e) {
    std::fprintf(stderr, "idgen: %s\n", e.what());
    return 1;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "idgen: %s\n", e.what());
    return 1;
  }
  return 0;
}
