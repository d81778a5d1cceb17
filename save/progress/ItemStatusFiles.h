/*
 * Declares the keyed save set through which item records are saved after a change of count.
 */
#pragma once
// UserDatas.ItemStatusFiles: the ItemStatus records, one per ItemID value.
#include <memory>
#include <string>

#include "framework/core/UDictionary.h"
#include "masterdata/ids/ItemID.h"
#include "save/files/KeyedSaveFileIDKeyBase.h"
#include "save/files/SaveFileSO.h"
#include "save/keys/ItemStatusKey.h"
#include "save/progress/ItemStatus.h"

namespace UserDatas {

// A named class rather than an alias, so it is a distinct type in the template arguments below.
class ItemStatusDictionary : public UDictionary<std::string, std::shared_ptr<ItemStatus>> {
 public:
  using UDictionary::UDictionary;
};

// ItemStatus.cpp reaches the set through Ins() and hands it just an ItemStatusKey.
class ItemStatusFiles : public KeyedSaveFileIDKeyBase<ItemStatusFiles, ID::ItemID, ItemStatus, SaveFileSO<ItemStatus>, ItemStatusKey, ItemStatusDictionary> {};

// Compiled once, in ItemStatusFiles.cpp.
extern template class KeyedSaveFileBase<ItemStatusFiles, ItemStatus, ItemStatusKey, SaveFileSO<ItemStatus>,
    ItemStatusDictionary>;
// A change to the base arguments has to be made here, in the class and in the .cpp alike.
extern template class KeyedSaveFileIDKeyBase<ItemStatusFiles, ID::ItemID, ItemStatus, SaveFileSO<ItemStatus>,
    ItemStatusKey, ItemStatusDictionary>;

}  // namespace UserDatas
