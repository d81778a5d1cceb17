/*
 * Loads what a scene needs in three routines, run in the order DoLoadAAS, DoLoadResources,
 * DoAfterTask, with State telling a poller how far they are. Ready empties the lists and counters
 * and has to come before them, as the routines do not reset the counters. While the first routine
 * runs, atlas requests from the asset store are answered from SpriteAtlases.
 */
#include "flow/loading/ResourceLoaderImpl.h"

#include "engine/assets/AssetStore.h"
#include "engine/assets/Assets.h"
#include "engine/assets/Resources.h"
#include "engine/assets/SpriteAtlas.h"
#include "engine/core/Log.h"
#include "flow/cache/AssetsCache.h"

namespace {

using AtlasCallback = std::function<void(std::shared_ptr<engine::SpriteAtlas>)>;
using AtlasHandler = engine::Delegate<void(std::string, AtlasCallback)>;

// Loads the atlases one after another and hands each that loaded to the callback.
void LoadAtlases(std::shared_ptr<std::vector<std::string>> addresses, std::size_t index, AtlasCallback callback) {
  // Ends the chain. A completion starts index + 1 even after a failed atlas, so one failure does
  // not stop the rest.
  if (index >= addresses->size()) return;
  auto handle = engine::Assets::LoadAsync<engine::SpriteAtlas>((*addresses)[index]);
  handle.OnCompleted([addresses, index, callback](const engine::AssetHandle<engine::SpriteAtlas>& h) {
    if (h.Status() == engine::AssetStatus::Succeeded && callback) callback(h.Result());
    LoadAtlases(addresses, index + 1, callback);
  });
}

}  // namespace

ResourceLoaderImpl::~ResourceLoaderImpl() = default;

void ResourceLoaderImpl::Ready() {
  // State is not touched, so a reused loader still reads Done until DoLoadAAS starts.
  Pathes.clear();
  AssetLoaders.clear();
  ResourcesDictionary.clear();
  LoadedAddressCount = 0;
  LoadedResourcesCount = 0;
}

float ResourceLoaderImpl::AddressProgress() const {
  if (AssetLoaders.empty()) return 0;
  return AssetsCache::GetToalProgress(AssetLoaders);
}

float ResourceLoaderImpl::ResourcesProgress() const {
  if (Pathes.empty()) return 0;
  return static_cast<float>(LoadedResourcesCount) / static_cast<float>(Pathes.size());
}

void ResourceLoaderImpl::SubscribeAtlasRequests(bool on) {
  AtlasHandler handler(this, &ResourceLoaderImpl::AtlasRequested);
  if (on) {
    atlasStore_ = engine::AssetStore::Current();
    if (atlasStore_) atlasStore_->AtlasRequested += handler;
  } else {
    // Unsubscribes only while the store subscribed to is still the current one; otherwise the old
    // pointer is compared but not used.
    if (atlasStore_ && atlasStore_ == engine::AssetStore::Current()) atlasStore_->AtlasRequested -= handler;
    atlasStore_ = nullptr;
  }
}

engine::Routine ResourceLoaderImpl::DoLoadAAS() {
  State = eState::LoadAAS;
  SubscribeAtlasRequests(true);
  for (auto& loader : AssetLoaders) loader->Load();
  // An empty list counts as complete.
  while (AssetsCache::GetToalProgress(AssetLoaders) < 1.0f) {
    for (auto& loader : AssetLoaders) loader->UpdateState();
    co_yield nullptr;
  }
  State = eState::DoneAAS;
  SubscribeAtlasRequests(false);
}

engine::Routine ResourceLoaderImpl::DoLoadResources() {
  State = eState::LoadResources;
  // Completions of an earlier run see a different number and return, so they cannot raise this
  // run's count.
  const int run = ++resourcesRun_;
  const std::vector<std::string> pathes = Pathes;
  for (const std::string& path : pathes) {
    auto handle = engine::Resources::LoadAsync<engine::Asset>(path);
    handle.OnCompleted([this, run, path](const engine::AssetHandle<engine::Asset>& h) {
      if (run != resourcesRun_) return;
      // A path listed twice keeps its first result but still counts twice, matching pathes.size()
      // so the wait can end.
      if (!ResourcesDictionary.count(path)) ResourcesDictionary.emplace(path, h.Result());
      ++LoadedResourcesCount;
    });
  }
  while (LoadedResourcesCount < static_cast<int>(pathes.size())) co_yield nullptr;
  State = eState::DoneResources;
}

engine::Routine ResourceLoaderImpl::OnAfterTask() { co_return; }

engine::Routine ResourceLoaderImpl::DoAfterTask() {
  State = eState::AfterLoadTask;
  co_yield OnAfterTask();
  State = eState::Done;
}

void ResourceLoaderImpl::AtlasRequested(std::string /*tag*/, AtlasCallback callback) {
  // The tag is not looked at: a request loads the whole SpriteAtlases list.
  if (SpriteAtlases.empty()) return;
  try {
    LoadAtlases(std::make_shared<std::vector<std::string>>(SpriteAtlases), 0, std::move(callback));
  } catch (const std::exception& e) {
    engine::Log::Error(e.what());
  }
}
