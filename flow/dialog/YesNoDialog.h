#pragma once
// The Yes-No question: exit code 1 for yes, 0 for no. Its sounds may be
// replaced per question.
#include <functional>

#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Text.h"
#include "flow/dialog/CommonDialog.h"
#include "framework/ui/AnimButton.h"

class YesNoDialog : public CommonDialog {
  TW_TYPE(YesNoDialog, CommonDialog)
 public:
  engine::Ptr<engine::Text> Text;
  engine::Ptr<engine::LayoutGroup> LayoutGroup;
  engine::Ptr<engine::ContentSizeFitter> SizeFitter;
  engine::Ptr<engine::GameObject> ImageObject;
  engine::Ptr<engine::Image> Image;
  engine::Ptr<ValsetEngine::UI::AnimButton> OkButton;
  engine::Ptr<ValsetEngine::UI::AnimButton> NoButton;
  std::function<void()> OnPushOkSoundAction;
  std::function<void()> OnPushNoSoundAction;

  bool IsYes() const { return ExitCode() == 1; }
  bool IsNo() const { return ExitCode() == 0; }
  void SetImage(std::shared_ptr<engine::Sprite> sprite);
  void OnPushOk();
  void OnPushNo();

  engine::Routine Execute_Display() override;
  void OnCloned(const engine::CloneMap& map) override;

 protected:
  void Awake() override;
  void OnEnable() override;
};

// The world map's question whether to take an ordeal.
class OrdealDialog : public YesNoDialog {
  TW_TYPE(OrdealDialog, YesNoDialog)
 public:
  engine::Ptr<engine::Text> RequestText;
  engine::Ptr<engine::Text> CaptionText;

  // The ordeal catalogue's requirement text for a gauge count; the world
  // catalogue installs it.
  static inline std::function<std::string(int)> RequestTextOf;
  void SetRequestText(int gaugeCount);
  void OnCloned(const engine::CloneMap& map) override;
};
