#pragma once
// ID.SongInfo: the per-song info asset (label "ValsetIDSO"): chart levels and
// flags per difficulty, credits, jacket framing, the stage background.
//
// Per-difficulty entries are read with a bounds check: content may give
// fewer than four, and a missing entry reads as 0, false or empty.
#include <string>
#include <vector>

#include "masterdata/catalogues/PictureClipInfo.h"
#include "masterdata/difvalue/DifBool.h"
#include "masterdata/difvalue/DifFloat.h"
#include "masterdata/difvalue/DifInt.h"
#include "masterdata/difvalue/DifStr.h"
#include "masterdata/id/ValsetIDSO.h"
#include "masterdata/ids/BackGround2dID.h"
#include "masterdata/ids/BackGroundSkinID.h"
#include "masterdata/ids/DifficultID.h"
#include "masterdata/ids/SongID.h"

namespace ID {

class SongInfo : public ValsetIDSOAutoLoad<SongID> {
  TW_TYPE(SongInfo, ValsetIDSOAutoLoad<SongID>)
 public:
  SongInfo();

  // The song this asset belongs to: Parse of its value name.
  SongID SourceID() const override { return SongID::Parse(_enumName); }
  // Entry 0 of BackGroundPictures; DayTown when there is none.
  BackGround2dID::Enum PrimaryBackGround() const;
  // The whole level ("12" for 125 tenths), "-" for no level.
  std::string GetDifficultyText(DifficultID d) const;
  // The exact level as the rating's chart constant (12.5 for 125).
  float GetScoreConstant(DifficultID d) const;
  // Every difficulty that has a chart is secret (true without any chart).
  bool IsAllSecret() const;
  // The framing of the difficulty's own jacket when it has one, else of the
  // common jacket; none when the framing list has no such entry.
  const Picture::PictureClipInfo* GetJacketClipInfo(DifficultID d) const;

  // Bounds-checked entries of the per-difficulty fields.
  static std::int32_t At(const DifInt& values, DifficultID d);
  static bool At(const DifBool& values, DifficultID d);

  // "yyyy/MM/dd".
  std::string FirstUpdateDay = "2020/04/01";
  std::string LastUpdateDay = "2020/04/01";
  // Levels in tenths (125 is level 12.5); 0 means no level.
  DifInt Difficulty;
  DifBool ScoreExist;
  DifBool EditScoreExist;
  DifBool DefaultUnlockState;
  DifBool IsSecret;
  DifBool UniqueJacketExist;
  DifStr Illustrator;
  // Entry 0 frames the common jacket, entry d difficulty d's own jacket.
  std::vector<Picture::PictureClipInfo> JacketClipInfo{Picture::PictureClipInfo(0.5f, 0.5f, 0.0f, 1.0f)};
  ::ID::BackGroundSkinID BackGroundSkinID = ::ID::BackGroundSkinID::Default;
  std::vector<BackGround2dID::Enum> BackGroundPictures{BackGround2dID::Enum::DayTown};
  DifFloat DispBpm;
  DifFloat StartBpm;
  DifFloat MinBpm;
  DifFloat MaxBpm;
};

}  // namespace ID
