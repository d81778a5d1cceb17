#pragma once
// LevelUp.LevelUpDialog: announces that a character gained levels (its icon,
// the old and the new level, the skill slots that changed). Opened through
// the dialog manager as CommonDialogID LevelUp; the opener calls Initialize
// right after creating it. It closes by its button once shown, and destroys
// itself after OnCloseed.
#include <cstdint>

#include "engine/core/Ptr.h"
#include "flow/dialog/DialogBase.h"
#include "masterdata/ids/ActorID.h"
#include "scenes/characters/levelup/LevelUpDialog_Objects.h"

namespace engine {
class Animator;
}
namespace ValsetEngine::UI {
class TWButton;
}

namespace LevelUp {

namespace LevelUpDialogStates {
TW_ENUM(eState, In = 0, Diaplay = 1, Out = 2, Done = 3)
}

class LevelUpDialog : public DialogBase<LevelUpDialogStates::eState> {
  TW_TYPE(LevelUpDialog, DialogBase<LevelUpDialogStates::eState>)
 public:
  using eState = LevelUpDialogStates::eState;

  static constexpr float kDisplayDelay = 0.5f;
  static constexpr float kOutSeconds = 0.3f;

  LevelUpDialog() = default;
  LevelUpDialog(const LevelUpDialog& other) = default;

  engine::Ptr<ValsetEngine::UI::TWButton> CloseButton;
  LevelUpDialog_Objects Objects;
  engine::Ptr<engine::Animator> RootAnimator;

  // Level indices (0 = level 1).
  void Initialize(ID::ActorID actorID, std::int32_t beforeLevel, std::int32_t afterLevel);
  bool IsDone() const override { return State() == eState::Done; }
  bool IsTransitionable() const { return State() == eState::Diaplay; }
  // Only once shown.
  void Close();

  engine::Routine ExecuteIn();
  engine::Routine ExecuteDiaplay();
  engine::Routine ExecuteOut();
  engine::Routine ExecuteDone();

  void OnCloned(const engine::CloneMap& map) override;

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
};

}  // namespace LevelUp
