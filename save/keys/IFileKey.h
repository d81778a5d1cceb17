#pragma once
// UserDatas.IFileKey: how a keyed record is found. The file under the user
// data folder that holds it, its entry in that file, and its slot in the
// set's cache; the save kind names the folder and the file extension.
#include <string>

#include "masterdata/ids/SaveFileTypeID.h"

namespace UserDatas {

class IFileKey {
 public:
  virtual ~IFileKey() = default;
  // The record's slot in the set's cache; unique per record.
  virtual std::string Key() const = 0;
  // The record's entry inside its file.
  virtual std::string EntryKey() const = 0;
  // The file, relative to the user data folder; always under "Localfiles/".
  virtual std::string FilePath() const = 0;
  virtual ID::SaveFileTypeID SaveFileType() const = 0;
};

}  // namespace UserDatas
