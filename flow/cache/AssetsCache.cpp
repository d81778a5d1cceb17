/*
 * Loads addressable assets once per typed key, tracking started loads in one map and finished
 * results in another. LoadKey looks in the result map first, then among the started loads, and
 * otherwise starts a request whose completion callback stores the result before telling the
 * requester. A failed load is stored as an empty entry, so its key counts as cached and is not
 * requested again. Scene-object templates are fetched as layouts and kept as inactive objects,
 * which InstantiateTemplate copies.
 */
#include "flow/cache/AssetsCache.h"

#include <exception>
#include <utility>

#include "engine/assets/AssetStore.h"
#include "engine/assets/Assets.h"
#include "engine/assets/Layout.h"
#include "engine/core/Log.h"
#include "engine/core/Ptr.h"
#include "masterdata/id/CachedAssets.h"

namespace {

// A cached key: an asset, or the template object built from a layout.
struct Entry {
  std::shared_ptr<engine::Object> asset;
  engine::Ptr<engine::GameObject> templateObject;
};

// A started load: the store's request and the type it was asked for.
struct Pending {
  std::shared_ptr<engine::AssetOperation> op;
  // Compared by address in LoadKey, because the key carries just the type's name, which two types
  // could share.
  const engine::TypeInfo* type = nullptr;
};

std::map<std::string, Entry>& Cache() {
  static std::map<std::string, Entry> cache;
  return cache;
}

// Entries stay after completion: they keep the request alive for the weak pointer in its callback
// and give later callers a handle.
std::map<std::string, Pending>& Handles() {
  static std::map<std::string, Pending> handles;
  return handles;
}

bool IsTemplateType(const engine::TypeInfo& type) { return &type == &engine::GameObject::StaticType(); }

// Templates live under one inactive object kept for the run, so they never wake.
engine::GameObject* TemplateHolder() {
  static engine::Ptr<engine::GameObject> holder;
  if (!holder) {
    engine::GameObject* go = engine::GameObject::Create("AssetsCache Templates");
    go->SetActive(false);
    engine::DontDestroyOnLoad(go);
    holder = go;
  }
  return holder.Get();
}

Entry MakeEntry(const engine::AssetOperation& op, const engine::TypeInfo& type) {
  Entry entry;
  if (op.Status() != engine::AssetStatus::Succeeded || op.Results().empty()) return entry;
  if (!IsTemplateType(type)) {
    entry.asset = op.Results().front();
    return entry;
  }
  auto layout = std::dynamic_pointer_cast<engine::Layout>(op.Results().front());
  if (layout) entry.templateObject = layout->Instantiate(TemplateHolder()->transform());
  return entry;
}

// Must build the same text as AssetsCache::GetKey, or typed lookups miss: address "ui/ok" with a
// type named "Sprite" gives "ui/ok<Sprite>".
std::string KeyOf(const std::string& address, const engine::TypeInfo& type) {
  return address + "<" + type.Name() + ">";
}

std::shared_ptr<engine::AssetOperation> StartLoad(const std::string& address, const std::string& key,
                                                  const engine::TypeInfo& type, AssetsCache::Arrival act) {
  // Templates are requested as layouts, while the key and the Pending record keep the type the
  // caller named.
  const engine::TypeInfo& storeType = IsTemplateType(type) ? engine::Layout::StaticType() : type;
  engine::AssetStore* store = engine::AssetStore::Current();
  std::shared_ptr<engine::AssetOperation> op =
      store ? store->LoadAsync(address, storeType) : engine::asset_detail::NoStore(address, storeType);
  // Recorded before the callback is added: a finished request calls back at once, and act may ask
  // for the same key again.
  Handles()[key] = Pending{op, &type};
  // The first request fills the cache before any later requester reads it.
  op->AddCompleted([weak = std::weak_ptr<engine::AssetOperation>(op), address, key, &type, act = std::move(act)] {
    // The callback belongs to the request, so a strong pointer captured here would make the two
    // keep each other alive.
    auto done = weak.lock();
    if (!done) return;
    if (done->Status() != engine::AssetStatus::Succeeded)
      engine::Log::Info("Invalid AAS Address : " + address + "\nin AssetsCache Key : " + key);
    if (!AssetsCache::IsCached(key)) Cache()[key] = MakeEntry(*done, type);
    if (act) act(AssetsCache::Find(key));
  });
  return op;
}

}  // namespace

