#pragma once
// A scene's resource loader: just before its scene loads it lists the
// addressable assets, packed resources and sprite atlases the scene needs
// (Ready); the loading manager then runs its three routines in turn and
// polls State. Loaded assets belong to the asset cache.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Asset.h"
#include "engine/core/Enum.h"
#include "engine/core/Routine.h"
#include "flow/cache/AssetLoadAgent.h"
#include "flow/cache/IAssetLoader.h"

namespace engine {
class AssetStore;
class SpriteAtlas;
}  // namespace engine

class ResourceLoaderImpl {
 public:
  TW_NESTED_ENUM(eState, Idle, LoadAAS, DoneAAS, LoadResources, DoneResources, AfterLoadTask, Done)

  ResourceLoaderImpl() = default;
  ResourceLoaderImpl(const ResourceLoaderImpl&) = delete;
  ResourceLoaderImpl& operator=(const ResourceLoaderImpl&) = delete;
  virtual ~ResourceLoaderImpl();

  eState State = eState::Idle;
  int LoadedAddressCount = 0;
  int LoadedResourcesCount = 0;
  std::vector<std::unique_ptr<IAssetLoader>> AssetLoaders;
  std::vector<std::string> SpriteAtlases;
  std::vector<std::string> Pathes;
  std::map<std::string, std::shared_ptr<engine::Asset>> ResourcesDictionary;

  bool IsDoneAAS() const { return State > eState::LoadAAS; }
  bool IsDoneResources() const { return State > eState::LoadResources; }
  bool IsDone() const { return State == eState::Done; }

  // Clears what the previous visit listed; a scene's loader then lists its own.
  virtual void Ready();

  template <class T>
  void AddLoader(std::vector<std::string> addresses) {
    AssetLoaders.push_back(std::make_unique<AssetLoadAgent<T>>(std::move(addresses)));
  }
  template <class T, ID::IResourceID TID>
  void AddLoader(const std::vector<TID>& keys) {
    std::vector<std::string> addresses;
    for (const TID& k : keys) addresses.push_back(k.Address());
    AddLoader<T>(std::move(addresses));
  }

  // The asset cache's progress over the batches; 0 while there is none.
  float AddressProgress() const;
  // Loaded over listed packed resources; 0 when none are listed.
  float ResourcesProgress() const;

  // The resource loaded for Pathes[index] as T; none when it is not loaded,
  // not a T, or the index names no listed path.
  template <class T>
  std::shared_ptr<T> GetRes(int index) const {
    if (index < 0 || index >= static_cast<int>(Pathes.size())) return nullptr;
    auto it = ResourcesDictionary.find(Pathes[static_cast<std::size_t>(index)]);
    return it == ResourcesDictionary.end() ? nullptr : std::dynamic_pointer_cast<T>(it->second);
  }

  virtual engine::Routine DoLoadAAS();
  virtual engine::Routine DoLoadResources();
  // The scene's extra loading once its assets are in; nothing here.
  virtual engine::Routine OnAfterTask();
  virtual engine::Routine DoAfterTask();
  // Answers the runtime's request for a sprite atlas with the listed ones.
  virtual void AtlasRequested(std::string tag, std::function<void(std::shared_ptr<engine::SpriteAtlas>)> callback);

 private:
  void SubscribeAtlasRequests(bool on);
  engine::AssetStore* atlasStore_ = nullptr;
  // Completions of a resources run that an earlier run started are not counted.
  int resourcesRun_ = 0;
};
