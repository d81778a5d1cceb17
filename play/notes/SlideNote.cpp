#include "play/notes/SlideNote.h"

#include "engine/core/TypeInfo.h"
#include "masterdata/ids/JudgeLimitID.h"
#include "masterdata/ids/JudgeLimitRecord.h"

TW_DEFINE_TYPE(Score::Objects::SlideNote, "Score.Objects.SlideNote") {
  TW_METHOD(ExecuteCache);
  TW_METHOD(ExecuteFlow);
  TW_METHOD(ExecuteSuccess);
  TW_METHOD(ExecuteFailed);
}

namespace Score::Objects {

void SlideNote::Initialize(Raw::IBase* data) {
  NoteBase::Initialize(data);
  _judgeIndex = 0;
  GoNext(eState::Flow);
}

void SlideNote::ExecuteFlow() {
  if (!ScoreData) return;
  const auto& judges = ScoreData->JudgeList();
  const float late = ID::JudgeLimitID::GetRecord(ID::JudgeLimitID::Enum::BadLate).Second;
  while (_judgeIndex < static_cast<int>(judges.size())) {
    const float at = ScoreSecond() + judges[static_cast<size_t>(_judgeIndex)]->Second();
    const float gap = PlayingSecond() - at;
    const bool due = IsAuto() ? gap > 0.0f : gap >= late;
    if (!due) break;
    ++_judgeIndex;
    if (IsAuto()) {
      if (PlaySeq) PlaySeq->OnJudge.Invoke(this, ID::JudgeLimitID::GetJudgeID(0.0f, false), 0.0f);
    } else if (PlaySeq) {
      PlaySeq->OnJudge.Invoke(this, ID::JudgeID::Miss, gap);
    }
  }
  if (_judgeIndex >= static_cast<int>(judges.size())) ResistCache(false);
}

void SlideNote::ResistCache(bool isInitialize) {
  GoNext(eState::Cache);
  NoteBase::ResistCache(isInitialize);
}

}  // namespace Score::Objects