void AssetsCache::Initialize() {
  Cache().clear();
  Handles().clear();
}

bool AssetsCache::IsCached(const std::string& key) { return Cache().count(key) != 0; }

std::shared_ptr<engine::Object> AssetsCache::Find(const std::string& key) {
  auto it = Cache().find(key);
  if (it == Cache().end()) return nullptr;
  if (it->second.templateObject.IsStored()) {
    engine::GameObject* go = it->second.templateObject.Get();
    // The empty owner yields a shared_ptr that points at the object without owning it, so dropping
    // the last copy never deletes it.
    return go ? std::shared_ptr<engine::Object>(std::shared_ptr<void>(), go) : nullptr;
  }
  return it->second.asset;
}

std::shared_ptr<engine::AssetOperation> AssetsCache::LoadKey(const std::string& address, const engine::TypeInfo& type,
                                                             Arrival act) {
  std::string key;
  std::shared_ptr<engine::AssetOperation> handle;
  bool cached = false;
  bool refused = false;
  try {
    key = KeyOf(address, type);
    if (IsCached(key)) {
      cached = true;
      auto it = Handles().find(key);
      if (it != Handles().end()) handle = it->second.op;
    } else if (auto it = Handles().find(key); it == Handles().end()) {
      // act is copied, not moved, so it can still be called with nullptr below if StartLoad
      // throws.
      handle = StartLoad(address, key, type, act);
    } else if (it->second.type == &type) {
      handle = it->second.op;
      if (act) handle->AddCompleted([key, act] { act(Find(key)); });
    } else {
      engine::Log::Info("Already loading handle can't cast " + key);
      refused = true;
    }
  } catch (const std::exception& e) {
    engine::Log::Error(address + "\n" + e.what());
    refused = true;
  }
  // Called outside the try block, so an exception from act here is not mistaken for a refused load
  // and answered with a second call.
  if (cached && act) act(Find(key));
  // A refused load still arrives, empty, so that no waiter is left hanging.
  if (refused) {
    if (act) act(nullptr);
    return nullptr;
  }
  return handle;
}

// Counts arrivals, not successes: with three addresses, one cached, one failing and one slow, the
// count reaches 2 early and the wait ends at 3. A repeated address counts once per occurrence, and
// an empty list runs compAct without yielding. The counter is shared because callbacks may outlive
// the routine.
engine::Routine AssetsCache::LoadWaitKeys(std::vector<std::string> addresses, const engine::TypeInfo& type,
                                          std::function<void()> compAct, Arrival partAct) {
  auto arrived = std::make_shared<std::size_t>(0);
  for (const std::string& address : addresses)
    LoadKey(address, type, [arrived, partAct](const std::shared_ptr<engine::Object>& asset) {
      ++*arrived;
      if (partAct) partAct(asset);
    });
  while (*arrived < addresses.size()) co_yield nullptr;
  if (compAct) compAct();
}

engine::GameObject* AssetsCache::InstantiateTemplate(const std::string& address, engine::Transform* parent) {
  auto it = Cache().find(KeyOf(address, engine::GameObject::StaticType()));
  if (it == Cache().end()) return nullptr;
  engine::GameObject* original = it->second.templateObject.Get();
  if (!original) return nullptr;
  return engine::Instantiate(*original, parent, false);
}

void AssetsCache::InstallLookup() {
  ID::CachedAssets::SetLookup([](std::string_view address, const engine::TypeInfo& type) {
    return Find(KeyOf(std::string(address), type));
  });
  ID::CachedAssets::SetLoader([](std::string_view address, const engine::TypeInfo& type) {
    return LoadWaitKeys({std::string(address)}, type, {}, {});
  });
}
