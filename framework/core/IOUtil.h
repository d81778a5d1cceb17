#pragma once
// Files for the tools and one recognisable form for logged errors.
//
// Text is written as UTF-8 without a byte-order mark, into a temporary file
// beside the target that then replaces it, so an interrupted write leaves the
// old file whole. Missing folders are created. File-system errors reach the
// caller as std::filesystem::filesystem_error.
#include <exception>
#include <functional>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Serialize.h"

class IOUtil {
 public:
  IOUtil() = delete;

  // obj as JSON (its serialised fields by name; indented when isPrettyPrint), then the path logged.
  template <class T>
  static void WriteFile(const T& obj, const std::string& path, bool isPrettyPrint) {
    WriteJsonFile(path, isPrettyPrint, [&obj](nlohmann::json& j) {
      using engine::WriteJson;
      WriteJson(j, obj);
    });
  }
  // The text as it is, then the path logged.
  static void WriteFile(std::string_view file, const std::string& path);

  // The whole text (a byte-order mark read and dropped; UTF-16 and UTF-32
  // turned into UTF-8); none when no file is there.
  static std::optional<std::string> ReadFile(const std::string& path);

  // Creates the folder part of a file path, with its parents, when missing.
  static void CreateFileDirectorySafe(const std::string& path);
  // Creates the folder, with its parents, when missing.
  static void CreateDirectorySafe(const std::string& dir);
  // Deletes the file, or the folder with all its content, at path; nothing when neither is there.
  static void SafeFileDelete(const std::string& path);
  // Moves a file or folder to destFile, replacing what is there. A missing
  // source changes nothing, the destination included; moving onto itself
  // does nothing.
  static void SafeMove(const std::string& sourceFile, const std::string& destFile);
  static bool Exists(const std::string& path);

  // The project folder of a data path: every "/Assets" removed.
  static std::string ProjectPath(std::string_view dataPath);
  // ProjectPath(dataPath) + "/" + assetPath.
  static std::string GetFullPath(std::string_view assetPath, std::string_view dataPath);

  // Copies the folder's files and sub-folders into destinationPath (made
  // when missing), overwriting files there; nothing when the source is missing.
  static void DirectoryCopy(const std::string& sourcePath, const std::string& destinationPath);

  // Logs as an error ModifyStackTraceLink("{log}\n\n{the error's type and message}").
  static void PutQualifiedLog(const std::exception& e, std::string_view log = {});
  // The text in the log colour, with source references ("in <path>.cpp:<line>")
  // turned into console links; never fails.
  static std::string ModifyStackTraceLink(std::string_view log);

 private:
  static void WriteJsonFile(const std::string& path, bool isPrettyPrint,
                            const std::function<void(nlohmann::json&)>& fill);
  static void WriteText(const std::string& path, std::string_view text);
};
