/*
 * Builds the keys of the default results, song by song with every difficulty, and stamps a result
 * made for a key with that key's data.
 */
#include "save/result/ResultFiles.h"

#include "masterdata/ids/DifficultID.h"
#include "masterdata/ids/SongID.h"
#include "save/files/KeyedSaveFileBaseMembers.h"

namespace UserDatas {

void ResultFiles::MakeDefaultKeys() {
  // Cleared first, so a repeated call rebuilds the list instead of doubling it.
  DefaultKeys.clear();
  for (ID::SongID song : ID::SongID::DisplayList())
    for (int d = 0; d < ID::DifficultID::Count(); ++d) DefaultKeys.emplace_back(song, ID::DifficultID(d));
}

void ResultFiles::OnCreate(const ResultKey* key, ScoreResult& data) {
  if (key) key->SetResultKeyData(data);
}

template class KeyedSaveFileBase<ResultFiles, ScoreResult, ResultKey, SO::ScoreResultSO, ResultDictionary>;

}  // namespace UserDatas
