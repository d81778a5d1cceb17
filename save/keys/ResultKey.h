#pragma once
// UserDatas.ResultKey: the key of the best result of one song and
// difficulty, one file each, named by the song's name and the difficulty's
// number.
#include <string>

#include "masterdata/ids/DifficultID.h"
#include "masterdata/ids/SongID.h"
#include "save/keys/IFileKey.h"

namespace UserDatas {

class ResultKey : public IFileKey {
 public:
  ID::SongID SongID{};
  ID::DifficultID DifficultID{};

  ResultKey() = default;
  ResultKey(ID::SongID songID, ID::DifficultID difficultID) : SongID(songID), DifficultID(difficultID) {}

  // "{song}/{difficulty}" by value names.
  std::string Key() const override;
  // SO.SaveSO.FileKey, "key".
  std::string EntryKey() const override;
  // "Localfiles/{dir}/{song's name}_{difficulty's number}.{ext}".
  std::string FilePath() const override;
  ID::SaveFileTypeID SaveFileType() const override { return ID::SaveFileTypeID::Result; }
  std::string ToString() const;

  // The song and difficulty of a result record (ScoreResult), taken into the
  // key or given to the record.
  template <class TScoreResult>
  void FromScoreResult(const TScoreResult& result) {
    SongID = result.SongID;
    DifficultID = result.DifficultID;
  }
  template <class TScoreResult>
  void SetResultKeyData(TScoreResult& result) const {
    result.SongID = SongID;
    result.DifficultID = DifficultID;
  }
};

}  // namespace UserDatas
