#pragma once
// The stand-alone preview scene of the development tools: its one object
// starts the master-data load when it is created, as the root scene's
// start-up does, so that a scene opened on its own has its tables and
// settings. Under a running game (the flow's Root exists) the data is in
// place already and is not loaded again. Start and per-frame steps are empty.
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/TypeInfo.h"
#include "masterdata/id/MasterDataReport.h"

namespace engine {
class Scene;
}

class PreviewScene : public engine::Behaviour {
  TW_TYPE(PreviewScene, engine::Behaviour)
 public:
  static constexpr const char* kSceneName = "Preview";

  // Loads the scene beside the others: a scene of its own holding one object
  // with this component. None (logged) when it is loaded already.
  static engine::Scene* Open();
  static void Close();

  // What the load installed; none when no load was started.
  const std::shared_ptr<ID::MasterDataReport>& Report() const { return report_; }

 protected:
  void Awake() override;

 private:
  std::shared_ptr<ID::MasterDataReport> report_;
};
