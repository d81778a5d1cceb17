#pragma once
// PlayLoader: the play scene's loader. Ready lists the chart, the jacket, the
// skin's templates and sprites and the background pictures for the loading
// manager to bring into the asset cache; the after-task then parses the
// chart on a worker thread (polled once a frame) and loads the song's cue
// sheet.
#include <memory>
#include <string>

#include "engine/core/Routine.h"
#include "flow/loading/ResourceLoaderBase.h"
#include "flow/scene/PlaySkin.h"
#include "masterdata/ids/DifficultID.h"
#include "masterdata/ids/SongID.h"
#include "play/loader/PlayResource.h"

class PlayLoader : public ResourceLoaderBase<PlayLoader> {
 public:
  std::shared_ptr<PlayResource> Resource;
  ID::SongID SongID = ID::SongID::Invalid;
  ID::DifficultID DifficultID = ID::DifficultID::Invalid;
  ::PlaySkin Skin;

  // The song, difficulty and skin of the scene hand-over.
  void Ready() override;
  // A new resource for the song and difficulty; the skin is completed in
  // place from the song and the player's settings, then listed with the chart.
  void Ready(ID::SongID songID, ID::DifficultID difficultID, ::PlaySkin& skin);
  engine::Routine DoLoadAAS() override;
  // The chart parsed off the main thread, the jacket, the song's cue sheet.
  engine::Routine OnAfterTask() override;

  // The skin's background and the player's lane and judge-text skins.
  static void CompleteSkin(ID::SongID songID, ::PlaySkin& skin);

 private:
  void Fail(std::string message);
};
