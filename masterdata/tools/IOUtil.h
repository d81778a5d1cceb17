#pragma once
// Rekkon.IOUtil: the file functions of the master-data tools. Paths use "/".
// The file work itself is the framework's IOUtil (UTF-8 without a byte-order
// mark, atomic replacement, folders made as needed, moves and copies that
// never lose the destination to a missing source).
#include <exception>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <typeindex>

#include "engine/core/Log.h"
#include "engine/core/Serialize.h"
#include "engine/core/TypeInfo.h"
#include "framework/core/IOUtil.h"

namespace Rekkon {

class IOUtil {
 public:
  IOUtil() = delete;

  // The application's data folder (the content folder) with every "/Assets"
  // removed; computed once, then kept.
  static const std::string& ProjectPath();
  // Replaces the kept project path (tools working on another folder, tests).
  static void SetProjectPath(std::string path);
  // ProjectPath + "/" + assetPath.
  static std::string GetFullPath(std::string_view assetPath);
  // fullPath with (ProjectPath, every "/" turned into "\") + "\" removed.
  static std::string GetProjectPath(std::string_view fullPath);
  // path up to its last "/" (the whole path when it has none).
  static std::string GetParentDirectory(std::string_view path);

  // Authoring profiles: ProjectPath + "/profile/" + name + "_" + the type's
  // name + ".json", written indented; Read gives none when the file is missing.
  template <class T>
  static void Write(const T& obj, const std::string& name) {
    WriteFile(obj, ProfilePath(name, obj.GetTypeInfo().Name()), true);
  }
  template <class T>
  static std::unique_ptr<T> Read(const std::string& name) {
    std::optional<std::string> text = ReadTextFile(ProfilePath(name, T::StaticType().Name()));
    if (!text) return nullptr;
    auto obj = std::make_unique<T>();
    if (!ReadFields(*text, *obj, obj->GetTypeInfo())) return nullptr;
    return obj;
  }

  template <class T>
  static void WriteFile(const T& obj, const std::string& fullPath, bool isPrettyPrint) {
    ::IOUtil::WriteFile(obj, fullPath, isPrettyPrint);
  }
  static void WriteFile(std::string_view file, const std::string& fullPath) { ::IOUtil::WriteFile(file, fullPath); }

  // The whole text; none, with the information message "<path below the data
  // folder> が見つかりません.", when no file is there.
  static std::optional<std::string> ReadTextFile(const std::string& fullPath);

  static void CreateFileDirectorySafe(const std::string& fullPath) { ::IOUtil::CreateFileDirectorySafe(fullPath); }
  // False when the folder is there already; else makes it and gives true.
  static bool CreateDirectorySafe(const std::string& fullPath, bool isNeedReflesh = false);
  static void SafeFileDelete(const std::string& fullPath) { ::IOUtil::SafeFileDelete(fullPath); }
  static void SafeMove(const std::string& sourceFullPath, const std::string& destFullPath) {
    ::IOUtil::SafeMove(sourceFullPath, destFullPath);
  }
  static bool Exists(const std::string& path) { return ::IOUtil::Exists(path); }
  static void DirectoryCopy(const std::string& sourcePath, const std::string& destinationPath) {
    ::IOUtil::DirectoryCopy(sourcePath, destinationPath);
  }

  // Logs e as an error (ModifyStackTraceLink of its text) unless its
  // run-time type is exactly one of ignoreTypes.
  static void PutQualifiedLog(const std::exception& e, std::span<const std::type_index> ignoreTypes = {});
  // Colours the text for the authoring console and puts, on a line of its
  // own after each source reference's "in ", the reference in the link colour
  // with its file and line number quoted.
  static std::string ModifyStackTraceLink(std::string_view log);

 private:
  static std::string ProfilePath(const std::string& name, const std::string& typeName);
  static bool ReadFields(const std::string& text, engine::Reflectable& obj, const engine::TypeInfo& type);
};

}  // namespace Rekkon
