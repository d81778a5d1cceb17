/*
 * Fills the score panel from the last result, the stored best record and the score difference in
 * SceneResultInfo. Initialize does all of it in one pass, attached to ResultView from Awake to
 * OnDestroy, and the static string helpers shape the numbers. The status sprites come from the
 * ResultSequence instance, while the judge images depend on the player's selected skin. Most
 * widgets are checked before use, so a layout may leave them out.
 */
#include "scenes/result/ResultInfoObject.h"

#include <cstdlib>

#include "engine/core/GameObject.h"
#include "engine/core/TypeInfo.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "flow/cache/AssetsCache.h"
#include "flow/scene/SceneResources.h"
#include "flow/scene/SceneResultInfo.h"
#include "framework/core/NetFormat.h"
#include "framework/core/ValUtil.h"
#include "masterdata/ids/JudgeID.h"
#include "masterdata/ids/JudgeTextSkinID.h"
#include "masterdata/ids/NoteID.h"
#include "masterdata/ids/RankID.h"
#include "save/result/ResultFiles.h"
#include "save/result/ScoreResult.h"
#include "scenes/result/ResultSequence.h"
#include "scenes/result/ResultView.h"

namespace ResultScene {

TW_DEFINE_TYPE(ResultInfoObject, "ResultScene.ResultInfoObject") {
  TW_FIELD(ScoreText);
  TW_FIELD(NewRecordLabel);
  TW_FIELD(HighScoreText);
  TW_FIELD(HighScoreDifferenceText);
  TW_FIELD(HighScoreDifferenceUnit);
  TW_FIELD(RankImage);
  TW_FIELD(StatusImage);
  TW_FIELD(StatusLayoutElement);
  TW_FIELD(JudgeCountImage);
  TW_FIELD(JudgeCountText);
  TW_FIELD(MaxComboText);
}

namespace {

void SetText(const engine::Ptr<engine::Text>& text, const std::string& value) {
  if (text) text->SetText(value);
}

// A grade's count over every note kind.
std::int32_t Total(const UserDatas::JudgeCounter& counts, ID::JudgeID grade) {
  // Relies on the note kinds being numbered from 0 to Count() - 1 without gaps.
  std::int32_t total = 0;
  for (std::int32_t kind = 0; kind < ID::NoteID::Count(); ++kind)
    total += counts.GetCount(grade, ID::NoteID(kind));
  return total;
}

}  // namespace

void ResultInfoObject::Awake() {
  engine::Behaviour::Awake();
  ResultView::Attach(*this, engine::Action(this, &ResultInfoObject::Initialize));
}

void ResultInfoObject::OnDestroy() {
  ResultView::Detach(engine::Action(this, &ResultInfoObject::Initialize));
  engine::Behaviour::OnDestroy();
}

std::string ResultInfoObject::ScoreString(std::int32_t score) { return NetFormat::Format(score, "D7"); }

std::string ResultInfoObject::PaddedNumber(std::int32_t value) {
  const int digits = ValUtil::GetDigit(value);
  // 12345 has five digits and gets two spaces. The max keeps a number longer than seven digits
  // from turning into a huge unsigned count; such a number is shown whole.
  return std::string(static_cast<std::size_t>(std::max(0, 7 - digits)), ' ') + std::to_string(value);
}

std::string ResultInfoObject::HighScoreString(bool hasBest, std::int32_t best) {
  if (!hasBest) return "-------";
  return PaddedNumber(best);
}

void ResultInfoObject::Initialize() {
  SceneResources* resources = SceneResources::Ins();
  std::shared_ptr<UserDatas::ScoreResult> best =
      UserDatas::ResultFiles::Ins().Load(UserDatas::ResultKey(resources->SongID, resources->DifficultID), false);
  std::shared_ptr<SceneResultInfo> info = SceneResultInfo::Ins();
  // Returns before any widget is touched, so without judged counts the panel keeps what the layout
  // shows.
  if (!info || !info->LastResult || info->LastResult->JudgeCount.JudgeCounts.empty()) return;
  const UserDatas::ScoreResult& result = *info->LastResult;

  if (StatusImage) {
    const ResultSequence* sequence = ResultSequence::Ins();
    const int index = result.StatusID.IntValue();
    std::shared_ptr<engine::Sprite> sprite;
    // An index outside the sprite list, or no sequence, leaves sprite null, and the image is then
    // set to no sprite.
    if (sequence && index >= 0 && index < static_cast<int>(sequence->StatusSprite.size()))
      sprite = sequence->StatusSprite[static_cast<std::size_t>(index)];
    StatusImage->SetSprite(sprite);
    if (sprite && StatusLayoutElement && sprite->rect.height > 0) {
      // The height comes from the layout element and the width follows the sprite's aspect: a 300
      // by 60 sprite at a minimum height of 30 becomes 150 by 30.
      const float height = StatusLayoutElement->MinHeight();
      auto* rect = static_cast<engine::RectTransform*>(StatusImage->transform());
      rect->SetSizeDelta({sprite->rect.width * height / sprite->rect.height, height});
    }
  }

  SetText(ScoreText, ScoreString(result.Score));
  // A null record means the chart has none and shows dashes; the 0 passed along is then not used.
  SetText(HighScoreText, HighScoreString(static_cast<bool>(best), best ? best->Score : 0));
  // Equalling the best gives a difference of 0, which shows no label.
  if (NewRecordLabel) NewRecordLabel->SetActive(info->BestResultDiffrence > 0);
  // The sign goes to the unit text and the number is shown without it: -1200 becomes three spaces
  // and 1200, with "-" beside it. A difference of 0 gets "+".
  SetText(HighScoreDifferenceText, PaddedNumber(std::abs(info->BestResultDiffrence)));
  SetText(HighScoreDifferenceUnit, info->BestResultDiffrence < 0 ? "-" : "+");
  if (RankImage) RankImage->SetSprite(result.Rank.IconSprite());
  SetText(MaxComboText, std::to_string(result.MaxCombo));

  const ID::JudgeTextSkinID skin = resources->PlaySkin.JudgeTextSkinID;
  if (skin != ID::JudgeTextSkinID::None) {
    const int grades = ID::JudgeID::Count();
    for (int i = 0; i < grades && i < static_cast<int>(JudgeCountImage.size()); ++i) {
      // Rows run from best to worst while grade numbers run the other way. With four grades and
      // three images, i = 0, 1, 2 fill rows 2, 1, 0. A negative row belongs to a grade without an
      // image of its own.
      const int row = grades - 2 - i;
      if (row < 0 || row >= static_cast<int>(JudgeCountImage.size()) || !JudgeCountImage[static_cast<std::size_t>(row)])
        continue;
      // A skin without this sprite leaves the image from the layout in place.
      if (std::shared_ptr<engine::Sprite> sprite =
              AssetsCache::Get<engine::Sprite>(skin.GetSpriteAddress(ID::JudgeID(i))))
        JudgeCountImage[static_cast<std::size_t>(row)]->SetSprite(sprite);
    }
  }
  const UserDatas::JudgeCounter& counts = result.JudgeCount;
  // JustPlus has no row of its own: 300 JustPlus and 120 Just show as 420 in row 0. The order here
  // must match the order of JudgeCountText.
  const std::int32_t rows[3] = {Total(counts, ID::JudgeID::JustPlus) + Total(counts, ID::JudgeID::Just),
                                Total(counts, ID::JudgeID::Near), Total(counts, ID::JudgeID::Miss)};
  for (std::size_t row = 0; row < 3 && row < JudgeCountText.size(); ++row)
    SetText(JudgeCountText[row], std::to_string(rows[row]));
}

}  // namespace ResultScene
