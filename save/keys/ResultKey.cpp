/*
 * Names the cache slot, entry and file of one song and difficulty; the pair is in the path itself,
 * so the entry name can be the same constant for every result.
 */
#include "save/keys/ResultKey.h"

#include "framework/core/NetFormat.h"
#include "masterdata/ids/SaveFileTypeRecord.h"
#include "masterdata/settings/SaveSO.h"

namespace UserDatas {

std::string ResultKey::Key() const { return SongID.EnumName() + "/" + DifficultID.EnumName(); }

std::string ResultKey::EntryKey() const { return ::SO::SaveSO::FileKey; }

std::string ResultKey::FilePath() const {
  ID::SaveFileTypeID kind = SaveFileType();
  // Song by name, difficulty by number: renaming a song changes the path.
  return NetFormat::Composite("Localfiles/{0}/{1}_{2}.{3}",
                              {kind.Directory(), SongID.EnumName(), DifficultID.IntValue(), kind.Extension()});
}

std::string ResultKey::ToString() const { return "key, " + Key() + ", " + FilePath(); }

}  // namespace UserDatas
