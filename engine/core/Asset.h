#pragma once
// Base of every loadable asset (sprite, texture, text, clip, data asset ...).
// Assets are shared: holders keep a std::shared_ptr.
#include <memory>
#include <string>

#include "engine/core/Object.h"

namespace engine {

class Asset : public Object {
  TW_TYPE(Asset, Object)
 public:
  Asset() = default;
  Asset(const Asset& other) : Object(other), address_(other.address_) {}

  // The address it was loaded from (empty for assets made in code).
  const std::string& Address() const { return address_; }
  void SetAddress(std::string address) { address_ = std::move(address); }

 private:
  std::string address_;
};

template <class T>
using AssetRef = std::shared_ptr<T>;

}  // namespace engine
