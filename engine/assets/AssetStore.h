#pragma once
// The addressable asset store of one runtime: reads a content folder's
// catalog, loads assets by address or label and packed resources by path,
// and builds scenes from their files.
//
// Requests finish on the main thread at the start of a later frame (the
// store's input-poll hook), in request order; a request never finishes in the
// frame that made it. A wrong address, a wrong type or a file that fails to
// parse finishes the request Failed with a logged error; callbacks still run.
// Game code uses the typed facades Assets, Resources and LoadSceneAsync.
#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <set>
#include <string>
#include <vector>

#include "engine/assets/AssetKind.h"
#include "engine/assets/AssetOperation.h"
#include "engine/assets/Catalog.h"
#include "engine/core/Delegate.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"

namespace engine {

class SceneLoadOperation;
class Scene;
class SpriteAtlas;

class AssetStore : public RuntimeService {
 public:
  explicit AssetStore(Runtime& runtime);
  ~AssetStore() override;

  // The store of the running runtime (made on first use); none without a runtime.
  static AssetStore* Current();

  // Reads DIR/catalog.json and becomes the scene source of the runtime's scene
  // manager (with the catalog's scenes as the build scenes). False, logged,
  // when the catalog is missing or broken; the store then has no content.
  bool Open(const std::string& contentDirectory);
  bool IsOpen() const { return open_; }
  const std::string& ContentDirectory() const { return directory_; }
  const Catalog& GetCatalog() const { return catalog_; }

  // Asynchronous requests (see the typed facades in Assets.h and Resources.h).
  std::shared_ptr<AssetOperation> LoadAsync(const std::string& address, const TypeInfo& type);
  std::shared_ptr<AssetOperation> LoadLabelAsync(const std::string& label, const TypeInfo& type,
                                                 std::function<void(const std::shared_ptr<Asset>&)> perAsset);
  std::shared_ptr<AssetOperation> LoadResourceAsync(const std::string& path, const TypeInfo& type);
  // Synchronous loads: none, logged, when it fails.
  std::shared_ptr<Asset> LoadResource(const std::string& path, const TypeInfo& type);
  // An asset named by content (a field of a layout or data asset); `from` names the referrer.
  std::shared_ptr<Asset> LoadNow(const std::string& address, const TypeInfo& type, const std::string& from);

  std::shared_ptr<SceneLoadOperation> LoadSceneAsync(const std::string& name, LoadSceneMode mode);

  // Another kind of file (replaces a kind of the same name).
  void RegisterKind(AssetKind kind);

  // Requests for a sprite atlas by tag, answered through the callback. Sprites
  // here are drawn from their own textures and never ask, so it is never
  // raised; scene loaders that answer atlas requests may still subscribe.
  Event<std::string, std::function<void(std::shared_ptr<SpriteAtlas>)>> AtlasRequested;

  // Finishes pending requests; the store's frame hook calls it.
  void Update();

  // Used by kinds: an entry loaded as a given type, shared with every other
  // load of the same file and type while anyone holds it.
  std::shared_ptr<Asset> LoadEntry(const CatalogEntry& entry, const TypeInfo& type, std::string& error);

 private:
  const AssetKind* KindFor(const std::string& type);
  std::shared_ptr<Asset> LoadAddress(const std::string& address, const TypeInfo& type, std::string& error);
  bool ResolveFile(const std::string& file, std::string& path, std::string& error) const;
  bool BuildScene(const std::string& name, Scene& scene);
  std::shared_ptr<const nlohmann::json> ReadScene(const std::string& name, std::string& error) const;
  void UpdateScenes();

  Runtime& runtime_;
  int hook_ = 0;
  bool open_ = false;
  std::string directory_;
  Catalog catalog_;
  std::map<std::string, AssetKind> kinds_;
  std::map<std::string, AssetKind> dataKinds_;  // made on first use per registered type
  std::map<std::string, std::weak_ptr<Asset>> loaded_;
  std::set<std::string> loading_;
  size_t purgeAt_ = 64;

  struct Job {
    std::shared_ptr<AssetOperation> op;
    std::function<void(AssetOperation&)> run;
  };
  std::vector<Job> jobs_;
  std::vector<std::shared_ptr<SceneLoadOperation>> sceneLoads_;
  // The scene document being activated, so the scene source need not read it again.
  const SceneLoadOperation* activating_ = nullptr;
};

}  // namespace engine
