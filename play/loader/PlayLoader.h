#pragma once
// PlayLoader: the play scene's loader. Ready lists the chart, the jacket, the
// skin's templates and sprites and the background pictures; once they are in
// the asset cache, the after-task parses the chart on a worker thread
// (polled once a frame) and loads the song's cue sheet.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Routine.h"
#include "masterdata/catalogues/SongInfo.h"
#include "masterdata/ids/BackGround2dID.h"
#include "masterdata/ids/BackGroundSkinID.h"
#include "masterdata/ids/CenterInfoSkinID.h"
#include "masterdata/ids/DifficultID.h"
#include "masterdata/ids/FlickNoteSkinID.h"
#include "masterdata/ids/GaugeSkinID.h"
#include "masterdata/ids/JudgeID.h"
#include "masterdata/ids/JudgeTextSkinID.h"
#include "masterdata/ids/LaneSkinID.h"
#include "masterdata/ids/MeasureLineSkinID.h"
#include "masterdata/ids/PlayHeaderSkinID.h"
#include "masterdata/ids/SlideNoteSkinID.h"
#include "masterdata/ids/SongID.h"
#include "masterdata/ids/TapNoteSkinID.h"
#include "play/core/PlayConfig.h"
#include "play/loader/PlayResource.h"

class PlayLoader {
 public:
  // The addresses Ready lists, by the type they load as, in order.
  struct AssetList {
    std::vector<std::string> SpriteAtlases;
    std::vector<std::string> TextAssets;
    std::vector<std::string> JacketSprites;
    std::vector<std::string> Templates;
    std::vector<std::string> SkinSprites;
    std::vector<std::string> JudgeTextSprites;
    std::vector<std::string> BackGroundSprites;
  };
  // The skin of one play, as the loader reads and completes it.
  struct SkinIDs {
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
  };

  // The one loader of the play scene, made at first use and reused for every play.
  static PlayLoader* Ins();

  std::shared_ptr<PlayResource> Resource;
  ID::SongID SongID = ID::SongID::Invalid;
  ID::DifficultID DifficultID = ID::DifficultID::Easy;
  SkinIDs Skin;
  AssetList Assets;

  // A new resource for the song and difficulty, the skin completed from the
  // song and the player's settings, and the list of assets to load.
  void Ready(ID::SongID songID, ID::DifficultID difficultID, const SkinIDs& skin);

  // The skin's fields completed in place from the song and the settings.
  static void CompleteSkin(ID::SongID songID, SkinIDs& skin);
  static AssetList ListAssets(ID::SongID songID, ID::DifficultID difficultID, const SkinIDs& skin);

  // The chart parsed off the main thread, the jacket, the song's cue sheet.
  engine::Routine OnAfterTask();

 private:
  void Fail(std::string message);
};
