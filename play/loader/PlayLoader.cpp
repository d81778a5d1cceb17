/*
 * Prepares a play in two stages. Ready creates an empty resource, settles the skin and registers
 * the asset addresses; with those assets in the cache, OnAfterTask parses the chart text, attaches
 * the jacket and loads the song's cue sheet. Both stages share Resource, SongID, DifficultID and
 * Skin, so Ready must come first. A chart or cue sheet failure goes through Fail, which leaves the
 * resource with a message and no chart.
 */
#include "play/loader/PlayLoader.h"

#include <vector>

#include "catalogue/characters/ICueSheetLoader.h"
#include "engine/assets/TextAsset.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Texture.h"
#include "flow/scene/SceneResources.h"
#include "masterdata/catalogues/SongInfo.h"
#include "masterdata/ids/BackGround2dID.h"
#include "masterdata/ids/JudgeID.h"
#include "play/core/PlayConfig.h"
#include "play/loader/ScoreParseTask.h"

void PlayLoader::Ready() {
  ResourceLoaderImpl::Ready();
  SceneResources* resources = SceneResources::Ins();
  if (!resources) return;
  Ready(resources->SongID, resources->DifficultID, resources->PlaySkin);
}

void PlayLoader::Ready(ID::SongID songID, ID::DifficultID difficultID, ::PlaySkin& skin) {
  // A new object per Ready drops the chart and error of the previous play.
  Resource = std::make_shared<PlayResource>(this);
  SongID = songID;
  DifficultID = difficultID;
  // This changes the caller's skin too, and must precede the copy, because the addresses below are
  // built from Skin.
  CompleteSkin(SongID, skin);
  Skin = skin;

  SpriteAtlases = {"PlaySkin/Note/Note"};
  AddLoader<engine::TextAsset>(std::vector<std::string>{SongID.GetScoreAddress(DifficultID)});
  AddLoader<engine::Sprite>(std::vector<std::string>{SongID.GetJacketAddress(DifficultID)});
  AddLoader<engine::GameObject>(std::vector<std::string>{
      Skin.LaneSkinID.Address(), Skin.BackGroundID.Address(), Skin.HeaderID.Address(), Skin.GaugeID.Address(),
      Skin.CenterInfoID.Address(), Skin.MeasureLineID.Address(), Skin.TapNoteID.Address(),
      Skin.FlickNoteID.Address(), Skin.SlideNoteID.Address(), Skin.SlideNoteID.VertexAddress()});
  AddLoader<engine::Sprite>(std::vector<std::string>{
      Skin.SlideNoteID.VertexSpriteAddress(), Skin.SlideNoteID.VertexNoFxSpriteAddress(),
      Skin.TapNoteID.SpriteAddress(), Skin.TapNoteID.ExSpriteAddress(), Skin.TapNoteID.FlowSpriteAddress()});
  if (Skin.JudgeTextSkinID != ID::JudgeTextSkinID::None) {
    std::vector<std::string> judges;
    // JustPlus has no sprite in this list.
    for (ID::JudgeID judge : {ID::JudgeID::Just, ID::JudgeID::Near, ID::JudgeID::Miss})
      judges.push_back(Skin.JudgeTextSkinID.GetSpriteAddress(judge));
    AddLoader<engine::Sprite>(std::move(judges));
  }
  for (const ID::BackGround2dID& picture : Skin.BackGroundPictures)
    AddLoader<engine::Sprite>(std::vector<ID::BackGround2dID>{picture});
}

engine::Routine PlayLoader::DoLoadAAS() { co_yield ResourceLoaderImpl::DoLoadAAS(); }

void PlayLoader::CompleteSkin(ID::SongID songID, ::PlaySkin& skin) {
  if (std::shared_ptr<ID::SongInfo> info = songID.SongInfo()) {
    skin.BackGroundID = info->BackGroundSkinID;
    // Clearing first keeps pictures from an earlier completion of the same skin from piling up.
    skin.BackGroundPictures.clear();
    for (ID::BackGround2dID::Enum picture : info->BackGroundPictures) skin.BackGroundPictures.emplace_back(picture);
    // A song without a picture list falls back to its primary background, so the list is not left
    // empty.
    if (skin.BackGroundPictures.empty()) skin.BackGroundPictures.emplace_back(info->PrimaryBackGround());
  }
  const PlayConfig::Values config = PlayConfig::Get();
  skin.LaneSkinID = config.LaneSkinID;
  skin.JudgeTextSkinID = config.JudgeTextSkinID;
}

// Score is cleared together with setting Error, so a chart that OnAfterTask has already stored
// does not stay in the resource.
void PlayLoader::Fail(std::string message) {
  engine::Log::Error(message);
  if (!Resource) return;
  Resource->Score = nullptr;
  Resource->Error = std::move(message);
}

engine::Routine PlayLoader::OnAfterTask() {
  // This reference keeps the resource alive across the yields below, even if Ready replaces the
  // member.
  std::shared_ptr<PlayResource> resource = Resource;
  if (!resource) co_return;
  const std::string address = SongID.GetScoreAddress(DifficultID);
  std::shared_ptr<engine::TextAsset> text = resource->ScoreText();
  if (!text) {
    Fail("The chart " + address + " is not loaded.");
    co_return;
  }

  // The task lives in this coroutine's frame; if the routine is destroyed early, the task's
  // destructor waits for the worker.
  Score::ScoreParseTask task(text->Text(), SongID, DifficultID);
  while (!task.IsCompleted()) co_yield nullptr;
  if (!task.Result()) {
    // An empty chart would play as all-perfect: the play does not go on.
    Fail("The chart " + address + " could not be read: " + task.Error());
    co_return;
  }
  std::shared_ptr<Score::ScoreResource> score = task.Result();
  if (std::shared_ptr<engine::Sprite> jacket = resource->Jacket()) score->Jacket = jacket->texture;
  // The chart is stored before the cue sheet is loaded; the failures below take it back through
  // Fail.
  resource->Score = score;

  const std::string cueName = SongID.SongCueName();
  Sound::ICueSheetLoader* loader = Sound::ICueSheetLoader::Ins();
  // Without a loader the handle is null and ends in the same failure as a missing sheet.
  std::shared_ptr<Sound::CueSheetLoadHandle> handle =
      loader ? loader->LoadCueSheet(cueName, SongID.AcbName(), "") : nullptr;
  if (!handle || !handle->Sheet) {
    Fail("Cue Load Error " + cueName);
    co_return;
  }
  while (handle->IsLoading()) co_yield nullptr;
  score->CueSheet = handle->Sheet;
  if (handle->IsError()) {
    engine::Log::Info("Cue Load Error " + cueName);
    // Without its length the play would end at once.
    Fail("The song's cue sheet " + cueName + " could not be loaded: " + handle->Sheet->ErrorText());
    co_return;
  }
  // Cue 0 supplies the song's length, so an absent cue or a length of 0 or less is a failure.
  std::optional<engine::CueInfo> cue = handle->Sheet->GetCueInfo(0);
  if (!cue || cue->length <= 0) {
    Fail("The song's cue sheet " + cueName + " has no playable cue 0.");
    co_return;
  }
  score->CueInfo = *cue;
}
