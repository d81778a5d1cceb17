#pragma once
// BackGroundObject: the picture background. It scrolls slowly and changes
// picture with a transition, through a blending shader (SpriteFader) or, with
// the Default shader, by cross-fading two renderers (LegacySpriteFader). It
// is laid out to the lane camera so it fills the view behind the lanes.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Enum.h"
#include "engine/render/SpriteRenderer.h"
#include "masterdata/ids/BackGround2dID.h"
#include "play/stage/LegacySpriteFader.h"
#include "play/stage/SpriteFader.h"

class BackGroundObject : public engine::Behaviour {
  TW_TYPE(BackGroundObject, engine::Behaviour)
 public:
  TW_NESTED_ENUM(eShader, Default = 0, AlphaFader = 1, ScrollFader = 2, DisolveFader = 3)
  // The preference that picks the shader when the background wakes.
  static constexpr const char* ShaderPreferenceKey = "BackGroundShader";

  BackGroundObject() = default;
  BackGroundObject(const BackGroundObject&) = default;

  SpriteFader MaterialFader;
  LegacySpriteFader LegacyFader;
  eShader ShaderID = eShader::AlphaFader;
  // Shader names, by eShader value.
  std::vector<std::string> Shaders;
  float AdjustAmount = -25.0f;

  SpriteFader& Fader() { return ShaderID == eShader::Default ? LegacyFader : MaterialFader; }
  engine::SpriteRenderer* Renderer() { return Fader().Renderer.Get(); }

  // A shader value from outside (the preference): out of range, or without a
  // shader in the list, it is the default.
  static eShader ShaderFromValue(int value, int shaderCount);

  void SetShader(eShader shader);
  // One picture on both legacy renderers (switches to the Default shader).
  void SetTexture(ID::BackGround2dID id);
  void OnLoad() { UpdateLayout(); }
  void UpdateLayout();

  // Scales the renderer's sprite to fill the lane camera's view at its depth
  // and lifts it to the vanishing point; nothing without a lane camera.
  static void UpateLayoutImpl(engine::SpriteRenderer* renderer, float adjust);

 protected:
  void Awake() override;
  void Start() override;
  void OnCloned(const engine::CloneMap& map) override;
};
