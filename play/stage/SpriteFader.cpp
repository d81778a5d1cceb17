/*
 * Holds a list of pictures and feeds the sprite material with scroll and fade values. Initialize
 * fills the list and shows the first picture; SetTransition records which two sprites to blend,
 * when it started and how long it lasts. Update computes the shader values from the given second
 * and those stored fields, so it can be called with any second, also an earlier one.
 */
#include "play/stage/SpriteFader.h"

#include "engine/core/TypeInfo.h"
#include <algorithm>

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "engine/ui/Retarget.h"
#include "masterdata/id/IDExtensions.h"

TW_DEFINE_TYPE(SpriteFader, "SpriteFader") {
  TW_FIELD(Scroll);
  TW_FIELD(SubTextureOffset);
  TW_FIELD(TransitionCurve);
  TW_FIELD(Renderer);
  TW_FIELD(EnableFader);
  TW_FIELD(TransitionTime);
  TW_FIELD(TransitionStartSecond);
  TW_FIELD(BeforePictureIndex);
  TW_FIELD(Pictures);
}

namespace {
std::string SpriteName(const std::shared_ptr<engine::Sprite>& sprite) { return sprite ? sprite->Name() : "null"; }
}  // namespace

engine::Material* SpriteFader::Material() const {
  engine::SpriteRenderer* renderer = Renderer.Get();
  return renderer ? renderer->GetMaterial() : nullptr;
}

void SpriteFader::Initialize(const std::vector<ID::BackGround2dID>& ids) {
  Pictures.clear();
  // A missing picture is stored as null too, so that Pictures[i] still belongs to ids[i].
  for (const ID::BackGround2dID& id : ids) Pictures.push_back(ID::IDExtensions::GetAsset<engine::Sprite>(id));
  // With an empty list this is ignored: the renderer keeps its sprite and BeforePictureIndex its
  // value.
  SetTexture(0);
}

void SpriteFader::SetTexture(int index) {
  if (!InRange(index)) return;
  const std::shared_ptr<engine::Sprite>& picture = Pictures[static_cast<size_t>(index)];
  if (Renderer) Renderer->sprite = picture;
  if (engine::Material* material = Material()) material->SetTexture("_SubTex", picture ? picture->texture : nullptr);
  BeforePictureIndex = index;
}

void SpriteFader::SetTransition(int nextIndex, float second, float time) {
  if (!InRange(nextIndex)) return;
  // Only nextIndex is checked here; BeforePictureIndex must already be in range, which holds while
  // it is set from checked indices.
  SetTransition(Pictures[static_cast<size_t>(BeforePictureIndex)], Pictures[static_cast<size_t>(nextIndex)], second,
                time);
  // Stored after the call above, which still needs the old index for the outgoing picture.
  BeforePictureIndex = nextIndex;
  engine::Log::Info(fmt::format("{0}, {1}, {2}", nextIndex, second, time));
}

void SpriteFader::SetTransition(std::shared_ptr<engine::Sprite> mainTex, std::shared_ptr<engine::Sprite> subTex,
                                float second, float time) {
  if (Renderer) Renderer->sprite = mainTex;
  if (engine::Material* material = Material()) material->SetTexture("_SubTex", subTex ? subTex->texture : nullptr);
  TransitionTime = time;
  TransitionStartSecond = second;
  engine::Log::Info(fmt::format("{0}, {1}, {2}, {3}", SpriteName(mainTex), SpriteName(subTex), second, time));
  Update(second);
}

float SpriteFader::Progress(float second) const {
  // Also avoids a division by zero; the negated test catches NaN as well as zero and negative
  // times.
  if (!(TransitionTime > 0.0f)) return 1.0f;
  // With a start of 10 and a time of 2, second 9 gives 0, 11 gives 0.5 and 13 gives 1.
  return std::clamp((second - TransitionStartSecond) / TransitionTime, 0.0f, 1.0f);
}

void SpriteFader::Update(float second) {
  engine::Material* material = Material();
  if (!material) return;
  material->SetVector("_Offset", {Scroll.x * second, Scroll.y * second, 0.0f, 0.0f});
  material->SetVector("_SubTextureOffset", {SubTextureOffset.x, SubTextureOffset.y, 0.0f, 0.0f});
  if (EnableFader) material->SetFloat("_Fader", TransitionCurve.Evaluate(Progress(second)));
}

void SpriteFader::Retarget(const engine::CloneMap& map) { engine::Retarget(Renderer, map); }
