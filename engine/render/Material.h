#pragma once
// How a renderer draws: a tint, a main texture, a blend mode, a render queue
// and named parameters (floats, colours, vectors, textures) that drawing code
// and effects read by name. "_Color" and "_MainTex" name the first two; the
// main texture's offset scrolls it.
#include <map>
#include <memory>
#include <string>

#include "engine/core/Asset.h"
#include "engine/core/Math.h"
#include "engine/render/DrawList.h"

namespace engine {

class Texture;

class Material : public Asset {
  TW_TYPE(Material, Asset)
 public:
  Material() = default;
  Material(const Material& other) = default;

  std::string shader = "Sprites/Default";
  Color color = Color::White();
  std::shared_ptr<Texture> mainTexture;
  // Shifts the main texture, in texture coordinates: what draws with the
  // material reads the texture this far along (a repeating one wraps round).
  Vector2 mainTextureOffset{0, 0};
  BlendMode blendMode = BlendMode::Alpha;
  // Transparent geometry draws at 3000; lower queues draw first.
  int renderQueue = 3000;
  // The stencil use of what draws with it (UI masks set it on their variants).
  StencilState stencil;

  void SetFloat(const std::string& name, float v) { floats_[name] = v; }
  float GetFloat(const std::string& name) const;
  void SetInt(const std::string& name, int v) { SetFloat(name, static_cast<float>(v)); }
  int GetInt(const std::string& name) const { return static_cast<int>(GetFloat(name)); }
  void SetColor(const std::string& name, Color c);
  Color GetColor(const std::string& name) const;
  void SetVector(const std::string& name, Vector4 v) { vectors_[name] = v; }
  Vector4 GetVector(const std::string& name) const;
  void SetTexture(const std::string& name, std::shared_ptr<Texture> t);
  std::shared_ptr<Texture> GetTexture(const std::string& name) const;
  bool HasProperty(const std::string& name) const;

 private:
  std::map<std::string, float> floats_;
  std::map<std::string, Color> colors_;
  std::map<std::string, Vector4> vectors_;
  std::map<std::string, std::shared_ptr<Texture>> textures_;
};

}  // namespace engine
