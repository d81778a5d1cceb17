/*
 * Keeps shader parameters by name, with a separate map for each value type. For colours and
 * textures, "_Color" and "_MainTex" go to the plain fields instead, so setting either by name or
 * by field changes the same value.
 */
#include "engine/render/Material.h"

#include "engine/core/TypeInfo.h"
#include "engine/render/Texture.h"

namespace engine {

TW_DEFINE_TYPE(Material, "engine.Material") {
  TW_FIELD(shader);
  TW_FIELD(color);
  TW_FIELD(mainTexture);
  TW_FIELD(mainTextureOffset);
  TW_FIELD(blendMode);
  TW_FIELD(renderQueue);
}

float Material::GetFloat(const std::string& name) const {
  auto it = floats_.find(name);
  // An unset name reads as 0, the same as a stored 0; HasProperty tells them apart.
  return it == floats_.end() ? 0.0f : it->second;
}

void Material::SetColor(const std::string& name, Color c) {
  if (name == "_Color")
    color = c;
  else
    colors_[name] = c;
}

Color Material::GetColor(const std::string& name) const {
  if (name == "_Color") return color;
  auto it = colors_.find(name);
  return it == colors_.end() ? Color::Clear() : it->second;
}

Vector4 Material::GetVector(const std::string& name) const {
  auto it = vectors_.find(name);
  return it == vectors_.end() ? Vector4(0, 0, 0, 0) : it->second;
}

void Material::SetTexture(const std::string& name, std::shared_ptr<Texture> t) {
  // GetTexture answers this name from the field, so a map entry under it would never be read.
  if (name == "_MainTex")
    mainTexture = std::move(t);
  else
    textures_[name] = std::move(t);
}

std::shared_ptr<Texture> Material::GetTexture(const std::string& name) const {
  if (name == "_MainTex") return mainTexture;
  auto it = textures_.find(name);
  return it == textures_.end() ? nullptr : it->second;
}

bool Material::HasProperty(const std::string& name) const {
  // Holds even while mainTexture is null.
  if (name == "_Color" || name == "_MainTex") return true;
  // The value type is not reported: a name set only as a float gives true, yet GetColor returns
  // Color::Clear() for it.
  return floats_.count(name) || colors_.count(name) || vectors_.count(name) || textures_.count(name);
}

}  // namespace engine
