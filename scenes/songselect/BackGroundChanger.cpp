/*
 * Loads and shows the background of the selected song and animates it. OnChange publishes the
 * wanted skin and picture in CurrentBackGroundID and CurrentTextureID before it first waits, then
 * checks them again afterwards, so a routine whose values have been replaced leaves the display
 * alone. The instance it made still goes into BackGroundList for later use. Update drives only the
 * instance of the current skin.
 */
#include "scenes/songselect/BackGroundChanger.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "flow/cache/AssetsCache.h"
#include "masterdata/catalogues/SongInfo.h"
#include "masterdata/id/IDExtensions.h"
#include "play/stage/BackGroundCrossFadeObject.h"
#include "play/stage/BackGroundObject.h"
#include "play/stage/BackGroundSpineObject.h"
#include "scenes/songselect/SongSelector.h"

TW_DEFINE_TYPE(BackGroundChanger, "BackGroundChanger") {}

namespace {

std::shared_ptr<engine::Sprite> PictureSprite(const std::vector<ID::BackGround2dID::Enum>& pictures, size_t i) {
  // An index past the end gives null, so a song with a single picture leaves the second renderer
  // empty.
  if (i >= pictures.size()) return nullptr;
  return AssetsCache::Get<engine::Sprite>(ID::BackGround2dID(pictures[i]).Address());
}

}  // namespace

void BackGroundChanger::Update() {
  SingletonInScene::Update();
  auto it = BackGroundList.find(CurrentBackGroundID);
  if (it == BackGroundList.end() || !it->second) return;
  const float second = engine::Time::TimeSinceStart();
  if (CurrentBackGroundID == ID::BackGroundSkinID::CrossFade_01) {
    // A three-second cycle: at 7.5 s, 7.5 / 3 = 2.5, so the fade gets 0.5.
    if (auto* crossFade = dynamic_cast<BackGroundCrossFadeObject*>(it->second.Get()))
      crossFade->UpdateFade(std::fmod(second / 3.0f, 1.0f));
  } else if (CurrentBackGroundID == ID::BackGroundSkinID::Default) {
    if (auto* background = dynamic_cast<BackGroundObject*>(it->second.Get()); background && background->Renderer())
      background->Fader().Update(second);
  }
}

engine::Routine BackGroundChanger::OnChange() {
  SongSelect::SongSelector* selector = SongSelect::SongSelector::Ins();
  if (!selector) co_return;
  // Everything needed from the song is copied before the first co_yield, because the selection can
  // change during a load.
  const ID::SongID song = selector->SongID;
  std::shared_ptr<ID::SongInfo> info = song.SongInfo();
  if (!info) co_return;
  const ID::BackGroundSkinID skin = info->BackGroundSkinID;
  const ID::BackGround2dID picture(info->PrimaryBackGround());
  const std::vector<ID::BackGround2dID::Enum> pictures = info->BackGroundPictures;

  // Compared before the assignment below, which would otherwise make it false every time.
  const bool changed = skin != CurrentBackGroundID;
  CurrentBackGroundID = skin;
  CurrentTextureID = picture;

  if (skin.IsValid() && !BackGroundList.contains(skin)) {
    const std::vector<ID::BackGroundSkinID> skins{skin};
    co_yield AssetsCache::LoadWait<engine::GameObject>(skins);
    // Another routine may have made this skin during the wait; a second instance would replace it
    // in the map and leave the first one orphaned in the scene.
    if (!BackGroundList.contains(skin)) {
      engine::Behaviour* made = nullptr;
      switch (skin.Value) {
        case ID::BackGroundSkinID::Enum::CrossFade_01:
          if (auto* crossFade = ID::IDExtensions::AssetInstantiate<BackGroundCrossFadeObject>(skin, transform())) {
            if (crossFade->Renderer) crossFade->Renderer->sprite = PictureSprite(pictures, 0);
            if (crossFade->SubRenderer) crossFade->SubRenderer->sprite = PictureSprite(pictures, 1);
            made = crossFade;
          }
          break;
        case ID::BackGroundSkinID::Enum::SkeletalDefault:
          made = ID::IDExtensions::AssetInstantiate<BackGroundSpineObject>(skin, transform());
          break;
        default:
          if (auto* background = ID::IDExtensions::AssetInstantiate<BackGroundObject>(skin, transform())) {
            background->Fader().EnableFader = false;
            made = background;
          }
          break;
      }
      // A failed instantiation is not stored, so the next song with this skin tries again. A new
      // instance stays hidden until the switch below.
      if (made) {
        BackGroundList[skin] = made;
        made->gameObject()->SetActive(false);
      }
    }
  }

  if (picture.IsValid() && std::find(BackGround2DList.begin(), BackGround2DList.end(), picture) == BackGround2DList.end()) {
    const std::vector<ID::BackGround2dID> sprites{picture};
    co_yield AssetsCache::LoadWait<engine::Sprite>(sprites);
    BackGround2DList.push_back(picture);
  }

  // If skin X is still loading when a song with skin Y is chosen, the routine for X fails this
  // test and Y stays visible.
  if (changed && CurrentBackGroundID == skin) {
    for (auto& [id, object] : BackGroundList)
      if (object) object->gameObject()->SetActive(id == CurrentBackGroundID);
    auto it = BackGroundList.find(CurrentBackGroundID);
    if (it != BackGroundList.end())
      if (auto* background = dynamic_cast<BackGroundObject*>(it->second.Get())) background->OnLoad();
  }

  // Not tied to changed: two songs with the same skin but different pictures still need the new
  // texture.
  if (CurrentTextureID == picture) {
    auto it = BackGroundList.find(CurrentBackGroundID);
    if (it != BackGroundList.end())
      if (auto* background = dynamic_cast<BackGroundObject*>(it->second.Get())) {
        background->OnLoad();
        background->SetTexture(CurrentTextureID);
      }
  }
}
