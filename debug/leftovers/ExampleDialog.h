#pragma once
// The sample pop-up dialog on the dialog contract: fades its picture in
// over 60 frames, waits for Escape while it is the current dialog, fades out
// and removes itself with exit code 0.
#include "engine/core/Ptr.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "flow/dialog/DialogBase.h"

namespace DialogExample {

namespace DialogBaseStates {
TW_ENUM(eState, In, Display, Out, Done)
}

class DialogBase : public ::DialogBase<DialogBaseStates::eState> {
  TW_TYPE(DialogBase, ::DialogBase<DialogBaseStates::eState>)
 public:
  using eState = DialogBaseStates::eState;
  static constexpr int kFadeFrames = 60;

  engine::Ptr<engine::GameObject> FilterButton;
  engine::Ptr<engine::RectTransform> Containts;
  engine::Ptr<engine::Image> Image;
  engine::Ptr<engine::Text> Text;

  bool IsDone() const override { return State() == eState::Done; }

  engine::Routine Execute_In();
  engine::Routine Execute_Display();
  engine::Routine Execute_Out();
  engine::Routine Execute_Done();

 protected:
  void Awake() override;
  void OnCloned(const engine::CloneMap& map) override;

 private:
  void SetAlpha(float alpha);
  std::string Tag() const;
};

}  // namespace DialogExample
