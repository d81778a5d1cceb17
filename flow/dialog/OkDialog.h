/*
 * Declares a CommonDialog that keeps pointers to its text, picture and button objects and
 * overrides the display, clone and start-up hooks.
 */
#pragma once
// The OK message: a text, an optional picture and one button (exit code 0).
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Text.h"
#include "flow/dialog/CommonDialog.h"
#include "framework/ui/AnimButton.h"

class OkDialog : public CommonDialog {
  TW_TYPE(OkDialog, CommonDialog)
 public:
  // Text, LayoutGroup and Image share their types' names, so inside this class the types need the
  // engine:: prefix.
  engine::Ptr<engine::Text> Text;
  engine::Ptr<engine::LayoutGroup> LayoutGroup;
  engine::Ptr<engine::GameObject> ImageObject;
  engine::Ptr<engine::Image> Image;
  engine::Ptr<engine::Behaviour> ImageOutline;
  engine::Ptr<ValsetEngine::UI::AnimButton> OkButton;

  void SetImage(std::shared_ptr<engine::Sprite> sprite, bool isUseImageOutline);
  void OnPushOk();

  engine::Routine Execute_Display() override;
  void OnCloned(const engine::CloneMap& map) override;

 protected:
  void Awake() override;
  void OnEnable() override;
};
