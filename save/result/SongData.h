#pragma once
// UserDatas.SongData: a record without fields. The preset holds a default of
// it (SongDataSO); no set stores it and nothing reads it.
#include "engine/core/TypeInfo.h"
#include "save/files/SaveFileSO.h"

namespace UserDatas {

class SongData : public engine::Reflectable {
  TW_TYPE(SongData, engine::Reflectable)
};

namespace SO {

class SongDataSO : public SaveFileSO<SongData> {
  TW_TYPE(SongDataSO, SaveFileSO<SongData>)
};

}  // namespace SO
}  // namespace UserDatas
