#pragma once
// A font face at a size. The text renderer opens the file; the store only
// finds it: relative to the description, the content folder, or among the
// system's fonts.
#include <string>

#include "engine/core/Asset.h"

namespace engine {

class Font : public Asset {
  TW_TYPE(Font, Asset)
 public:
  std::string file;  // as written in the description
  int size = 32;     // in points
  int faceIndex = 0; // for font collections (.ttc)

  // The file found for it (absolute); set by the store.
  const std::string& Path() const { return path_; }
  void SetPath(std::string path) { path_ = std::move(path); }

 private:
  std::string path_;
};

}  // namespace engine
