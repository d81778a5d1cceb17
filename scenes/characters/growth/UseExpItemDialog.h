#pragma once
// UseExpItemDialog: how many experience items to use, with the level and
// gauge before and after. Registered as CommonDialogID UseExpItem; the
// character select's item line fills and answers it.
#include "engine/core/Ptr.h"
#include "flow/dialog/CommonDialog.h"

namespace engine {
class ContentSizeFitter;
class Text;
class VerticalLayoutGroup;
}  // namespace engine
namespace ValsetEngine::UI {
class AnimButton;
class Incrementer;
}  // namespace ValsetEngine::UI

class UseExpItemDialog : public CommonDialog {
  TW_TYPE(UseExpItemDialog, CommonDialog)
 public:
  UseExpItemDialog() = default;
  UseExpItemDialog(const UseExpItemDialog&) = default;

  engine::Ptr<engine::VerticalLayoutGroup> LayoutGroup;
  engine::Ptr<engine::ContentSizeFitter> SizeFitter;
  engine::Ptr<ValsetEngine::UI::Incrementer> Incrementer;
  engine::Ptr<ValsetEngine::UI::AnimButton> OkButton;
  engine::Ptr<ValsetEngine::UI::AnimButton> NoButton;
  engine::Ptr<engine::Text> UseCountText;
  engine::Ptr<engine::Text> LabelText;
  engine::Ptr<engine::Text> ItemLimitText;
  engine::Ptr<engine::Text> BeforeLevelText;
  engine::Ptr<engine::Text> BeforePercentageText;
  engine::Ptr<engine::Text> AfterLevelText;
  engine::Ptr<engine::Text> AfterPercentageText;

  bool IsYes() const { return ExitCode() == 1; }
  bool IsNo() const { return ExitCode() == 0; }
  int UseCount() const;

  engine::Routine Execute_Display() override;

  void OnCloned(const engine::CloneMap& map) override;

 protected:
  void Awake() override;
  void OnEnable() override;

 private:
  void SetButtonsCollision(bool on);
};
