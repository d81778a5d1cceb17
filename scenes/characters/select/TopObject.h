/*
 * Declares a page that waits for one choice and then leaves. Initialize fills it, Close ends the
 * wait with a code, and ExitCode names the choice once IsDone is true. The states run In, Top,
 * Out, Done, and Close has an effect in Top alone.
 */
#pragma once
// ActorSelect.TopObject: the character select's first page: the current
// main character, partner and skill owner, and a button for each role.
#include "engine/core/Ptr.h"
#include "framework/statemachine/StateMonoBehavior.h"
#include "scenes/characters/select/ActorNameInfo.h"
#include "scenes/characters/select/SkillLineSet.h"

class PictureClipImage;
namespace engine {
class Animator;
class Image;
}  // namespace engine
namespace ValsetEngine::UI {
class TWButton;
}

namespace ActorSelect {

namespace TopObjectStates {
// The enums stand outside the class because the base class needs eState as its template argument
// before TopObject is complete; the class takes both names back in with using.
TW_ENUM(eState, In = 0, Top = 1, Out = 2, Done = 3)
TW_ENUM(eExitCode, Close = 0, MainDetail = 1, PartnerDetail = 2, SkillDetail = 3, Invalid = -1)
}  // namespace TopObjectStates

class TopObject : public StateMonoBehavior<TopObjectStates::eState> {
  TW_TYPE(TopObject, StateMonoBehavior<TopObjectStates::eState>)
 public:
  using eState = TopObjectStates::eState;
  using eExitCode = TopObjectStates::eExitCode;

  // Seconds that ExecuteIn and ExecuteOut each wait after starting their animation.
  static constexpr float kAnimationSeconds = 0.3f;

  TopObject() = default;
  TopObject(const TopObject&) = default;

  engine::Ptr<engine::Animator> Animator;
  engine::Ptr<::PictureClipImage> MainActorImage;
  engine::Ptr<::PictureClipImage> PartnerActorImage;
  engine::Ptr<ValsetEngine::UI::TWButton> MainActorButton;
  engine::Ptr<ValsetEngine::UI::TWButton> PartnerActorButton;
  engine::Ptr<ValsetEngine::UI::TWButton> SkillButton;
  engine::Ptr<ValsetEngine::UI::TWButton> SkillIconButton;
  engine::Ptr<ValsetEngine::UI::TWButton> BackButton;
  ActorNameInfo MainInfo;
  ActorNameInfo PartnerInfo;
  // Shows the skill owner.
  engine::Ptr<engine::Image> SkillButtonImage;
  SkillLineSet SklllLines;
  // Invalid from Initialize until Close accepts a choice. DetailObject uses the same enum for its
  // Mode.
  eExitCode ExitCode = eExitCode::Invalid;

  void Initialize();
  // Only while waiting for a button.
  void Close(eExitCode code);
  bool IsDone() const { return State() == eState::Done; }

  engine::Routine ExecuteIn();
  engine::Routine ExecuteTop();
  engine::Routine ExecuteOut();
  engine::Routine ExecuteDone();

  void OnCloned(const engine::CloneMap& map) override;

 protected:
  void Awake() override;
};

}  // namespace ActorSelect
