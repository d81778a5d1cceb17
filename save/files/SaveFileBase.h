#pragma once
// UserDatas.SaveFileBase: the base of the four records that exist once per
// player (ActorData, ConfigData, StatisticsData, UnlockData).
#include <string>

#include "engine/core/TypeInfo.h"

namespace UserDatas {

class SaveFileBase : public engine::Reflectable {
  TW_TYPE(SaveFileBase, engine::Reflectable)
 public:
  // Stored with the record; nothing compares it on load.
  std::string Version = "1.00a";

  // A hook for checks after a read; no load path calls it.
  virtual void CheckIntergrity() {}
};

}  // namespace UserDatas
