/*
 * Describes a font file and lazily makes the material that goes with it; the default font comes
 * from the current runtime's FontLibrary.
 */
#include "engine/render/Font.h"

#include "engine/core/TypeInfo.h"
#include "engine/render/FontLibrary.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"

namespace engine {

TW_DEFINE_TYPE(Font, "engine.Font") {
  TW_FIELD(file);
  TW_FIELD(size);
  TW_FIELD(faceIndex);
}

// Leaves material_ out, so a copy makes its own on first use and changes to one do not reach the
// other.
Font::Font(const Font& other)
    : Asset(other), file(other.file), size(other.size), faceIndex(other.faceIndex), path(other.path) {}

const char* Font::DefaultPath() { return "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc"; }

Material* Font::GetMaterial() {
  if (!material_) {
    material_ = std::make_shared<Material>();
    material_->shader = "UI/Text";
    material_->mainTexture = std::make_shared<Texture>(1, 1);
  }
  // The font keeps ownership; the pointer is not for the caller to delete.
  return material_.get();
}

std::shared_ptr<Font> Font::Default() { return FontLibrary::Get().DefaultFont(); }

}  // namespace engine
