#pragma once
// UserDatas.KeyedSaveFileIDKeyBase: a keyed set with one record per value of
// one ID type. Its default keys are every value from 0 to Count - 1, reserved
// slots included.
#include "save/files/KeyedSaveFileBase.h"

namespace UserDatas {

template <class TClass, class TID, class TRecord, class TSO, class TKey, class TDictionary>
class KeyedSaveFileIDKeyBase : public KeyedSaveFileBase<TClass, TRecord, TKey, TSO, TDictionary> {
 public:
  void MakeDefaultKeys() override {
    const int count = TID::Count();
    this->DefaultKeys.clear();
    for (int i = 0; i < count; ++i) {
      TKey key;
      key.KeyID.IntValue(i);
      this->DefaultKeys.push_back(key);
    }
  }
};

}  // namespace UserDatas
