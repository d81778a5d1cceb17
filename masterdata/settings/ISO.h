#pragma once
// SO.ISO: what every settings asset offers the start-up load.
#include <memory>

#include "engine/core/Asset.h"
#include "engine/core/TypeInfo.h"

namespace SO {

class ISO {
  TW_INTERFACE(ISO, "SO.ISO")
 public:
  virtual ~ISO() = default;
  // Installs a run-time copy of obj as its class's current settings object.
  virtual void Initialize(const std::shared_ptr<engine::Asset>& obj) = 0;
};

}  // namespace SO
