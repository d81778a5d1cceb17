/*
 * Turns catalog entries into shared assets and scene files into objects. Async asset calls only
 * queue a job; the input-poll hook later runs Update, which works through the jobs and then the
 * scene loads. Asset loads by address, label or resource path meet in LoadEntry, which picks a
 * loader, consults the weak cache and reads the file. Scene loads are read by ReadScene, wait for
 * activation, and are then built by BuildScene when the scene manager calls back. Nearly
 * everything needs a successful Open first, since lookups go through the catalog it parses.
 */
#include "engine/assets/AssetStore.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string_view>

#include "engine/assets/BuiltinKinds.h"
#include "engine/assets/ContentContext.h"
#include "engine/assets/LayoutBuilder.h"
#include "engine/assets/SceneLoadOperation.h"
#include "engine/core/Guard.h"
#include "engine/core/FileText.h"
#include "engine/core/JsonRead.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/TypeInfo.h"

namespace engine {

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

bool ReadFile(const std::string& path, std::string& out) {
  std::optional<std::string> text = ReadFileText(path);
  if (text) out = std::move(*text);
  return text.has_value();
}

// "Settings/LaneSO.asset.json" -> "LaneSO": the object name of a loaded asset.
std::string NameFromFile(const std::string& file) {
  std::string name = fs::path(file).filename().string();
  // A leading dot is not taken as an extension, so a name such as ".json" is not erased to
  // nothing.
  if (auto dot = name.rfind('.'); dot != std::string::npos && dot > 0) name.erase(dot);
  // Suffixes are tried once each in this order, after the last extension is gone:
  // "Main.layout.json" becomes "Main.layout", then "Main". The size check keeps a name that
  // consists of the suffix alone.
  for (std::string_view kind : {".asset", ".layout", ".font", ".atlas", ".scene"})
    if (name.size() > kind.size() && name.ends_with(kind)) name.erase(name.size() - kind.size());
  return name;
}

// Keys and paths come from content and code; they may name files only inside the content folder.
bool IsSafeRelative(const std::string& file) {
  if (file.empty()) return false;
  fs::path p(file);
  if (p.is_absolute() || p.has_root_name()) return false;
  // Compares whole path parts, so "a..b/c.json" passes while "a/../b.json" is refused even though
  // it would stay inside the folder.
  for (const fs::path& part : p)
    if (part == "..") return false;
  return true;
}

}  // namespace

AssetStore::AssetStore(Runtime& runtime) : runtime_(runtime) {
  for (AssetKind& k : BuiltinAssetKinds()) kinds_[k.name] = std::move(k);
  // The hook captures this, so the destructor has to remove it before the store goes away.
  hook_ = runtime_.AddPhaseHook(FramePhase::InputPoll, [this] { Update(); });
}

AssetStore::~AssetStore() {
  runtime_.RemovePhaseHook(hook_);
  if (open_) runtime_.Scenes().SetSceneSource(nullptr);
  // Pending requests never finish now; releasing them drops their callbacks.
  for (Job& job : jobs_) job.op->Release();
  jobs_.clear();
  sceneLoads_.clear();
}

AssetStore* AssetStore::Current() {
  Runtime* rt = Runtime::Current();
  return rt ? &rt->Service<AssetStore>() : nullptr;
}

bool AssetStore::Open(const std::string& contentDirectory) {
  // The store counts as closed until the new catalog has parsed, so a failed Open leaves loads
  // reporting that no content folder is open.
  open_ = false;
  directory_ = contentDirectory;
  catalog_ = Catalog();
  // Forgets cached assets of the previous folder, because cache keys hold relative file names that
  // could also exist in the new one. Assets still held elsewhere stay alive, but later loads read
  // from the new folder.
  loaded_.clear();
  std::string text;
  std::string catalogPath = (fs::path(contentDirectory) / "catalog.json").string();
  if (!ReadFile(catalogPath, text)) {
    Log::Error("Content: no catalog at " + catalogPath);
    return false;
  }
  std::string error;
  std::vector<std::string> warnings;
  if (!catalog_.Parse(text, error, &warnings)) {
    Log::Error("Content: " + catalogPath + ": " + error);
    return false;
  }
  for (const std::string& w : warnings) Log::Warning("Content: " + catalogPath + ": " + w);
  open_ = true;
  std::vector<std::string> names;
  for (const CatalogScene& s : catalog_.Scenes()) names.push_back(s.name);
  SceneManager& scenes = runtime_.Scenes();
  scenes.SetBuildScenes(std::move(names));
  // The scene manager calls this back during LoadScene, including the call made from UpdateScenes.
  scenes.SetSceneSource([this](const std::string& name, Scene& scene) { return BuildScene(name, scene); });
  return true;
}

