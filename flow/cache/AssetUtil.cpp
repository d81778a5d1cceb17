/*
 * Makes a path project-relative by text replacement alone; with no asset store only its slashes
 * change.
 */
#include "flow/cache/AssetUtil.h"

#include <algorithm>

#include "engine/assets/AssetStore.h"

std::string AssetUtil::GetProjectPath(const std::string& fullPath) {
  engine::AssetStore* store = engine::AssetStore::Current();
  return GetProjectPath(fullPath, store ? store->ContentDirectory() : std::string());
}

std::string AssetUtil::GetProjectPath(const std::string& fullPath, const std::string& dataPath) {
  std::string path = fullPath;
  std::replace(path.begin(), path.end(), '\\', '/');
  // An empty root would match at every position and erase nothing, so the loop below would never
  // end.
  if (dataPath.size() <= 6) return path;
  // For a content folder C:/P/Assets the root is C:/P/, and C:/P/Assets/a.png becomes
  // Assets/a.png.
  const std::string root = dataPath.substr(0, dataPath.size() - 6);
  for (std::size_t at = path.find(root); at != std::string::npos; at = path.find(root, at)) path.erase(at, root.size());
  return path;
}
