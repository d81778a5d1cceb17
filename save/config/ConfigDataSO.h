#pragma once
// UserDatas.SO.ConfigDataSO: the default settings record.
#include "save/config/ConfigData.h"
#include "save/files/SaveFileSO.h"

namespace UserDatas::SO {

class ConfigDataSO : public SaveFileSO<ConfigData> {
  TW_TYPE(ConfigDataSO, SaveFileSO<ConfigData>)
};

}  // namespace UserDatas::SO