void AssetStore::RegisterKind(AssetKind kind) {
  std::string name = kind.name;
  // Later lookups use the new loader. Assets already in the cache are not reloaded. KindFor
  // searches this map first, so a registered kind also wins over a data asset type with the same
  // name.
  kinds_[name] = std::move(kind);
}

const AssetKind* AssetStore::KindFor(const std::string& type) {
  if (auto it = kinds_.find(type); it != kinds_.end()) return &it->second;
  if (auto it = dataKinds_.find(type); it != dataKinds_.end()) return &it->second;
  const TypeInfo* info = TypeRegistry::Find(type);
  // A type name works as a data asset only if it is registered, derives from Asset and can be
  // created; otherwise the caller gets null and reports an unknown type.
  if (!info || !info->IsSubclassOf(Asset::StaticType()) || !info->CanCreate()) return nullptr;
  // Map nodes do not move when others are added, so the returned pointer stays valid while a
  // nested load adds further kinds.
  return &dataKinds_.emplace(type, DataAssetKind(*info)).first->second;
}

bool AssetStore::ResolveFile(const std::string& file, std::string& path, std::string& error) const {
  if (!IsSafeRelative(file)) {
    error = "'" + file + "' is not a path inside the content folder";
    return false;
  }
  path = (fs::path(directory_) / file).string();
  return true;
}

std::shared_ptr<Asset> AssetStore::LoadEntry(const CatalogEntry& entry, const TypeInfo& type, std::string& error) {
  const AssetKind* kind = KindFor(entry.type);
  if (!kind) {
    error = "'" + entry.key + "' is of type '" + entry.type + "', which no loader knows";
    return nullptr;
  }
  const TypeInfo* as = nullptr;
  // Takes the first produced type that is the requested type or derives from it, so the order of
  // produces decides when several fit.
  for (const TypeInfo* p : kind->produces)
    if (p->IsSubclassOf(type)) {
      as = p;
      break;
    }
  if (!as) {
    error = "'" + entry.key + "' is a " + entry.type + ", not a " + type.Name();
    return nullptr;
  }
  // Keyed by file and produced type, not by address: two entries naming the same file share one
  // object, which carries the address and settings of the entry that loaded it first.
  std::string cacheKey = entry.file + "|" + as->FullName();
  if (auto it = loaded_.find(cacheKey); it != loaded_.end())
    if (auto asset = it->second.lock()) return asset;
  // A loader may load other entries through the store. If that chain returns to an asset still
  // being loaded, this ends it with an error instead of recursing without end.
  if (loading_.contains(cacheKey)) {
    error = "'" + entry.key + "' refers to itself";
    return nullptr;
  }
  AssetSource source{*this, entry, {}};
  if (!ResolveFile(entry.file, source.path, error)) return nullptr;
  std::error_code ec;
  if (!fs::is_regular_file(source.path, ec)) {
    error = "the file " + entry.file + " of '" + entry.key + "' is missing";
    return nullptr;
  }
  loading_.insert(cacheKey);
  std::shared_ptr<Asset> asset;
  // An exception from the loader becomes an ordinary error here, so the key is still removed from
  // loading_ below and a later attempt is not mistaken for a cycle.
  try {
    asset = kind->load(source, *as, error);
  } catch (const std::exception& e) {
    asset.reset();
    error = entry.file + ": " + e.what();
  }
  loading_.erase(cacheKey);
  if (!asset) {
    if (error.empty()) error = entry.file + " could not be loaded";
    return nullptr;
  }
  asset->SetName(NameFromFile(entry.file));
  asset->SetAddress(entry.key);
  // Applied after the loader has run, so catalog settings override values read from the file.
  // Settings that do not parse or are not an object are skipped, and the asset is still returned.
  if (!entry.settings.empty()) {
    json settings;
    std::string reason;
    if (!TryParseJson(entry.settings, settings, reason)) settings = json();
    ContentContext ctx(*this, "the catalog settings of '" + entry.key + "'");
    if (settings.is_object()) ReadFields(settings, *asset, asset->GetTypeInfo(), ctx);
  }
  // Dead entries are swept only when the map reaches the threshold, which then becomes twice the
  // survivors but at least 64: 50 survivors set it to 100, 20 set it to 64. This keeps sweeps rare
  // as the cache grows.
  if (loaded_.size() >= purgeAt_) {
    std::erase_if(loaded_, [](auto& kv) { return kv.second.expired(); });
    purgeAt_ = std::max<size_t>(64, loaded_.size() * 2);
  }
  // Stored as a weak pointer, so the cache never keeps an asset alive; once the last holder lets
  // go, the next load reads the file again.
  loaded_[cacheKey] = asset;
  return asset;
}

