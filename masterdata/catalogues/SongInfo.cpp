/*
 * Registers the song asset's fields for reflection and derives display text, rating constant,
 * secrecy and jacket framing from them. The per-difficulty readers go through At, which uses the
 * difficulty's number as the index, so a list that content left short reads as 0 or false instead
 * of failing.
 */
#include "masterdata/catalogues/SongInfo.h"

#include "framework/core/PrimitiveTypeExtensions.h"

namespace ID {

TW_DEFINE_TYPE(SongInfo, "ID.SongInfo") {
  TW_FIELD(FirstUpdateDay);
  TW_FIELD(LastUpdateDay);
  TW_FIELD(Difficulty);
  TW_FIELD(ScoreExist);
  TW_FIELD(EditScoreExist);
  TW_FIELD(DefaultUnlockState);
  TW_FIELD(IsSecret);
  TW_FIELD(UniqueJacketExist);
  TW_FIELD(Illustrator);
  TW_FIELD(JacketClipInfo);
  TW_FIELD(BackGroundSkinID);
  TW_FIELD(BackGroundPictures);
  TW_FIELD(DispBpm);
  TW_FIELD(StartBpm);
  TW_FIELD(MinBpm);
  TW_FIELD(MaxBpm);
}

SongInfo::SongInfo() = default;

std::int32_t SongInfo::At(const DifInt& values, DifficultID d) {
  return PrimitiveTypeExtensions::GetOrDefault(values.Value, d.IntValue());
}

bool SongInfo::At(const DifBool& values, DifficultID d) {
  return PrimitiveTypeExtensions::GetOrDefault(values.Value, d.IntValue());
}

BackGround2dID::Enum SongInfo::PrimaryBackGround() const {
  return BackGroundPictures.empty() ? BackGround2dID::Enum::DayTown : BackGroundPictures.front();
}

std::string SongInfo::GetDifficultyText(DifficultID d) const {
  std::int32_t tenths = At(Difficulty, d);
  // Integer division drops the tenths, so 125 gives "12" and 5 gives "0"; only exactly 0 gives
  // "-".
  return tenths == 0 ? "-" : std::to_string(tenths / 10);
}

float SongInfo::GetScoreConstant(DifficultID d) const { return static_cast<float>(At(Difficulty, d)) / 10.0f; }

bool SongInfo::IsAllSecret() const {
  bool result = true;
  for (DifficultID d : DifficultID::MakeEnumerable())
    if (At(ScoreExist, d)) result = result && At(IsSecret, d);
  return result;
}

const Picture::PictureClipInfo* SongInfo::GetJacketClipInfo(DifficultID d) const {
  // A difficulty without its own jacket uses entry 0, but one flagged as having its own and
  // lacking an entry gets null, not entry 0. The result points into JacketClipInfo, so changing
  // that list can leave it dangling.
  int index = At(UniqueJacketExist, d) ? d.IntValue() : 0;
  if (!PrimitiveTypeExtensions::IsRange(JacketClipInfo, index)) return nullptr;
  return &JacketClipInfo[static_cast<std::size_t>(index)];
}

}  // namespace ID
