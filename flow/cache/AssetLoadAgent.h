#pragma once
// A batch loader of one asset type over a list of addresses, through the
// asset cache; a repeated address is started once.
#include <map>
#include <string>
#include <vector>

#include "flow/cache/AssetsCache.h"
#include "flow/cache/IAssetLoader.h"

template <class TAsset>
class AssetLoadAgent : public IAssetLoader {
 public:
  explicit AssetLoadAgent(std::vector<std::string> addresses) : _addresses(std::move(addresses)) {}

  const std::vector<std::string>& Addresses() const override { return _addresses; }
  float ProgressTotal() const override { return _progressTotal; }
  // With no handle at all the batch has nothing to wait for.
  float Progress() const override {
    return HandleCount() == 0 ? 1.0f : _progressTotal / static_cast<float>(HandleCount());
  }
  int HandleCount() const override { return static_cast<int>(Handles.size()); }
  bool IsDone() const override { return Progress() >= 1.0f; }

  void Load() override {
    _progressTotal = 0;
    for (const std::string& address : _addresses)
      if (!Handles.count(address)) Handles.emplace(address, AssetsCache::Load<TAsset>(address));
  }

  void UpdateState() override {
    if (IsDone()) {
      _progressTotal = static_cast<float>(HandleCount());
      return;
    }
    float total = 0;
    for (const auto& [address, handle] : Handles) total += handle.PercentComplete();
    _progressTotal = total;
  }

  engine::Routine LoadAsync() override {
    Load();
    while (!IsDone()) {
      UpdateState();
      co_yield nullptr;
    }
    _progressTotal = static_cast<float>(HandleCount());
  }

  // By the plain address.
  std::map<std::string, AssetsCacheHandle<TAsset>> Handles;

 private:
  std::vector<std::string> _addresses;
  float _progressTotal = 0;
};
