/*
 * Declares the keyed save set for world records, each of which carries its full list of steps.
 */
#pragma once
// UserDatas.MapStatusFiles: the MapStatus records, one per MapID value.
#include <memory>
#include <string>

#include "framework/core/UDictionary.h"
#include "masterdata/ids/MapID.h"
#include "save/files/KeyedSaveFileIDKeyBase.h"
#include "save/files/SaveFileSO.h"
#include "save/keys/MapStatusKey.h"
#include "save/progress/MapStatus.h"
#include "save/progress/MapStatusSO.h"

namespace UserDatas {

// Owns the records by shared pointer; the steps live inside them by value.
class MapStatusDictionary : public UDictionary<std::string, std::shared_ptr<MapStatus>> {
 public:
  using UDictionary::UDictionary;
};

// Uses the named preset class MapStatusSO, not SaveFileSO directly. SO resolves to UserDatas::SO
// here, ahead of the global namespace SO.
class MapStatusFiles : public KeyedSaveFileIDKeyBase<MapStatusFiles, ID::MapID, MapStatus, SO::MapStatusSO, MapStatusKey, MapStatusDictionary> {};

// Compiled once, in MapStatusFiles.cpp.
extern template class KeyedSaveFileBase<MapStatusFiles, MapStatus, MapStatusKey, SO::MapStatusSO, MapStatusDictionary>;
extern template class KeyedSaveFileIDKeyBase<MapStatusFiles, ID::MapID, MapStatus, SO::MapStatusSO, MapStatusKey,
    MapStatusDictionary>;

}  // namespace UserDatas
