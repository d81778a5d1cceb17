/*
 * Shows the jacket and the difficulty label of the chart selected in SceneResources. Initialize,
 * attached to ResultView while the object lives, reads the song and difficulty there and not from
 * the last result.
 */
#include "scenes/result/JacketInfoObject.h"

#include "engine/core/TypeInfo.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "flow/cache/AssetsCache.h"
#include "flow/scene/SceneResources.h"
#include "framework/core/NetFormat.h"
#include "masterdata/catalogues/SongInfo.h"
#include "scenes/result/ResultView.h"

namespace ResultScene {

TW_DEFINE_TYPE(JacketInfoObject, "ResultScene.JacketInfoObject") {
  TW_FIELD(JacketImage);
  TW_FIELD(DifficultText);
}

void JacketInfoObject::Awake() {
  engine::Behaviour::Awake();
  ResultView::Attach(*this, engine::Action(this, &JacketInfoObject::Initialize));
}

void JacketInfoObject::OnDestroy() {
  ResultView::Detach(engine::Action(this, &JacketInfoObject::Initialize));
  engine::Behaviour::OnDestroy();
}

std::string JacketInfoObject::DifficultString(ID::SongID song, ID::DifficultID difficulty) {
  std::string name = difficulty.EnumName();
  // Only ASCII a to z are raised, whatever the locale; other characters stay as they are.
  for (char& c : name)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  std::shared_ptr<ID::SongInfo> info = song.SongInfo();
  // The catalogue value is ten times the level, and the division drops the rest: 78 becomes 7,
  // which D2 shows as 07. A song without catalogue info shows 00.
  const int level = info ? ID::SongInfo::At(info->Difficulty, difficulty) / 10 : 0;
  return NetFormat::Composite("{0} {1:D2}", {name.c_str(), level});
}

void JacketInfoObject::Initialize() {
  SceneResources* resources = SceneResources::Ins();
  const ID::SongID song = resources->SongID;
  const ID::DifficultID difficulty = resources->DifficultID;
  if (JacketImage) JacketImage->SetSprite(AssetsCache::Get<engine::Sprite>(song.GetJacketAddress(difficulty)));
  if (DifficultText) {
    DifficultText->SetText(DifficultString(song, difficulty));
    // The outline colour is the same for all difficulties.
    DifficultText->GetFontMaterial()->SetColor("_OutlineColor", engine::Color(1.0f, 0.8f, 0.5f, 1.0f));
  }
}

}  // namespace ResultScene
