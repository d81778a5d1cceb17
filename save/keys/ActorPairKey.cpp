/*
 * Builds the cache slot, entry name and file path of a character pair; the path uses MainID alone,
 * so pairs with the same main character differ inside the file by EntryKey.
 */
#include "save/keys/ActorPairKey.h"

#include "framework/core/NetFormat.h"
#include "masterdata/ids/SaveFileTypeRecord.h"

namespace UserDatas {

std::string ActorPairKey::Key() const { return "Pair/" + MainID.EnumName() + "/" + PartnerID.EnumName(); }

std::string ActorPairKey::EntryKey() const { return PartnerID.EnumName(); }

std::string ActorPairKey::FilePath() const {
  ID::SaveFileTypeID kind = SaveFileType();
  // MainID number 3 gives "p3" for whichever partner.
  return NetFormat::Composite("Localfiles/{0}/p{1}.{2}", {kind.Directory(), MainID.IntValue(), kind.Extension()});
}

std::string ActorPairKey::ToString() const { return EntryKey() + ", " + Key() + ", " + FilePath(); }

}  // namespace UserDatas
