#include "play/loader/PlayLoader.h"

#include "catalogue/characters/ICueSheetLoader.h"
#include "engine/assets/TextAsset.h"
#include "engine/core/Log.h"
#include "engine/render/Texture.h"
#include "play/loader/ScoreParseTask.h"

PlayLoader* PlayLoader::Ins() {
  static PlayLoader instance;
  return &instance;
}

void PlayLoader::Ready(ID::SongID songID, ID::DifficultID difficultID, const SkinIDs& skin) {
  Resource = std::make_shared<PlayResource>(this);
  Skin = skin;
  SongID = songID;
  DifficultID = difficultID;
  CompleteSkin(SongID, Skin);
  Assets = ListAssets(SongID, DifficultID, Skin);
}

void PlayLoader::CompleteSkin(ID::SongID songID, SkinIDs& skin) {
  if (std::shared_ptr<ID::SongInfo> info = songID.SongInfo()) {
    skin.BackGroundID = info->BackGroundSkinID;
    skin.BackGroundPictures.clear();
    for (ID::BackGround2dID::Enum picture : info->BackGroundPictures) skin.BackGroundPictures.emplace_back(picture);
    if (skin.BackGroundPictures.empty()) skin.BackGroundPictures.emplace_back(info->PrimaryBackGround());
  }
  const PlayConfig::Values config = PlayConfig::Get();
  skin.LaneSkinID = config.LaneSkinID;
  skin.JudgeTextSkinID = config.JudgeTextSkinID;
}

PlayLoader::AssetList PlayLoader::ListAssets(ID::SongID songID, ID::DifficultID difficultID, const SkinIDs& skin) {
  AssetList list;
  list.SpriteAtlases = {"PlaySkin/Note/Note"};
  list.TextAssets = {songID.GetScoreAddress(difficultID)};
  list.JacketSprites = {songID.GetJacketAddress(difficultID)};
  list.Templates = {skin.LaneSkinID.Address(),   skin.BackGroundID.Address(),   skin.HeaderID.Address(),
                    skin.GaugeID.Address(),      skin.CenterInfoID.Address(),   skin.MeasureLineID.Address(),
                    skin.TapNoteID.Address(),    skin.FlickNoteID.Address(),    skin.SlideNoteID.Address(),
                    skin.SlideNoteID.VertexAddress()};
  list.SkinSprites = {skin.SlideNoteID.VertexSpriteAddress(), skin.SlideNoteID.VertexNoFxSpriteAddress(),
                      skin.TapNoteID.SpriteAddress(), skin.TapNoteID.ExSpriteAddress(),
                      skin.TapNoteID.FlowSpriteAddress()};
  if (skin.JudgeTextSkinID != ID::JudgeTextSkinID::None) {
    for (ID::JudgeID judge : {ID::JudgeID::Just, ID::JudgeID::Near, ID::JudgeID::Miss})
      list.JudgeTextSprites.push_back(skin.JudgeTextSkinID.GetSpriteAddress(judge));
  }
  for (const ID::BackGround2dID& picture : skin.BackGroundPictures) list.BackGroundSprites.push_back(picture.Address());
  return list;
}

void PlayLoader::Fail(std::string message) {
  engine::Log::Error(message);
  if (!Resource) return;
  Resource->Score = nullptr;
  Resource->Error = std::move(message);
}

engine::Routine PlayLoader::OnAfterTask() {
  std::shared_ptr<PlayResource> resource = Resource;
  if (!resource) co_return;
  const std::string address = SongID.GetScoreAddress(DifficultID);
  std::shared_ptr<engine::TextAsset> text = resource->ScoreText();
  if (!text) {
    Fail("The chart " + address + " is not loaded.");
    co_return;
  }

  Score::ScoreParseTask task(text->Text(), SongID, DifficultID);
  while (!task.IsCompleted()) co_yield nullptr;
  if (!task.Result()) {
    // An empty chart would play as all-perfect: the play does not go on.
    Fail("The chart " + address + " could not be read: " + task.Error());
    co_return;
  }
  std::shared_ptr<Score::ScoreResource> score = task.Result();
  if (std::shared_ptr<engine::Sprite> jacket = resource->Jacket()) score->Jacket = jacket->texture;
  resource->Score = score;

  const std::string cueName = SongID.SongCueName();
  Sound::ICueSheetLoader* loader = Sound::ICueSheetLoader::Ins();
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
  std::optional<engine::CueInfo> cue = handle->Sheet->GetCueInfo(0);
  if (!cue || cue->length <= 0) {
    Fail("The song's cue sheet " + cueName + " has no playable cue 0.");
    co_return;
  }
  score->CueInfo = *cue;
}
