/*
 * Picks the main character's picture and expression from the last result, then fits the picture to
 * the height of ContentRoot. Initialize is attached to ResultView from Awake to OnDestroy. Without
 * a last result it changes nothing.
 */
#include "scenes/result/ActorPictureObject.h"

#include "engine/core/TypeInfo.h"
#include "engine/ui/RectTransform.h"
#include "flow/scene/SceneResultInfo.h"
#include "flow/scene/SelectedActors.h"
#include "masterdata/ids/PictureMaskID.h"
#include "save/result/ScoreResult.h"
#include "scenes/characters/PictureClipImage.h"
#include "scenes/result/ResultView.h"

namespace ResultScene {

TW_DEFINE_TYPE(ActorPictureObject, "ResultScene.ActorPictureObject") {
  TW_FIELD(ContentRoot);
  TW_FIELD(ActorAnchor);
  TW_FIELD(ActorImage);
}

void ActorPictureObject::Awake() {
  engine::Behaviour::Awake();
  ResultView::Attach(*this, engine::Action(this, &ActorPictureObject::Initialize));
}

void ActorPictureObject::OnDestroy() {
  ResultView::Detach(engine::Action(this, &ActorPictureObject::Initialize));
  engine::Behaviour::OnDestroy();
}

std::int32_t ActorPictureObject::Variation(ID::RankID rank, ID::PlayStateID state, bool isCompleted) {
  // Tested before isCompleted, so a full combo gives 1 even for a play not marked completed. The
  // comparison is strict: S_Plus itself does not qualify by rank.
  if (rank.IntValue() > ID::RankID(ID::RankID::S_Plus).IntValue() || state == ID::PlayStateID::FullCombo ||
      state == ID::PlayStateID::Perfect)
    return 1;
  return isCompleted ? 0 : 2;
}

void ActorPictureObject::Initialize() {
  std::shared_ptr<SceneResultInfo> info = SceneResultInfo::Ins();
  if (!info || !info->LastResult) return;
  const UserDatas::ScoreResult& result = *info->LastResult;
  const ID::PictureMaskID mask = ID::PictureMaskID::Result;
  if (ActorImage)
    ActorImage->Initialize(SelectedActors::MainID().PictureID(), mask,
                           Variation(result.Rank, result.StatusID, result.IsCompleted));
  const float maskHeight = static_cast<float>(mask.Height());
  // The picture is already set at this point and only the sizing is skipped. A mask height of 0
  // would be a divisor below.
  if (!ContentRoot || maskHeight <= 0) return;
  const float height = ContentRoot->GetRect().height;
  auto* self = dynamic_cast<engine::RectTransform*>(transform());
  // Keeps the mask's aspect at the new height: a 600 by 800 mask under a root 400 high gives a
  // size of 300 by 400 and a scale of 0.5.
  if (self) self->SetSizeDelta({height * static_cast<float>(mask.Width()) / maskHeight, height});
  const float scale = height / maskHeight;
  if (ActorAnchor) ActorAnchor->SetLocalScale({scale, scale, scale});
}

}  // namespace ResultScene
