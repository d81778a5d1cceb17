#include "masterdata/tools/IOUtil.h"

#include <filesystem>
#include <nlohmann/json.hpp>
#include <typeinfo>

#include "engine/assets/AssetStore.h"
#include "engine/assets/ContentDirectory.h"
#include "engine/core/JsonRead.h"

namespace Rekkon {

namespace {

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
  if (!kept) kept = ::IOUtil::ProjectPath(DataPath());
  return *kept;
}

void IOUtil::SetProjectPath(std::string path) { KeptProjectPath() = std::move(path); }

std::string IOUtil::GetFullPath(std::string_view assetPath) { return ProjectPath() + "/" + std::string(assetPath); }

std::string IOUtil::GetProjectPath(std::string_view fullPath) {
  std::string prefix = ProjectPath();
  for (char& c : prefix)
    if (c == '/') c = '\\';
  prefix += '\\';
  std::string s(fullPath);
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
  for (const std::type_index& ignored : ignoreTypes)
    if (ignored == std::type_index(typeid(e))) return;
  engine::Log::Error(ModifyStackTraceLink(e.what()));
}

std::string IOUtil::ProfilePath(const std::string& name, const std::string& typeName) {
  return ProjectPath() + "/profile/" + name + "_" + typeName + ".json";
}

bool IOUtil::ReadFields(const std::string& text, engine::Reflectable& obj, const engine::TypeInfo& type) {
  nlohmann::json j;
  std::string reason;
  if (!engine::TryParseJson(text, j, reason) || !j.is_object()) {
    engine::Log::Error("a profile of " + type.FullName() + " is not a JSON object");
    return false;
  }
  engine::ReadFields(j, obj, type, engine::SerializeContext::Default());
  return true;
}

}  // namespace Rekkon