std::shared_ptr<Asset> AssetStore::LoadAddress(const std::string& address, const TypeInfo& type, std::string& error) {
  if (!open_) {
    error = "'" + address + "' cannot be loaded: no content folder is open";
    return nullptr;
  }
  auto entries = catalog_.FindAddress(address);
  if (entries.empty()) {
    error = "no asset has the address '" + address + "'";
    return nullptr;
  }
  // One address may be listed once per type: take the first that can give the type.
  for (const CatalogEntry* e : entries) {
    const AssetKind* kind = KindFor(e->type);
    if (!kind) continue;
    for (const TypeInfo* p : kind->produces)
      if (p->IsSubclassOf(type)) return LoadEntry(*e, type, error);
  }
  // No entry can give the type, so the first one is loaded just to have LoadEntry fill in the
  // precise error.
  return LoadEntry(*entries.front(), type, error);
}

std::shared_ptr<Asset> AssetStore::LoadNow(const std::string& address, const TypeInfo& type, const std::string& from) {
  std::string error;
  auto asset = LoadAddress(address, type, error);
  if (!asset) Log::Error("Asset load failed: " + error + (from.empty() ? "" : " (named by " + from + ")"));
  return asset;
}

std::shared_ptr<AssetOperation> AssetStore::LoadAsync(const std::string& address, const TypeInfo& type) {
  auto op = std::make_shared<AssetOperation>(address, type);
  jobs_.push_back({op, [this](AssetOperation& o) {
                     std::string error;
                     auto asset = LoadAddress(o.Key(), o.RequestedType(), error);
                     if (!asset) {
                       Log::Error("Asset load failed: " + error);
                       o.Finish(AssetStatus::Failed, error);
                       return;
                     }
                     o.AddResult(std::move(asset));
                     o.Finish(AssetStatus::Succeeded);
                   }});
  return op;
}

std::shared_ptr<AssetOperation> AssetStore::LoadLabelAsync(const std::string& label, const TypeInfo& type,
                                                           std::function<void(const std::shared_ptr<Asset>&)> perAsset) {
  auto op = std::make_shared<AssetOperation>(label, type);
  jobs_.push_back({op, [this, perAsset = std::move(perAsset)](AssetOperation& o) {
                     if (!open_) {
                       std::string error = "label '" + o.Key() + "' cannot be loaded: no content folder is open";
                       Log::Error("Asset load failed: " + error);
                       o.Finish(AssetStatus::Failed, error);
                       return;
                     }
                     // Entries of other types are not asked for and are passed over.
                     std::vector<const CatalogEntry*> entries;
                     for (const CatalogEntry* e : catalog_.WithLabel(o.Key())) {
                       const AssetKind* kind = KindFor(e->type);
                       if (!kind) continue;
                       if (std::any_of(kind->produces.begin(), kind->produces.end(),
                                       [&](const TypeInfo* p) { return p->IsSubclassOf(o.RequestedType()); }))
                         entries.push_back(e);
                     }
                     std::string errors;
                     for (size_t i = 0; i < entries.size(); ++i) {
                       std::string error;
                       auto asset = LoadEntry(*entries[i], o.RequestedType(), error);
                       if (asset) {
                         o.AddResult(asset);
                         // Guarded on its own, so a throwing callback does not stop the remaining
                         // assets from loading.
                         if (perAsset) RunGuarded([&] { perAsset(asset); });
                       } else {
                         Log::Error("Asset load failed: " + error + " (label '" + o.Key() + "')");
                         errors += (errors.empty() ? "" : "\n") + error;
                       }
                       // The per-asset callback may have released the request, in which case the
                       // rest of the label is not loaded.
                       if (o.IsReleased()) return;
                       o.SetPercent(static_cast<float>(i + 1) / static_cast<float>(entries.size()));
                     }
                     // One failed entry marks the whole request Failed, yet the assets that did
                     // load stay in its results. A label that matches nothing succeeds with an
                     // empty list.
                     o.Finish(errors.empty() ? AssetStatus::Succeeded : AssetStatus::Failed, errors);
                   }});
  return op;
}

std::shared_ptr<Asset> AssetStore::LoadResource(const std::string& path, const TypeInfo& type) {
  std::string error;
  std::shared_ptr<Asset> asset;
  if (!open_) {
    error = "no content folder is open";
  } else if (const CatalogEntry* e = catalog_.FindResource(path)) {
    asset = LoadEntry(*e, type, error);
  } else {
    error = "no packed resource at '" + path + "'";
  }
  if (!asset) Log::Error("Resource load failed: " + error);
  return asset;
}

