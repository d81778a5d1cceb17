#pragma once
// SO.SaveSO: how the save layer names its files.
#include <string>

#include "masterdata/settings/SingletonScriptableObject.h"

namespace SO {

class SaveSO : public SingletonScriptableObjectAAS<SaveSO> {
  TW_TYPE(SaveSO, SingletonScriptableObjectAAS<SaveSO>)
 public:
  SaveSO() = default;
  SaveSO(const SaveSO&) = default;

  // The entry name under which every record's data lies in its file.
  static inline const std::string FileKey = "key";

  std::string _suffix = ".twp";
  std::string _binarySuffix = ".twpb";
};

}  // namespace SO
