#pragma once
// A font file (TrueType or OpenType, collections by face index). The default
// is the CJK face of Noto Sans, which also covers Latin text. As content it is
// a description naming the file and a size; the asset store finds the file.
#include <memory>
#include <string>

#include "engine/core/Asset.h"

namespace engine {

class Material;

class Font : public Asset {
  TW_TYPE(Font, Asset)
 public:
  Font() = default;
  Font(const Font& other);

  std::string file;    // as written in the description
  int size = 32;       // in points
  int faceIndex = 0;   // for font collections (.ttc)
  std::string path = DefaultPath();  // the file found for it (absolute)

  const std::string& Path() const { return path; }
  void SetPath(std::string p) { path = std::move(p); }

  // The font's drawing material; its main texture stands for the glyph
  // texture, whose filter mode every text drawn with the font copies.
  Material* GetMaterial();

  static const char* DefaultPath();
  // The runtime's default font (one shared object per runtime).
  static std::shared_ptr<Font> Default();

 private:
  std::shared_ptr<Material> material_;
};

}  // namespace engine