std::shared_ptr<AssetOperation> AssetStore::LoadResourceAsync(const std::string& path, const TypeInfo& type) {
  auto op = std::make_shared<AssetOperation>(path, type);
  jobs_.push_back({op, [this](AssetOperation& o) {
                     auto asset = LoadResource(o.Key(), o.RequestedType());
                     if (!asset) {
                       o.Finish(AssetStatus::Failed, "resource '" + o.Key() + "' could not be loaded");
                       return;
                     }
                     o.AddResult(std::move(asset));
                     o.Finish(AssetStatus::Succeeded);
                   }});
  return op;
}

void AssetStore::Update() {
  // Requests made while these run wait for the next frame.
  auto jobs = std::exchange(jobs_, {});
  for (Job& job : jobs) {
    if (job.op->IsReleased()) continue;
    RunGuarded([&] { job.run(*job.op); });
    // A job that threw still finishes its request.
    if (!job.op->IsDone()) job.op->Finish(AssetStatus::Failed, "the load raised an error");
  }
  UpdateScenes();
}

// ---- scenes

std::shared_ptr<const json> AssetStore::ReadScene(const std::string& name, std::string& error) const {
  if (!open_) {
    error = "no content folder is open";
    return nullptr;
  }
  const CatalogScene* s = catalog_.FindScene(name);
  if (!s) {
    error = "it is not a scene of the build";
    return nullptr;
  }
  std::string path;
  if (!ResolveFile(s->file, path, error)) return nullptr;
  std::string text;
  if (!ReadFile(path, text)) {
    error = "cannot read " + s->file;
    return nullptr;
  }
  auto doc = std::make_shared<json>();
  std::string reason;
  if (!TryParseJson(text, *doc, reason)) {
    error = s->file + " is not valid JSON: " + reason;
    return nullptr;
  }
  if (!doc->is_object()) {
    error = s->file + " is not a JSON object";
    return nullptr;
  }
  // A missing "roots" is accepted and builds a scene without nodes; only a value of the wrong kind
  // is an error.
  if (auto it = doc->find("roots"); it != doc->end() && !it->is_array()) {
    error = s->file + ": \"roots\" is not an array";
    return nullptr;
  }
  return doc;
}

bool AssetStore::BuildScene(const std::string& name, Scene& scene) {
  std::shared_ptr<const json> doc;
  // The document read by UpdateScenes is reused only when the names match. A scene loaded directly
  // through the scene manager is read from its file here.
  if (activating_ && activating_->SceneName() == name) doc = activating_->document_;
  std::string error;
  if (!doc) doc = ReadScene(name, error);
  if (!doc) {
    Log::Error("Scene '" + name + "' couldn't be loaded: " + error);
    return false;
  }
  const CatalogScene* s = catalog_.FindScene(name);
  LayoutBuilder builder(s ? s->file : name);
  if (auto it = doc->find("roots"); it != doc->end())
    for (const json& root : *it) builder.BuildNode(root, nullptr);
  // Runs after the loop, so all roots exist before any reference between nodes is resolved.
  builder.ResolveReferences();
  (void)scene;
  return true;
}

std::shared_ptr<SceneLoadOperation> AssetStore::LoadSceneAsync(const std::string& name, LoadSceneMode mode) {
  auto op = std::make_shared<SceneLoadOperation>(name, mode);
  sceneLoads_.push_back(op);
  return op;
}

void AssetStore::UpdateScenes() {
  // Loads finish in request order: a load held before activation holds the ones
  // after it. Loads asked for by the scenes built here wait for the next frame.
  size_t count = sceneLoads_.size();
  // The count taken beforehand leaves out loads queued during this pass. The front is always the
  // one handled, because each finished or failed load is erased from there.
  for (size_t i = 0; i < count && !sceneLoads_.empty(); ++i) {
    std::shared_ptr<SceneLoadOperation> op = sceneLoads_.front();
    if (!op->read_) {
      op->read_ = true;
      std::string error;
      op->document_ = ReadScene(op->SceneName(), error);
      if (!op->document_) {
        Log::Error("Scene '" + op->SceneName() + "' couldn't be loaded: " + error);
        sceneLoads_.erase(sceneLoads_.begin());
        op->Finish(nullptr, error);
        continue;
      }
      op->progress_ = 0.9f;
    }
    // The document is read once and kept at progress 0.9 while activation is withheld; later
    // frames come straight to this check.
    if (!op->AllowSceneActivation()) return;
    // Removed from the queue before the scene is built, so code run by the build sees only the
    // loads still waiting. The local op keeps the operation alive.
    sceneLoads_.erase(sceneLoads_.begin());
    activating_ = op.get();
    Scene* scene = runtime_.Scenes().LoadScene(op->SceneName(), op->Mode());
    activating_ = nullptr;
    op->document_.reset();
    op->Finish(scene, scene ? std::string() : "the scene could not be built");
  }
}

}  // namespace engine
