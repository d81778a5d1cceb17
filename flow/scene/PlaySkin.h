#pragma once
// The skin of every part of the play field for one play. The scene
// hand-over owns one for the whole run; the play loader fills it before
// each play.
#include <vector>

#include "engine/core/TypeInfo.h"
#include "masterdata/ids/BackGround2dID.h"
#include "masterdata/ids/BackGroundSkinID.h"
#include "masterdata/ids/CenterInfoSkinID.h"
#include "masterdata/ids/FlickNoteSkinID.h"
#include "masterdata/ids/GaugeSkinID.h"
#include "masterdata/ids/JudgeTextSkinID.h"
#include "masterdata/ids/LaneSkinID.h"
#include "masterdata/ids/MeasureLineSkinID.h"
#include "masterdata/ids/PlayHeaderSkinID.h"
#include "masterdata/ids/SlideNoteSkinID.h"
#include "masterdata/ids/TapNoteSkinID.h"

class PlaySkin : public engine::Reflectable {
  TW_TYPE(PlaySkin, engine::Reflectable)
 public:
  ID::MeasureLineSkinID MeasureLineID = ID::MeasureLineSkinID::MeasureLine;
  ID::TapNoteSkinID TapNoteID = ID::TapNoteSkinID::TapNote;
  ID::FlickNoteSkinID FlickNoteID = ID::FlickNoteSkinID::FlickNote;
  ID::SlideNoteSkinID SlideNoteID = ID::SlideNoteSkinID::SlideNote;
  ID::BackGroundSkinID BackGroundID = ID::BackGroundSkinID::Default;
  std::vector<ID::BackGround2dID> BackGroundPictures{ID::BackGround2dID::DayTown};
  ID::LaneSkinID LaneSkinID = ID::LaneSkinID::Default;
  ID::GaugeSkinID GaugeID = ID::GaugeSkinID::Default;
  ID::PlayHeaderSkinID HeaderID = ID::PlayHeaderSkinID::Default;
  ID::CenterInfoSkinID CenterInfoID = ID::CenterInfoSkinID::Combo;
  ID::JudgeTextSkinID JudgeTextSkinID = ID::JudgeTextSkinID::Default;

  // The first background picture; DayTown when there is none.
  ID::BackGround2dID PrimaryBackGroundPicture() const {
    return BackGroundPictures.empty() ? ID::BackGround2dID(ID::BackGround2dID::DayTown) : BackGroundPictures.front();
  }
};
