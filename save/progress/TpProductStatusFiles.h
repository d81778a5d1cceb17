/*
 * Declares the keyed save set for shop product records, which hold both state and stock.
 */
#pragma once
// UserDatas.TpProductStatusFiles: the TpProductStatus records, one per TpProductID value.
#include <memory>
#include <string>

#include "framework/core/UDictionary.h"
#include "masterdata/ids/TpProductID.h"
#include "save/files/KeyedSaveFileIDKeyBase.h"
#include "save/files/SaveFileSO.h"
#include "save/keys/TpProductStatusKey.h"
#include "save/progress/TpProductStatus.h"

namespace UserDatas {

// Holds pointers rather than records, so a record keeps its address when the dictionary changes.
class TpProductStatusDictionary : public UDictionary<std::string, std::shared_ptr<TpProductStatus>> {
 public:
  using UDictionary::UDictionary;
};

// Names itself to its base, which is how the inherited Ins() can return this type.
class TpProductStatusFiles : public KeyedSaveFileIDKeyBase<TpProductStatusFiles, ID::TpProductID, TpProductStatus, SaveFileSO<TpProductStatus>, TpProductStatusKey, TpProductStatusDictionary> {};

// Compiled once, in TpProductStatusFiles.cpp.
extern template class KeyedSaveFileBase<TpProductStatusFiles, TpProductStatus, TpProductStatusKey,
    SaveFileSO<TpProductStatus>, TpProductStatusDictionary>;
// Matches the second instantiation in the .cpp; the first one covers the base beneath it.
extern template class KeyedSaveFileIDKeyBase<TpProductStatusFiles, ID::TpProductID, TpProductStatus,
    SaveFileSO<TpProductStatus>, TpProductStatusKey, TpProductStatusDictionary>;

}  // namespace UserDatas
