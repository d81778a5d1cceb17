/*
 * Lists and loads what the home, song select, result and shop scenes need beyond the shared loader
 * behaviour. A Ready override clears the old lists through the base class and then queues batches
 * of addresses. An OnAfterTask override yields picture and voice routines one after another once
 * those batches are in. What to load comes from SelectedActors and SceneResources, read while the
 * loader runs.
 */
#include "flow/loading/SceneLoaders.h"

#include "catalogue/pictures/PictureInfo.h"
#include "engine/core/GameObject.h"
#include "engine/render/Texture.h"
#include "flow/scene/SceneResources.h"
#include "flow/scene/SelectedActors.h"
#include "masterdata/catalogues/SongInfo.h"
#include "masterdata/ids/ActorID.h"
#include "masterdata/ids/BackGround2dID.h"
#include "masterdata/ids/BackGroundSkinID.h"
#include "masterdata/ids/PersonID.h"
#include "masterdata/ids/PictureID.h"
#include "masterdata/ids/SongID.h"

namespace {

// The picture's sprites; a picture without its information waits a frame instead.
engine::Routine LoadPictureSprites(ID::PictureID picture) {
  // The information is held by a shared pointer in the routine, so it outlives the sprite loading
  // it started.
  std::shared_ptr<ID::PictureInfo> info = picture.PictureInfo();
  if (info) {
    co_yield info->LoadSprites();
  } else {
    co_yield nullptr;
  }
}

// A person without a valid voice type has no cue sheet to load, so the routine then ends without
// yielding.
engine::Routine LoadConvVoice(ID::PictureID picture) {
  ID::PersonID person = picture.PersonID();
  if (person.ConvVoiceTypeID().IsValid()) co_yield person.LoadConvVoiceCueSheet();
}

}  // namespace

engine::Routine HomeLoader::OnAfterTask() {
  // Both ids are copied before the first yield, so sprites and voices belong to the same pair even
  // if the selection changes during loading.
  ID::ActorID main = SelectedActors::MainID();
  ID::ActorID partner = SelectedActors::PartnerID();
  co_yield LoadPictureSprites(main.PictureID());
  co_yield LoadPictureSprites(partner.PictureID());
  co_yield LoadConvVoice(main.PictureID());
  co_yield LoadConvVoice(partner.PictureID());
}

void SongSelectLoader::Ready() {
  // The base call must come first: it clears the lists and would drop batches added before it.
  ResourceLoaderImpl::Ready();
  std::vector<std::string> jackets;
  for (const ID::SongID& song : ID::SongID::DisplayList()) jackets.push_back(song.JacketAddress());
  AddLoader<engine::Sprite>(std::move(jackets));
  AddLoader<engine::GameObject>(std::vector<ID::BackGroundSkinID>{ID::BackGroundSkinID::Default});
  AddLoader<engine::GameObject>(std::vector<ID::BackGroundSkinID>{ID::BackGroundSkinID::CrossFade_01});
  // One id per call gives each picture its own batch. With one batch for the jackets and two for
  // the templates, AssetLoaders ends up with eight entries.
  for (ID::BackGround2dID picture : {ID::BackGround2dID::DayTown, ID::BackGround2dID::NightSky,
                                     ID::BackGround2dID::NightTown, ID::BackGround2dID::TWstagebg_1,
                                     ID::BackGround2dID::TWstagebg_2})
    AddLoader<engine::Sprite>(std::vector<ID::BackGround2dID>{picture});
}

void ResultLoader::Ready() {
  ResourceLoaderImpl::Ready();
  SceneResources* resources = SceneResources::Ins();
  // Without a hand-over object both ids are Invalid, which the checks below turn into fewer
  // batches.
  ID::SongID song = resources ? resources->SongID : ID::SongID(ID::SongID::Invalid);
  ID::DifficultID difficulty = resources ? resources->DifficultID : ID::DifficultID(ID::DifficultID::Invalid);
  // Opened on its own there is no song: no jacket to ask for.
  if (song.IsValid()) AddLoader<engine::Sprite>(std::vector<std::string>{song.GetJacketAddress(difficulty)});
  if (std::shared_ptr<ID::SongInfo> info = song.SongInfo()) {
    ID::BackGround2dID background(info->PrimaryBackGround());
    // A song may name no valid background; the default template is still listed below.
    if (background.IsValid()) AddLoader<engine::Sprite>(std::vector<ID::BackGround2dID>{background});
  }
  AddLoader<engine::GameObject>(std::vector<ID::BackGroundSkinID>{ID::BackGroundSkinID::Default});
}

engine::Routine ResultLoader::OnAfterTask() {
  std::shared_ptr<ID::PictureInfo> info = SelectedActors::MainID().PictureID().PictureInfo();
  if (info) co_yield info->LoadSprites();
}

engine::Routine ShopLoader::OnAfterTask() {
  std::shared_ptr<ID::PictureInfo> info = ID::PictureID(ID::PictureID::Dovane_Default).PictureInfo();
  if (info) co_yield info->LoadSprites();
}
