/*
 * Registers the empty song record and its preset wrapper.
 */
#include "save/result/SongData.h"

namespace UserDatas {

TW_DEFINE_TYPE(SongData, "UserDatas.SongData") {}

namespace SO {

TW_DEFINE_TYPE(SongDataSO, "UserDatas.SO.SongDataSO") {}

}  // namespace SO
}  // namespace UserDatas
