/*
 * Turns a press on one of the three buttons into an exit code. Awake binds the buttons that exist,
 * and OnPush closes the dialog with the code as an int.
 */
#include "play/presentation/PauseDialog.h"

#include "engine/core/TypeInfo.h"
#include "engine/ui/Retarget.h"
#include "flow/audio/SE_Common.h"

TW_DEFINE_TYPE(PlayScene::PauseDialog, "PlayScene.PauseDialog") {
  TW_FIELD(ResumeButton);
  TW_FIELD(RetryButton);
  TW_FIELD(ExitButton);
}

namespace PlayScene {

void PauseDialog::Awake() {
  CommonDialog::Awake();
  // Binding happens once, however often Awake runs.
  if (bound_) return;
  bound_ = true;
  // The callbacks hold a Ptr and test it at the press, instead of relying on a bare this.
  engine::Ptr<PauseDialog> self(this);
  auto bind = [&](const engine::Ptr<ValsetEngine::UI::TWButton>& button, eExitCode code) {
    if (button) button->SetCallback(engine::Action([self, code] {
      if (self) self->OnPush(code);
    }));
  };
  bind(ResumeButton, eExitCode::Resume);
  bind(RetryButton, eExitCode::Retry);
  bind(ExitButton, eExitCode::Exit);
}

void PauseDialog::OnCloned(const engine::CloneMap& map) {
  CommonDialog::OnCloned(map);
  engine::Retarget(ResumeButton, map);
  engine::Retarget(RetryButton, map);
  engine::Retarget(ExitButton, map);
}

void PauseDialog::OnPush(eExitCode code) {
  SE_Common::PlayPositive();
  SetExitCodeClose(static_cast<int>(code));
}

}  // namespace PlayScene
