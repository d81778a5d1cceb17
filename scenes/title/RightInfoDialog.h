#pragma once
// The rights notices of the software the game uses, one line per notice of
// the notices asset; a line expands to the notice's text when its name is
// tapped. A concealed button keeps a gift: after more than 30 taps on it,
// more than three fingers on the screen add 1000 points to the balance.
#include <memory>
#include <vector>

#include "engine/core/Ptr.h"
#include "flow/dialog/DialogBase.h"
#include "scenes/title/LicenseRawInfoObject.h"

namespace engine {
class Animator;
class RectTransform;
class VerticalLayoutGroup;
}  // namespace engine
namespace ValsetEngine::UI {
class TWButton;
}

namespace License {

class RightInfoLine;

namespace RightInfoDialogStates {
TW_ENUM(eState, In = 0, Display = 1, Done = 2)
}

class RightInfoDialog : public DialogBase<RightInfoDialogStates::eState> {
  TW_TYPE(RightInfoDialog, DialogBase<RightInfoDialogStates::eState>)
 public:
  using eState = RightInfoDialogStates::eState;
  // Taps of the concealed button that must be passed, fingers that must be exceeded, and the gift.
  static constexpr int kVertTaps = 30;
  static constexpr int kVertTouches = 3;
  static constexpr int kVertTP = 1000;

  RightInfoDialog() = default;
  RightInfoDialog(const RightInfoDialog& other);

  engine::Ptr<engine::Animator> RootAnimator;
  engine::Ptr<ValsetEngine::UI::TWButton> CloseButton;
  std::shared_ptr<LicenseRawInfoObject> LicenseInfo;
  engine::Ptr<engine::VerticalLayoutGroup> LayoutGroup;
  engine::Ptr<engine::RectTransform> ContentTransform;
  engine::Ptr<RightInfoLine> LineOriginal;
  engine::Ptr<engine::GameObject> SplitOriginal;
  engine::Ptr<ValsetEngine::UI::TWButton> VertBt;

  std::vector<engine::Ptr<RightInfoLine>> LineList;
  int VertCount = 0;

  bool IsDone() const override { return State() == eState::Done; }
  // Expands or collapses the line and lays the content out again.
  void Toggle(RightInfoLine* line);

  engine::Routine ExecuteIn();
  void ExecuteDisplay();
  engine::Routine ExecuteDone();

  void OnCloned(const engine::CloneMap& map) override;

 protected:
  void Awake() override;
};

}  // namespace License
