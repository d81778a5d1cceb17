/*
 * Sets up the two experience bars from the saved statuses and plays their fills side by side.
 * Initialize takes each bar back to its total before the play. The update routines then start the
 * fills as coroutines on the lines and check IsEnd each frame until no line has IsAnimation set.
 */
#include "scenes/result/ActorInfoObject.h"

#include "engine/core/TypeInfo.h"
#include "flow/scene/SceneResultInfo.h"
#include "save/actor/ActorData.h"
#include "save/actor/ActorStatus.h"
#include "save/userdata/UserData.h"
#include "scenes/result/ActorInfoLine.h"
#include "scenes/result/ResultView.h"

namespace ResultScene {

TW_DEFINE_TYPE(ActorInfoObject, "ResultScene.ActorInfoObject") { TW_FIELD(Actors); }

void ActorInfoObject::Awake() {
  engine::Behaviour::Awake();
  ResultView::Attach(*this, engine::Action(this, &ActorInfoObject::Initialize));
}

void ActorInfoObject::OnDestroy() {
  ResultView::Detach(engine::Action(this, &ActorInfoObject::Initialize));
  engine::Behaviour::OnDestroy();
}

void ActorInfoObject::Initialize() {
  UserDatas::ActorData* actor = UserData::Actor();
  if (!actor) return;
  std::shared_ptr<SceneResultInfo> info = SceneResultInfo::Ins();
  // The gain is taken off the saved total: a total of 1200 with 150 gained starts the bar at 1050.
  // Without a result info the gain counts as 0.
  const float gained[2] = {info ? info->MainExp : 0.0f, info ? info->PartnerExp : 0.0f};
  const std::shared_ptr<UserDatas::ActorStatus> statuses[2] = {actor->MainStatus(), actor->PartnerStatus()};
  for (std::size_t i = 0; i < 2 && i < Actors.size(); ++i)
    if (Actors[i] && statuses[i]) Actors[i]->Initialize(statuses[i], statuses[i]->TotalExp - gained[i]);
}

engine::Routine ActorInfoObject::BeforeExpUpdate() {
  // The wait below needs IsAnimation to be set by the time StartCoroutine returns; otherwise IsEnd
  // is true at the first check and the routine ends at once.
  for (const engine::Ptr<ActorInfoLine>& line : Actors)
    if (line) line->StartCoroutine(line->BeforeExpUpdate());
  while (!IsEnd()) co_yield nullptr;
}

engine::Routine ActorInfoObject::AfterExpUpdate(bool actor0, bool actor1) {
  const bool run[2] = {actor0, actor1};
  for (std::size_t i = 0; i < 2 && i < Actors.size(); ++i)
    if (run[i] && Actors[i]) Actors[i]->StartCoroutine(Actors[i]->AfterExpUpdate());
  while (!IsEnd()) co_yield nullptr;
}

bool ActorInfoObject::IsEnd() const {
  // Empty slots count as finished, so they cannot hold up a wait.
  for (const engine::Ptr<ActorInfoLine>& line : Actors)
    if (line && line->IsAnimation) return false;
  return true;
}

}  // namespace ResultScene
