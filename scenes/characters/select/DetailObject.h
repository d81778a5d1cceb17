#pragma once
// ActorSelect.DetailObject: the character select's page for one role: a
// slider of the unlocked characters on display, the chosen character's
// picture, name, level and skills, and the experience item line.
#include <vector>

#include "engine/core/Ptr.h"
#include "framework/statemachine/StateMonoBehavior.h"
#include "masterdata/ids/ActorID.h"
#include "scenes/characters/select/ActorNameInfo.h"
#include "scenes/characters/select/SkillLineSet.h"
#include "scenes/characters/select/TopObject.h"

class PictureClipImage;
namespace engine {
class Animator;
class LayoutElement;
class VerticalLayoutGroup;
}  // namespace engine
namespace ValsetEngine::UI {
class TWButton;
}

namespace ActorSelect {

class ActorSelectIcon;
class ActorSelectSlider;
class ItemInfoObject;

namespace DetailObjectStates {
TW_ENUM(eState, In = 0, Idle = 1, Out = 2, Done = 3)
TW_ENUM(eExitCode, Close = 0, SkillChange = 1, Invalid = -1)
}  // namespace DetailObjectStates

class DetailObject : public StateMonoBehavior<DetailObjectStates::eState> {
  TW_TYPE(DetailObject, StateMonoBehavior<DetailObjectStates::eState>)
 public:
  using eState = DetailObjectStates::eState;
  using eExitCode = DetailObjectStates::eExitCode;

  static constexpr float kAnimationSeconds = 0.3f;

  DetailObject() = default;
  DetailObject(const DetailObject&) = default;

  engine::Ptr<engine::Animator> Animator;
  engine::Ptr<::PictureClipImage> ActorImage;
  engine::Ptr<ValsetEngine::UI::TWButton> DecideButton;
  engine::Ptr<ValsetEngine::UI::TWButton> CloseButton;
  ActorNameInfo NameInfo;
  std::vector<ID::ActorID> SelectableActorList;
  // The slider's layout rectangle.
  engine::Ptr<engine::LayoutElement> ActorSelectorLayoutElement;
  engine::Ptr<ActorSelectSlider> Slider;
  engine::Ptr<ActorSelectIcon> IconOriginal;
  TopObject::eExitCode Mode = TopObject::eExitCode::Invalid;
  eExitCode ExitCode = eExitCode::Invalid;
  engine::Ptr<engine::VerticalLayoutGroup> SkillInfoLayoutGroup;
  engine::Ptr<ItemInfoObject> ItemInfo;
  SkillLineSet SkillLines;

  void Initialize(TopObject::eExitCode mode, ID::ActorID actorID);
  // The slider's target entry; Invalid outside the list.
  ID::ActorID SelectedActorID() const;
  // The current holder of the role.
  ID::ActorID TargetActorID() const;
  void UpdateActorInfo(ID::ActorID id);
  void UpdateIcons();
  void SetSelectIndex(int index);
  // Only while waiting.
  void Close(eExitCode code);
  bool IsDone() const { return State() == eState::Done; }

  engine::Routine ExecuteIn();
  engine::Routine ExecuteIdle();
  engine::Routine ExecuteOut();
  engine::Routine ExecuteDone();

  void OnCloned(const engine::CloneMap& map) override;

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  void UpdateDecideButton();
};

}  // namespace ActorSelect
