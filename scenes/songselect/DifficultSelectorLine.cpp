/*
 * Shows one difficulty of the current song and selects that difficulty when tapped. SetDifficutlID
 * sets what stays fixed for the button, its name, frame and bonus label, and calls UpdateInfo for
 * what depends on the song; DifficultSelector calls UpdateInfo again on song changes. Awake binds
 * the tap, which goes to the SongSelector, and Update blinks the bonus label.
 */
#include "scenes/songselect/DifficultSelectorLine.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/render/Texture.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Retarget.h"
#include "engine/ui/Text.h"
#include "flow/audio/SE_Common.h"
#include "flow/scene/SceneResources.h"
#include "framework/ui/AnimButton.h"
#include "framework/ui/Viverator.h"
#include "masterdata/catalogues/SongInfo.h"
#include "scenes/songselect/SongSelectSequence.h"
#include "scenes/songselect/SongSelector.h"

TW_DEFINE_TYPE(SongSelect::DifficultSelectorLine, "SongSelect.DifficultSelectorLine") {
  TW_FIELD(IconImage);
  TW_FIELD(DifficultyText);
  TW_FIELD(LevelText);
  TW_FIELD(DifficultyButton);
  TW_FIELD(LockImage);
  TW_FIELD(TpBonusText);
  TW_FIELD(TpBonusColor1);
  TW_FIELD(TpBonusColor2);
}

namespace SongSelect {

void DifficultSelectorLine::OnCloned(const engine::CloneMap& map) {
  engine::Behaviour::OnCloned(map);
  engine::Retarget(IconImage, map);
  engine::Retarget(DifficultyText, map);
  engine::Retarget(LevelText, map);
  engine::Retarget(DifficultyButton, map);
  engine::Retarget(LockImage, map);
  engine::Retarget(CanvasGroup, map);
  engine::Retarget(TpBonusText, map);
}

void DifficultSelectorLine::Awake() {
  engine::Behaviour::Awake();
  // Looked up on the line's own object, which is why the field list above does not name it.
  CanvasGroup = gameObject()->GetComponent<engine::CanvasGroup>();
  if (bound_ || !DifficultyButton) return;
  bound_ = true;
  // _difficultID is read at the tap, so the binding may happen before SetDifficutlID sets it.
  DifficultyButton->SetCallback([this] {
    Viverator::Short();
    if (SongSelector* selector = SongSelector::Ins()) selector->SetDifficultID(_difficultID);
    SE_Common::PlayParamChange();
  });
}

void DifficultSelectorLine::Update() {
  engine::Behaviour::Update();
  if (!TpBonusText) return;
  // The period is one second: at 12.7 s t is 0.7, which gives TpBonusColor2.
  const float t = std::fmod(engine::Time::TimeSinceStart(), 1.0f);
  TpBonusText->SetColor(t < 0.5f ? TpBonusColor1 : TpBonusColor2);
}

void DifficultSelectorLine::SetDifficutlID(ID::DifficultID difficulty) {
  // Stored first because UpdateInfo reads it.
  _difficultID = difficulty;
  if (DifficultyText) DifficultyText->SetText(difficulty.EnumName());
  if (std::shared_ptr<engine::Sprite> frame = SongSelector::DifficultFrameOf(difficulty); frame && DifficultyButton)
    DifficultyButton->SetSprites(std::move(frame));
  // Comes before the TpBonusText check, so a button without that label still gets its level and
  // lock.
  UpdateInfo();
  if (!TpBonusText) return;
  const bool ordeal = SceneResources::Ins()->OrdealID.IsValid();
  // In an ordeal Easy shows no label, Normal gets NormalBonusText and any other difficulty
  // HighBonusText.
  const bool shown = ordeal && difficulty != ID::DifficultID::Easy;
  TpBonusText->gameObject()->SetActive(shown);
  if (shown) TpBonusText->SetText(difficulty == ID::DifficultID::Normal ? NormalBonusText : HighBonusText);
}

void DifficultSelectorLine::UpdateInfo() {
  SongSelectSequence* sequence = SongSelectSequence::Ins();
  SongSelector* selector = SongSelector::Ins();
  // The sequence's song wins over the selector's. Without a valid song or a selector the button
  // keeps its previous look.
  const ID::SongID song = sequence ? sequence->SongID() : selector ? selector->SongID : ID::SongID(ID::SongID::Invalid);
  if (!song.IsValid() || !selector) return;
  const SongFolder::eExist state = selector->SongFolder.ExistScore(song, _difficultID);
  std::shared_ptr<ID::SongInfo> info = song.SongInfo();
  const std::string level = info ? info->GetDifficultyText(_difficultID) : "-";
  // Both branches write alpha and lock again, because the button still carries the look of the
  // previous song.
  switch (state) {
    case SongFolder::eExist::Exist:
    case SongFolder::eExist::Locked: {
      const bool locked = state == SongFolder::eExist::Locked;
      if (LevelText) LevelText->SetText(level);
      if (CanvasGroup) CanvasGroup->SetAlpha(1.0f);
      if (IconImage) IconImage->SetColor(locked ? engine::Color(0.7f, 0.7f, 0.7f, 1) : engine::Color::White());
      if (LockImage) LockImage->gameObject()->SetActive(locked);
      break;
    }
    default:
      // LevelText keeps its old text, unseen at alpha 0.
      if (CanvasGroup) CanvasGroup->SetAlpha(0.0f);
      if (LockImage) LockImage->gameObject()->SetActive(false);
      break;
  }
}

}  // namespace SongSelect
