/*
 * Finds a play's assets in the asset cache when they are asked for. Each accessor builds an
 * address from the loader's current song, difficulty or skin, so the resource stores no sprites or
 * templates, and its answers change when the loader gets new ids. Without a loader these accessors
 * return null.
 */
#include "play/loader/PlayResource.h"

#include "engine/assets/TextAsset.h"
#include "engine/core/GameObject.h"
#include "engine/render/Texture.h"
#include "masterdata/id/CachedAssets.h"
#include "play/loader/PlayLoader.h"

namespace {

std::shared_ptr<engine::Sprite> SpriteAt(const std::string& address) {
  return ID::CachedAssets::Get<engine::Sprite>(address);
}
// The result is a bare pointer that owns nothing, so it lasts only while something else holds the
// template.
engine::GameObject* TemplateAt(const std::string& address) {
  return ID::CachedAssets::Get<engine::GameObject>(address).get();
}

}  // namespace

// The pointer is borrowed: the loader's next Ready replaces the resource, so do not keep it across
// plays.
PlayResource* PlayResource::Ins() { return PlayLoader::Ins()->Resource.get(); }

// This is the same address that Ready registered, so the lookup matches what was loaded.
std::shared_ptr<engine::TextAsset> PlayResource::ScoreText() const {
  if (!Loader) return nullptr;
  return ID::CachedAssets::Get<engine::TextAsset>(Loader->SongID.GetScoreAddress(Loader->DifficultID));
}

std::shared_ptr<engine::Sprite> PlayResource::Jacket() const {
  return Loader ? SpriteAt(Loader->SongID.GetJacketAddress(Loader->DifficultID)) : nullptr;
}

engine::GameObject* PlayResource::MeasureLine() const {
  return Loader ? TemplateAt(Loader->Skin.MeasureLineID.Address()) : nullptr;
}
engine::GameObject* PlayResource::TapNote() const {
  return Loader ? TemplateAt(Loader->Skin.TapNoteID.Address()) : nullptr;
}
engine::GameObject* PlayResource::FlickNote() const {
  return Loader ? TemplateAt(Loader->Skin.FlickNoteID.Address()) : nullptr;
}
engine::GameObject* PlayResource::SlideNote() const {
  return Loader ? TemplateAt(Loader->Skin.SlideNoteID.Address()) : nullptr;
}
engine::GameObject* PlayResource::SlideNoteVertex() const {
  // The vertex template and its two sprites belong to the slide skin and have no id of their own.
  return Loader ? TemplateAt(Loader->Skin.SlideNoteID.VertexAddress()) : nullptr;
}
std::shared_ptr<engine::Sprite> PlayResource::SlideVertexSprite() const {
  return Loader ? SpriteAt(Loader->Skin.SlideNoteID.VertexSpriteAddress()) : nullptr;
}
std::shared_ptr<engine::Sprite> PlayResource::SlideVertexNoFxSprite() const {
  return Loader ? SpriteAt(Loader->Skin.SlideNoteID.VertexNoFxSpriteAddress()) : nullptr;
}
std::shared_ptr<engine::Sprite> PlayResource::TapSprite() const {
  return Loader ? SpriteAt(Loader->Skin.TapNoteID.SpriteAddress()) : nullptr;
}
std::shared_ptr<engine::Sprite> PlayResource::ExTapSprite() const {
  return Loader ? SpriteAt(Loader->Skin.TapNoteID.ExSpriteAddress()) : nullptr;
}
std::shared_ptr<engine::Sprite> PlayResource::FlowTapSprite() const {
  return Loader ? SpriteAt(Loader->Skin.TapNoteID.FlowSpriteAddress()) : nullptr;
}
