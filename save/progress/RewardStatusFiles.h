/*
 * Declares the keyed save set for reward records on top of the shared base templates.
 */
#pragma once
// UserDatas.RewardStatusFiles: the RewardStatus records, one per RewardID value.
#include <memory>
#include <string>

#include "framework/core/UDictionary.h"
#include "masterdata/ids/RewardID.h"
#include "save/files/KeyedSaveFileIDKeyBase.h"
#include "save/files/SaveFileSO.h"
#include "save/keys/RewardStatusKey.h"
#include "save/progress/RewardStatus.h"

namespace UserDatas {

// Lookups go by the string form of a key, and the entries share ownership with their users.
class RewardStatusDictionary : public UDictionary<std::string, std::shared_ptr<RewardStatus>> {
 public:
  using UDictionary::UDictionary;
};

// The id, record, preset, key and dictionary types are all fixed here, so callers write no
// template arguments.
class RewardStatusFiles : public KeyedSaveFileIDKeyBase<RewardStatusFiles, ID::RewardID, RewardStatus, SaveFileSO<RewardStatus>, RewardStatusKey, RewardStatusDictionary> {};

// Compiled once, in RewardStatusFiles.cpp.
extern template class KeyedSaveFileBase<RewardStatusFiles, RewardStatus, RewardStatusKey, SaveFileSO<RewardStatus>,
    RewardStatusDictionary>;
// Includers rely on the instantiation in the .cpp at link time.
extern template class KeyedSaveFileIDKeyBase<RewardStatusFiles, ID::RewardID, RewardStatus, SaveFileSO<RewardStatus>,
    RewardStatusKey, RewardStatusDictionary>;

}  // namespace UserDatas
