#pragma once
// UserDatas.MapStatus: one world's steps and their states (set
// MapStatusFiles; the key is the world).
#include <cstdint>
#include <exception>
#include <string>
#include <vector>

#include "catalogue/world/IMapStatus.h"
#include "engine/core/Exceptions.h"
#include "engine/core/Log.h"
#include "save/files/SaveFileWithKeyBase.h"
#include "save/keys/MapStatusKey.h"
#include "save/progress/StepStatus.h"

namespace UserDatas {

class MapStatus : public SaveFileWithKeyBase<MapStatusKey>, public IMapStatus {
  TW_TYPE(MapStatus, SaveFileWithKeyBase<MapStatusKey>)
 public:
  std::int32_t LastStepID = -1;
  std::vector<UserDatas::StepStatus> StepStatus;

  // The first step with that id, or none. The pointer lasts until the list
  // next grows.
  UserDatas::StepStatus* GetStatus(std::int32_t stepID);

  // Appends, in the layout's order, a NoArrival entry for each step of the
  // map layout (anything with StepInfos whose entries have StepID) that has
  // none yet. Writes nothing; an error (a missing step, for one) is logged
  // with what failed and keeps what was added.
  template <class TMapInfo>
  void CheckInitialized(const TMapInfo& mapInfo) {
    try {
      for (const auto& step : mapInfo.StepInfos) {
        const std::int32_t id = StepIDOf(step);
        if (!GetStatus(id)) StepStatus.emplace_back(id, ID::StepStateID::NoArrival);
      }
    } catch (const std::exception& e) {
      engine::Log::Error(std::string("MapStatus.CheckInitialized: the steps of the map layout were not all added: ") +
                         e.what());
    }
  }

 private:
  template <class TStep>
  static std::int32_t StepIDOf(const TStep& step) {
    if constexpr (requires { step->StepID; }) return engine::NotNull(step)->StepID;
    else return step.StepID;
  }
};

}  // namespace UserDatas
