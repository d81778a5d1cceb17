#pragma once
// Paths for authoring tools.
#include <string>

class AssetUtil {
 public:
  AssetUtil() = delete;

  // fullPath relative to the project: backslashes become "/", and the
  // project root (the content folder's path without its last six
  // characters) is taken out wherever it occurs.
  static std::string GetProjectPath(const std::string& fullPath);
  // The same against a given content folder.
  static std::string GetProjectPath(const std::string& fullPath, const std::string& dataPath);
};
