#pragma once
// Loads every asset that carries a label; the callback gets each as it arrives.
#include <functional>
#include <memory>
#include <string>

#include "engine/assets/Assets.h"

class AASUtil {
 public:
  AASUtil() = delete;

  static engine::AssetListHandle<engine::Asset> LoadLabel(
      const std::string& label, std::function<void(const std::shared_ptr<engine::Asset>&)> callback);

  template <class T>
  static engine::AssetListHandle<T> LoadLabel(const std::string& label,
                                             std::function<void(const std::shared_ptr<T>&)> callback) {
    return engine::Assets::LoadLabelAsync<T>(label, std::move(callback));
  }
};
