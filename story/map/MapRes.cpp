/*
 * Loads a map's assets in stages and serves them by key to the other map code. Load empties the
 * tables, fetches the labelled assets, derives from them which sprites to load and writes the
 * scripts' sprites back into the script objects. Picture sets, voice sheets and further assets
 * follow, and the layout is published last. The lookup functions at the end only read the tables
 * of the scene's MapRes, so they return null for whatever has not been stored.
 */
#include "story/map/MapRes.h"

#include <set>
#include <vector>

#include "catalogue/pictures/PictureInfo.h"
#include "engine/assets/AssetReference.h"
#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/render/Texture.h"
#include "flow/cache/AASUtil.h"
#include "flow/cache/AssetsCache.h"
#include "framework/core/ObjectExtension.h"
#include "masterdata/ids/EventID.h"
#include "masterdata/ids/PersonID.h"
#include "masterdata/ids/PictureID.h"
#include "masterdata/ids/UniquePictureID.h"
#include "story/conversation/ConversationInfo.h"
#include "story/map/MapInfo.h"

namespace MapScene {

TW_DEFINE_TYPE(MapRes, "MapScene.MapRes") {}

namespace {

// Hands the callback a mutable reference, because Load uses it twice: once to collect picture
// addresses and once to write UniqueSprite into the same objects.
template <class F>
void ForEachSpriteInfo(const std::vector<std::shared_ptr<Conversation::ConversationInfo>>& scripts, F&& act) {
  for (const auto& script : scripts)
    for (auto& remark : script->Infos)
      for (auto& sprite : remark.SpriteInfos) act(sprite);
}

}  // namespace

// MapInfo keeps its former value while this runs, since Release does not touch it, and is
// overwritten at the end even with null. MapSequence relies on that null to notice a missing
// layout.
engine::Routine MapRes::Load(ID::MapID map) {
  Release();
  Handle = AASUtil::LoadLabel(map.MapLabel(), nullptr);
  while (!Handle.IsDone()) co_yield nullptr;

  std::shared_ptr<Map::MapInfo> info = ObjectExtension::FindResult<Map::MapInfo>(Handle);
  // The cache is asked by address only when none of the labelled assets is a layout.
  if (!info) info = AssetsCache::Get<Map::MapInfo>(map.Address());

  auto scripts = ObjectExtension::FindResults<Conversation::ConversationInfo>(Handle);
  std::vector<std::shared_ptr<Conversation::ConversationInfo>> loaded(scripts.begin(), scripts.end());
  // A second script with the same source ID replaces the first in this table, yet both stay in
  // loaded and get their sprites.
  for (const auto& script : loaded) ConvInfos[script->SourceID().IntValue()] = script;

  // Icons of the distinct events in step order, then the scripts' unique
  // pictures, one per address, then the background.
  std::vector<std::string> references;
  std::set<std::string> seen;
  auto add = [&](const std::string& guid) {
    if (!guid.empty() && seen.insert(guid).second) references.push_back(guid);
  };
  if (info) {
    // Steps with events 4, 9, 4 ask for two icons; if both events share one address, add keeps
    // only the first and one sprite is requested.
    std::set<int> events;
    for (const auto& step : info->StepInfos)
      if (events.insert(step.EventID.IntValue()).second) add(step.EventID.IconSprite());
  }
  std::set<int> uniques;
  ForEachSpriteInfo(loaded, [&](const Conversation::SpriteInfo& sprite) {
    if (sprite.UniquePictureID.IsValid() && uniques.insert(sprite.UniquePictureID.IntValue()).second)
      add(sprite.UniquePictureID.Sprite().AssetGUID());
  });
  if (info && !info->BackImageSprite.AssetGUID().empty()) references.push_back(info->BackImageSprite.AssetGUID());

  for (const std::string& guid : references) {
    auto handle = engine::Assets::LoadAsync<engine::Sprite>(guid);
    co_yield handle;
    // A failed load leaves no entry, so lookups by that address return null, and the remaining
    // sprites are still loaded.
    if (handle.Status() == engine::AssetStatus::Succeeded) Sprites[guid] = handle.Result();
  }

  ForEachSpriteInfo(loaded, [&](Conversation::SpriteInfo& sprite) {
    // Cleared first so that a script object still holding a sprite from an earlier load does not
    // keep it when the ID is invalid or the picture is missing.
    sprite.UniqueSprite = nullptr;
    if (!sprite.UniquePictureID.IsValid()) return;
    auto it = Sprites.find(sprite.UniquePictureID.Sprite().AssetGUID());
    if (it == Sprites.end()) {
      engine::Log::Error("MapRes: the picture " + sprite.UniquePictureID.EnumName() + " is not among the map's sprites");
      return;
    }
    sprite.UniqueSprite = it->second;
  });

  std::vector<int> pictures;
  std::vector<int> persons;
  std::set<int> seenPictures, seenPersons;
  std::vector<std::string> additional;
  std::set<std::string> seenAdditional;
  for (const auto& script : loaded) {
    for (const auto& remark : script->Infos) {
      for (const auto& sprite : remark.SpriteInfos)
        if (sprite.PictureID.IsValid() && seenPictures.insert(sprite.PictureID.IntValue()).second)
          pictures.push_back(sprite.PictureID.IntValue());
      for (const auto& sound : remark.SoundInfos)
        if (seenPersons.insert(sound.CueInfo.Person.IntValue()).second) persons.push_back(sound.CueInfo.Person.IntValue());
    }
    for (const std::string& address : script->AdditionalAssets)
      if (seenAdditional.insert(address).second) additional.push_back(address);
  }
  for (int picture : pictures)
    if (std::shared_ptr<ID::PictureInfo> set = ID::PictureID(picture).PictureInfo()) co_yield set->LoadSprites();
  for (int person : persons) {
    const ID::PersonID id(person);
    if (id.IsValid() && person != 0) co_yield id.LoadConvVoiceCueSheet();
  }
  // The illustrations are shown as textures.
  for (const std::string& address : additional) {
    const std::vector<std::string> one{address};
    co_yield AssetsCache::LoadWait<engine::Texture>(one);
  }

  MapInfo = info;
}

engine::Routine MapRes::Reload(std::shared_ptr<Map::MapInfo> info) {
  MapInfo = std::move(info);
  co_return;
}

void MapRes::Release() {
  ConvInfos.clear();
  Sprites.clear();
  // Before the first Load the handle is still empty, and the validity test skips the release.
  if (Handle.IsValid() && Handle.IsDone()) Handle.Release();
  Handle = {};
}

std::shared_ptr<engine::Sprite> MapResExtensions::GetSprite(const std::string& guid) {
  MapRes* res = MapRes::Ins();
  if (!res || guid.empty()) return nullptr;
  auto it = res->Sprites.find(guid);
  return it == res->Sprites.end() ? nullptr : it->second;
}

std::shared_ptr<engine::Sprite> MapResExtensions::GetSprite(const engine::AssetReference& reference) {
  return GetSprite(reference.AssetGUID());
}

std::shared_ptr<Conversation::ConversationInfo> MapResExtensions::GetInfo(ID::ConversationID id) {
  MapRes* res = MapRes::Ins();
  if (!res) return nullptr;
  auto it = res->ConvInfos.find(id.IntValue());
  return it == res->ConvInfos.end() ? nullptr : it->second;
}

}  // namespace MapScene
