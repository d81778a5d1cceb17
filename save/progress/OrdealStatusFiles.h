/*
 * Declares the keyed save set for ordeal records, giving the shared base templates their concrete
 * types.
 */
#pragma once
// UserDatas.OrdealStatusFiles: the OrdealStatus records, one per OrdealID value.
#include <memory>
#include <string>

#include "framework/core/UDictionary.h"
#include "masterdata/ids/OrdealID.h"
#include "save/files/KeyedSaveFileIDKeyBase.h"
#include "save/files/SaveFileSO.h"
#include "save/keys/OrdealStatusKey.h"
#include "save/progress/OrdealStatus.h"

namespace UserDatas {

// Keyed by string, not by OrdealID, as the value type of the key class is separate from the id.
class OrdealStatusDictionary : public UDictionary<std::string, std::shared_ptr<OrdealStatus>> {
 public:
  using UDictionary::UDictionary;
};

// Has an empty body: loading and saving come from the base templates.
class OrdealStatusFiles : public KeyedSaveFileIDKeyBase<OrdealStatusFiles, ID::OrdealID, OrdealStatus, SaveFileSO<OrdealStatus>, OrdealStatusKey, OrdealStatusDictionary> {};

// Compiled once, in OrdealStatusFiles.cpp.
extern template class KeyedSaveFileBase<OrdealStatusFiles, OrdealStatus, OrdealStatusKey, SaveFileSO<OrdealStatus>,
    OrdealStatusDictionary>;
// The member bodies come from KeyedSaveFileBaseMembers.h, which the .cpp includes and this header
// does not.
extern template class KeyedSaveFileIDKeyBase<OrdealStatusFiles, ID::OrdealID, OrdealStatus, SaveFileSO<OrdealStatus>,
    OrdealStatusKey, OrdealStatusDictionary>;

}  // namespace UserDatas
