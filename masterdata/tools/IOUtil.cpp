/*
 * Builds paths for the tools from one kept project path, reads text and JSON profiles, and
 * prepares exception text for the log. Full paths and profile names start from ProjectPath, which
 * is worked out from the content folder on first use unless SetProjectPath came earlier. The
 * header's Read runs ProfilePath, ReadTextFile and ReadFields in turn and gives up at the first
 * that fails.
 */
#include "masterdata/tools/IOUtil.h"

#include <filesystem>
#include <nlohmann/json.hpp>
#include <typeinfo>

#include "engine/assets/AssetStore.h"
#include "engine/assets/ContentDirectory.h"
#include "engine/core/JsonRead.h"

namespace Rekkon {

namespace {

// Holds nothing until the path is first asked for or set. ProjectPath returns a reference into
// this static, so a later SetProjectPath changes what a held reference reads.
std::optional<std::string>& KeptProjectPath() {
  static std::optional<std::string> path;
  return path;
}

// The application's data folder: the content folder in use.
std::string DataPath() {
  if (engine::AssetStore* store = engine::AssetStore::Current(); store && store->IsOpen())
    return store->ContentDirectory();
  return engine::DefaultContentDirectory();
}

}  // namespace

const std::string& IOUtil::ProjectPath() {
  std::optional<std::string>& kept = KeptProjectPath();
  // A content folder that changes after this point leaves the kept path as it is.
  if (!kept) kept = ::IOUtil::ProjectPath(DataPath());
  return *kept;
}

void IOUtil::SetProjectPath(std::string path) { KeptProjectPath() = std::move(path); }

std::string IOUtil::GetFullPath(std::string_view assetPath) { return ProjectPath() + "/" + std::string(assetPath); }

std::string IOUtil::GetProjectPath(std::string_view fullPath) {
  // A copy, because its separators are changed below. With project path C:/game, the text
  // C:\game\a\b.json gives a\b.json, while C:/game/a/b.json comes back unchanged.
  std::string prefix = ProjectPath();
  for (char& c : prefix)
    if (c == '/') c = '\\';
  prefix += '\\';
  std::string s(fullPath);
  // The search resumes at the same position because the erase pulls the rest forward. prefix holds
  // at least the backslash, so each pass shortens the text and the loop ends.
  for (std::size_t at = s.find(prefix); at != std::string::npos; at = s.find(prefix, at)) s.erase(at, prefix.size());
  return s;
}

std::string IOUtil::GetParentDirectory(std::string_view path) {
  std::size_t slash = path.rfind('/');
  return std::string(slash == std::string_view::npos ? path : path.substr(0, slash));
}

std::optional<std::string> IOUtil::ReadTextFile(const std::string& fullPath) {
  std::optional<std::string> text = ::IOUtil::ReadFile(fullPath);
  if (!text) {
    std::string shown = fullPath;
    const std::string data = DataPath();
    // An empty search text matches everywhere and erases nothing, so the loop below would never
    // end.
    if (!data.empty())
      for (std::size_t at = shown.find(data); at != std::string::npos; at = shown.find(data, at))
        shown.erase(at, data.size());
    engine::Log::Info(shown + " が見つかりません.");
  }
  return text;
}

bool IOUtil::CreateDirectorySafe(const std::string& fullPath, bool /*isNeedReflesh*/) {
  if (std::filesystem::is_directory(fullPath)) return false;
  ::IOUtil::CreateDirectorySafe(fullPath);
  return true;
}

void IOUtil::PutQualifiedLog(const std::exception& e, std::span<const std::type_index> ignoreTypes) {
  // typeid looks through the reference to the thrown type, so listing std::runtime_error does not
  // silence a std::range_error.
  for (const std::type_index& ignored : ignoreTypes)
    if (ignored == std::type_index(typeid(e))) return;
  engine::Log::Error(ModifyStackTraceLink(e.what()));
}

std::string IOUtil::ModifyStackTraceLink(std::string_view log) {
  constexpr std::string_view kExtension = ".cpp";
  const std::string marker = std::string(kExtension) + ":";
  std::string s = "<color=#66CC99>" + std::string(log) + "</color>";
  std::size_t at = s.find(marker);
  if (at == std::string::npos) return s;
  // Every way this can fail is a position outside the text (no line end
  // after the reference, no "in " before it, no line number): the
  // decoration then stops quietly with what it has made.
  while (at != std::string::npos) {
    const std::size_t colon = at + kExtension.size();
    const std::size_t lineEnd = s.find("\r\n", colon);
    if (lineEnd == std::string::npos) break;
    const std::size_t in = s.rfind("in ", lineEnd - 1);
    if (in == std::string::npos || in + 3 > at) break;
    // With nothing between the colon and the line end, the length computed for the line text would
    // wrap below zero to a huge number.
    if (lineEnd < colon + 2) break;
    const std::size_t pathStart = in + 3;
    const std::string file = s.substr(pathStart, colon - pathStart);
    const std::string line = s.substr(colon + 1, lineEnd - 1 - (colon + 1));
    const std::string link = "<color=#6699CC>\"" + file + "\" line=\"" + line + "\"";
    s.insert(pathStart, "\n" + link);
    // The close lands where the old line end moves by the link alone, so
    // the reference's last character stays outside it.
    const std::size_t close = lineEnd + link.size();
    s.insert(close, "</color>");
    // Skips the 8 characters of the closing tag, so the reference just handled is not found again.
    at = s.find(marker, close + 8);
  }
  return s + "\n";
}

std::string IOUtil::ProfilePath(const std::string& name, const std::string& typeName) {
  return ProjectPath() + "/profile/" + name + "_" + typeName + ".json";
}

bool IOUtil::ReadFields(const std::string& text, engine::Reflectable& obj, const engine::TypeInfo& type) {
  nlohmann::json j;
  std::string reason;
  // On failure obj is left untouched and Read returns null.
  if (!engine::TryParseJson(text, j, reason) || !j.is_object()) {
    engine::Log::Error("a profile of " + type.FullName() + " is not a JSON object");
    return false;
  }
  engine::ReadFields(j, obj, type, engine::SerializeContext::Default());
  return true;
}

}  // namespace Rekkon
