#pragma once
// UserDatas.ResultFiles: the best results, one per displayed song and
// difficulty; results of other songs join the cache when loaded with
// creation allowed.
#include <memory>
#include <string>

#include "framework/core/UDictionary.h"
#include "save/files/KeyedSaveFileBase.h"
#include "save/keys/ResultKey.h"
#include "save/result/ScoreResult.h"
#include "save/result/ScoreResultSO.h"

namespace UserDatas {

class ResultDictionary : public UDictionary<std::string, std::shared_ptr<ScoreResult>> {
 public:
  using UDictionary::UDictionary;
};

class ResultFiles
    : public KeyedSaveFileBase<ResultFiles, ScoreResult, ResultKey, SO::ScoreResultSO, ResultDictionary> {
 public:
  // Each song of the display list in order, difficulties Easy to Awake.
  void MakeDefaultKeys() override;
  // A result made for a key names its song and difficulty; one made without
  // a key (the play's own) keeps the default's until the play fills it in.
  void OnCreate(const ResultKey* key, ScoreResult& data) override;
};

// Compiled once, in ResultFiles.cpp.
extern template class KeyedSaveFileBase<ResultFiles, ScoreResult, ResultKey, SO::ScoreResultSO, ResultDictionary>;

}  // namespace UserDatas
