#pragma once
// A layout group that lays out once and then stops: after its first frame
// (at once with IsUpdateOnce) it turns itself off, or destroys itself with
// IsDestroyComponent, and the children keep the last layout.
#include "engine/core/Object.h"

namespace ValsetEngine::UI {

template <class TGroup>
class LayoutGroupInEditor : public TGroup {
 public:
  bool IsFirstUpdated = false;
  bool IsUpdateOnce = false;
  bool IsDestroyComponent = false;

 protected:
  void Update() override {
    TGroup::Update();
    if (IsFirstUpdated || IsUpdateOnce) {
      if (IsDestroyComponent)
        engine::Object::Destroy(this);
      else
        this->SetEnabled(false);
    } else {
      IsFirstUpdated = true;
    }
  }
};

}  // namespace ValsetEngine::UI
