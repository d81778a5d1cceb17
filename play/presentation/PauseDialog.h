#pragma once
// PlayScene.PauseDialog: resume, retry or exit. It opens whenever its object
// is activated and closes itself after a choice; the play sequence reads the
// exit code.
#include "engine/core/Enum.h"
#include "flow/dialog/CommonDialog.h"

namespace PlayScene {

class PauseDialog : public CommonDialog {
  TW_TYPE(PauseDialog, CommonDialog)
 public:
  TW_NESTED_ENUM(eExitCode, Resume = 0, Retry = 1, Exit = 2)

  engine::Ptr<ValsetEngine::UI::TWButton> ResumeButton;
  engine::Ptr<ValsetEngine::UI::TWButton> RetryButton;
  engine::Ptr<ValsetEngine::UI::TWButton> ExitButton;

  // The decision sound, then closes with the code (only while displayed).
  void OnPush(eExitCode code);

 protected:
  void Awake() override;
  void OnCloned(const engine::CloneMap& map) override;

 private:
  bool bound_ = false;
};

}  // namespace PlayScene
