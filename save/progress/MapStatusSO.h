#pragma once
// UserDatas.SO.MapStatusSO: the default world status (the preset's).
#include "save/files/SaveFileSO.h"
#include "save/progress/MapStatus.h"

namespace UserDatas::SO {

class MapStatusSO : public SaveFileSO<MapStatus> {
  TW_TYPE(MapStatusSO, SaveFileSO<MapStatus>)
};

}  // namespace UserDatas::SO
