/*
 * Sets up the picture background's shader and fits the picture to the lane camera. The preference
 * read in Awake chooses the shader, and ShaderID in turn decides which fader, and so which
 * renderer, the other methods work on. Awake therefore has to settle the shader before Start
 * resizes the renderer. The layout routine is static so that other backgrounds can use it with
 * their own renderers.
 */
#include "play/stage/BackGroundObject.h"

#include "engine/core/TypeInfo.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "engine/storage/Preferences.h"
#include "framework/core/ColorUtil.h"
#include "framework/core/TransformExtensions.h"
#include "masterdata/id/IDExtensions.h"
#include "masterdata/settings/LaneSO.h"

TW_DEFINE_TYPE(BackGroundObject, "BackGroundObject") {
  TW_FIELD(MaterialFader);
  TW_FIELD(LegacyFader);
  TW_FIELD(ShaderID);
  TW_FIELD(Shaders);
  TW_FIELD(AdjustAmount);
}

BackGroundObject::eShader BackGroundObject::ShaderFromValue(int value, int shaderCount) {
  // Both limits matter: with three shaders in the list, value 3 is a valid eShader but has no
  // entry, so it falls back to AlphaFader.
  if (value >= 0 && value <= static_cast<int>(eShader::DisolveFader) && value < shaderCount)
    return static_cast<eShader>(value);
  engine::Log::Warning("BackGroundShader " + std::to_string(value) + " names no shader; the default is used");
  return eShader::AlphaFader;
}

void BackGroundObject::Awake() {
  engine::Behaviour::Awake();
  SetShader(ShaderFromValue(engine::Preferences::GetInt(ShaderPreferenceKey, 1), static_cast<int>(Shaders.size())));
}

void BackGroundObject::Start() {
  engine::Behaviour::Start();
  // Twice its size, so the scrolling picture covers its area.
  if (engine::SpriteRenderer* renderer = Renderer()) {
    engine::Vector3 size = renderer->GetBounds().size;
    renderer->size = {size.x * 2.0f, size.y * 2.0f};
  }
}

void BackGroundObject::OnCloned(const engine::CloneMap& map) {
  engine::Behaviour::OnCloned(map);
  MaterialFader.Retarget(map);
  LegacyFader.Retarget(map);
}

void BackGroundObject::SetShader(eShader shader) {
  // Stored before Renderer() is called below, because that call picks the fader by ShaderID.
  ShaderID = shader;
  if (engine::SpriteRenderer* sub = LegacyFader.SubRenderer.Get()) sub->gameObject()->SetActive(shader == eShader::Default);
  const size_t index = static_cast<size_t>(shader);
  engine::SpriteRenderer* renderer = Renderer();
  if (!renderer) return;
  // An index past the end of the list leaves the material's present shader in place.
  if (index < Shaders.size()) renderer->GetMaterial()->shader = Shaders[index];
  if (shader != eShader::Default) {
    ColorUtil::SetAlpha(renderer, 1.0f);
  } else if (engine::SpriteRenderer* sub = LegacyFader.SubRenderer.Get(); sub && !Shaders.empty()) {
    // Both legacy renderers take part in the cross-fade, so the sub renderer gets the same first
    // shader.
    sub->GetMaterial()->shader = Shaders[0];
  }
}

void BackGroundObject::SetTexture(ID::BackGround2dID id) {
  // The switch comes first so that Renderer() below returns the legacy fader's renderer.
  SetShader(eShader::Default);
  std::shared_ptr<engine::Sprite> picture = ID::IDExtensions::GetAsset<engine::Sprite>(id);
  if (engine::SpriteRenderer* renderer = Renderer()) renderer->sprite = picture;
  if (engine::SpriteRenderer* sub = LegacyFader.SubRenderer.Get()) sub->sprite = picture;
}

void BackGroundObject::UpdateLayout() { UpateLayoutImpl(Renderer(), AdjustAmount); }

void BackGroundObject::UpateLayoutImpl(engine::SpriteRenderer* renderer, float adjust) {
  const SO::LaneSO& lanes = *SO::LaneSO::Ins();
  engine::Camera* camera = lanes.LaneCamera.Get();
  if (!camera || !renderer) return;
  engine::Transform& node = *renderer->transform();
  const float d = node.Position().z - camera->transform()->Position().z;
  const engine::Vector2 plane = TransformExtensions::GetCllippingPlane(camera, d);
  if (renderer->sprite) {
    const engine::Vector3 size = renderer->sprite->BoundsSize();
    // A wide sprite is fitted by height, a tall or square one by width, with a tenth to spare. A
    // wide sprite 5 high before a view 10 high gets 10 / 5 * 1.1 = 2.2.
    const float s = (size.x > size.y ? plane.y / size.y : plane.x / size.x) * 1.1f;
    node.SetLocalScale({s, s, 1.0f});
  }
  const float v = lanes.GetVanishPointVertical(true);
  // The z of the ground crossing is used as a height.
  const float z0 = lanes.GetDownCrossZ(false).z;
  // The further v is below 1, the more of adjust is applied: with v = 0.6 and adjust = -25 the
  // picture sits 10 below z0.
  TransformExtensions::SetPositionY(&node, (1.0f - v) * adjust + z0);
}
