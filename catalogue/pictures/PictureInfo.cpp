/*
 * Loads the sprites of a layered picture into a cache and answers lookups from it. LoadSprites
 * empties the cache, collects the references through SpriteDependencies, starts the loads together
 * and waits until they are done; completions file each sprite under its runtime key. BaseSprite
 * then finds its sprite by the same key. The cache and the loaded flag live in a shared state that
 * the routine and its callbacks hold too.
 */
#include "catalogue/pictures/PictureInfo.h"

#include <algorithm>
#include <exception>

#include "engine/assets/Assets.h"
#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/render/Texture.h"
#include "framework/core/ObjectExtension.h"
#include "framework/core/PrimitiveTypeExtensions.h"

namespace ID {
namespace {

// Keeps the reference beside its handle, since the completion needs the runtime key to file the
// sprite.
struct PendingLoad {
  engine::AssetReferenceSprite reference;
  engine::AssetHandle<engine::Sprite> handle;
};

}  // namespace

TW_DEFINE_TYPE(PictureInfo, "ID.PictureInfo") {
  TW_FIELD(ClipInfos);
  TW_FIELD(BaseInfo);
  TW_FIELD(VariationInfos);
}

PictureInfo::PictureInfo() : state_(std::make_shared<LoadState>()) {}

// The clone gets a new state instead of sharing other's, so neither one's loads or releases touch
// the other's cache.
PictureInfo::PictureInfo(const PictureInfo& other)
    : ValsetIDSOAutoLoad<PictureID>(other),
      ClipInfos(other.ClipInfos),
      BaseInfo(other.BaseInfo),
      VariationInfos(other.VariationInfos),
      state_(std::make_shared<LoadState>()) {}

PictureID PictureInfo::SourceID() const { return PictureID::Parse(_enumName); }

std::shared_ptr<engine::Sprite> PictureInfo::BaseSprite() const {
  auto it = state_->caches.find(BaseInfo.SpriteKey());
  return it == state_->caches.end() ? nullptr : it->second;
}

std::vector<engine::AssetReferenceSprite> PictureInfo::SpriteDependencies() const {
  std::vector<engine::AssetReferenceSprite> parts;
  for (const Picture::PartInfos& variation : VariationInfos)
    for (const Picture::PartInfo& part : variation.Infos)
      if (ObjectExtension::IsNotEmpty(part.SpriteKey())) parts.push_back(part.SpriteReference);
  std::vector<engine::AssetReferenceSprite> out;
  for (const auto& reference : parts)
    if (std::find(out.begin(), out.end(), reference) == out.end()) out.push_back(reference);
  // Added without the checks above, so it may repeat a part's reference: parts A, B, A with base B
  // give A, B, B.
  out.push_back(BaseInfo.SpriteReference);
  return out;
}

engine::Routine PictureInfo::LoadSprites(std::function<void()> onEnd) {
  // The routine keeps what it needs by value: the cache state and the list.
  std::shared_ptr<LoadState> state = state_;
  // Reset during the call itself, before the routine is made, so the old sprites are gone from the
  // cache as soon as LoadSprites returns.
  state->isLoaded = false;
  state->caches.clear();
  std::vector<engine::AssetReferenceSprite> dependencies = SpriteDependencies();
  return engine::Routine::From([state, dependencies = std::move(dependencies),
                                onEnd = std::move(onEnd)]() -> engine::Routine {
    std::vector<PendingLoad> loads;
    try {
      for (const auto& reference : dependencies) loads.push_back({reference, reference.LoadAssetAsync()});
    } catch (const std::exception& e) {
      engine::Log::Error(e.what());
      // One load that fails to start drops the whole batch. The wait below then ends at once, and
      // onEnd is still called.
      loads.clear();
    }
    for (const PendingLoad& load : loads) {
      load.handle.OnCompleted([state, key = load.reference.RuntimeKey()](const auto& handle) {
        if (handle.Status() != engine::AssetStatus::Succeeded) {
          engine::Log::Info("Invalid AAS Key " + key);
          return;
        }
        // emplace keeps the entry already there, so a base reference that repeats a part's does no
        // harm.
        if (auto sprite = handle.Result()) state->caches.emplace(key, std::move(sprite));
      });
    }
    while (!std::all_of(loads.begin(), loads.end(), [](const PendingLoad& l) { return l.handle.IsDone(); }))
      co_yield nullptr;
    // Means that the loads have finished, not that each one succeeded; a failed sprite is just
    // absent from the cache.
    state->isLoaded = true;
    if (onEnd) onEnd();
  });
}

void PictureInfo::LoadSpritesAsync(engine::Behaviour& behaviour, std::function<void()> onEnd) {
  behaviour.StartCoroutine(LoadSprites(std::move(onEnd)));
}

void PictureInfo::ReleaseSprites() {
  state_->isLoaded = false;
  state_->caches.clear();
}

const Picture::PartInfos* PictureInfo::GetVariationInfo(const AnyID& varID) const {
  const int index = varID.IntValue();
  return PrimitiveTypeExtensions::IsRange(VariationInfos, index) ? &VariationInfos[static_cast<std::size_t>(index)]
                                                                  : nullptr;
}

void PictureInfo::Copy(const PictureInfo& orig) {
  ClipInfos.Copy(orig.ClipInfos);
  BaseInfo.Copy(orig.BaseInfo);
  std::vector<Picture::PartInfos> variations(orig.VariationInfos.size());
  for (std::size_t i = 0; i < orig.VariationInfos.size(); ++i) variations[i].Copy(orig.VariationInfos[i]);
  VariationInfos = std::move(variations);
  // Emptied first because emplace would not replace a sprite held under the same key.
  state_->caches.clear();
  for (const auto& [key, sprite] : orig.state_->caches) state_->caches.emplace(key, sprite);
}

}  // namespace ID
