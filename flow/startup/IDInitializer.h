#pragma once
// A component of the root scene's layout that holds the default user data
// and a list of objects; nothing uses it.
#include <memory>
#include <vector>

#include "engine/core/Asset.h"
#include "engine/core/Component.h"
#include "engine/core/Ptr.h"
#include "engine/core/TypeInfo.h"
#include "engine/core/Routine.h"

class IDInitializer : public engine::Behaviour {
  TW_TYPE(IDInitializer, engine::Behaviour)
 public:
  std::shared_ptr<engine::Asset> _defaultUserData;
  std::vector<engine::Ptr<engine::GameObject>> InvokeTargets;

  engine::Routine Load();
};
