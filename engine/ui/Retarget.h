#pragma once
// After a copy of an object tree: a reference into the original tree now
// names the corresponding object of the copy; references out of it stay.
#include "engine/core/Component.h"
#include "engine/core/Ptr.h"

namespace engine {

template <class T>
void Retarget(Ptr<T>& ref, const CloneMap& map) {
  T* target = ref.Get();
  if (!target) return;
  auto it = map.find(static_cast<const Object*>(target));
  if (it == map.end()) return;
  if (auto* copy = dynamic_cast<T*>(it->second)) ref = copy;
}

}  // namespace engine
