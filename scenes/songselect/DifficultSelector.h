#pragma once
// The row (tablet) or column (phone) of the four difficulty buttons, made
// from one template in difficulty order and refreshed on every song change.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ptr.h"
#include "engine/core/TypeInfo.h"

namespace engine {
class HorizontalOrVerticalLayoutGroup;
}

namespace SongSelect {

class DifficultSelectorLine;

class DifficultSelector : public engine::Behaviour {
  TW_TYPE(DifficultSelector, engine::Behaviour)
 public:
  DifficultSelector() = default;
  // A copy makes its own buttons and listens on its own.
  DifficultSelector(const DifficultSelector& other);

  engine::Ptr<DifficultSelectorLine> LineOriginal;
  engine::Ptr<engine::HorizontalOrVerticalLayoutGroup> LayoutGroup;
  std::vector<engine::Ptr<DifficultSelectorLine>> LineObjects;

  // Every button again.
  void OnSongIDChanged();
  void OnDifficultIDChanged() {}

  void OnCloned(const engine::CloneMap& map) override;

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void Subscribe();
  bool subscribed_ = false;
};

}  // namespace SongSelect
