#pragma once
// UserDatas.IDKey<TID>: the key of a record that exists once per value of
// one ID type. The file is named by the value's number and holds one entry,
// "key"; the cache slot is the value's name. So renaming a value keeps its
// file, and renumbering it moves it.
#include <cstdint>
#include <string>

#include "framework/core/NetFormat.h"
#include "masterdata/ids/SaveFileTypeRecord.h"
#include "masterdata/settings/SaveSO.h"
#include "save/keys/IFileKey.h"

namespace UserDatas {

template <class TID>
class IDKey : public IFileKey {
 public:
  TID KeyID{};

  IDKey() = default;
  IDKey(TID id) : KeyID(id) {}  // implicit: a key from its ID
  explicit IDKey(std::int32_t value) : KeyID(value) {}

  std::string Key() const override { return KeyID.EnumName(); }
  std::string EntryKey() const override { return ::SO::SaveSO::FileKey; }
  std::string FilePath() const override {
    return NetFormat::Composite("Localfiles/{0}/{1}.{2}",
                                {DirectoryName(), KeyID.IntValue(), SaveFileType().Extension()});
  }
  // Each kind of key answers its own save kind; the base has none of its own.
  ID::SaveFileTypeID SaveFileType() const override { return ID::SaveFileTypeID::Default; }

  std::string DirectoryName() const { return SaveFileType().Directory(); }
  std::string ToString() const { return EntryKey() + ", " + Key() + ", " + FilePath(); }
};

}  // namespace UserDatas
