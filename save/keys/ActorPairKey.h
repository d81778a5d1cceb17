#pragma once
// UserDatas.ActorPairKey: the key of one ordered pair of main character and
// partner. One file per main character, one entry per partner in it.
#include <string>

#include "masterdata/ids/ActorID.h"
#include "save/keys/IFileKey.h"

namespace UserDatas {

class ActorPairKey : public IFileKey {
 public:
  ID::ActorID MainID{};
  ID::ActorID PartnerID{};

  ActorPairKey() = default;
  ActorPairKey(ID::ActorID mainID, ID::ActorID partnerID) : MainID(mainID), PartnerID(partnerID) {}

  // "Pair/{main}/{partner}" by value names.
  std::string Key() const override;
  // The partner's value name.
  std::string EntryKey() const override;
  // "Localfiles/{dir}/p{main's number}.{ext}".
  std::string FilePath() const override;
  ID::SaveFileTypeID SaveFileType() const override { return ID::SaveFileTypeID::ActorPair; }
  std::string ToString() const;
};

}  // namespace UserDatas
