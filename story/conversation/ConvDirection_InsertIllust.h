#pragma once
// Conversation.ConvDirection_InsertIllust: a full illustration over the
// stage. Either it belongs to one remark (InOut: fades in, a tap holds it,
// the next fades it out) or it spans remarks: the start remark (In) fades it
// in and leaves it up, the remarks between show it, the end remark (Out)
// fades it out. ConvDirection_InsertIllust_Back is the same on the dialog's
// back layer.
#include <string>

#include "engine/core/Ptr.h"
#include "engine/core/Routine.h"
#include "framework/statemachine/StateMonoBehavior.h"
#include "story/conversation/IConvDirection.h"

namespace engine {
class CanvasGroup;
class GameObject;
class RawImage;
}  // namespace engine

namespace Conversation {

namespace ConvDirection_InsertIllustStates {
TW_ENUM(eState, In, Display, Out, Done)
TW_ENUM(eEventType, InOut, In, Out)
}  // namespace ConvDirection_InsertIllustStates

class ConvDirection_InsertIllust : public StateMonoBehavior<ConvDirection_InsertIllustStates::eState>,
                                   public IConvDirection {
  TW_TYPE(ConvDirection_InsertIllust, StateMonoBehavior<ConvDirection_InsertIllustStates::eState>)
 public:
  using eState = ConvDirection_InsertIllustStates::eState;
  using eEventType = ConvDirection_InsertIllustStates::eEventType;

  // Set in the layout.
  engine::Ptr<engine::RawImage> MainImage;
  engine::Ptr<engine::CanvasGroup> CanvasGroup;
  // Behind the illustration, shown only for InOut.
  engine::Ptr<engine::GameObject> FilterImage;

  eEventType EventType = eEventType::InOut;
  float InTime = 1.0f;
  float OutTime = 1.0f;
  int RemarkIndex = -1;
  // The last remark given that carried a valid direction.
  int RemarkDirectionIndex = 0;
  // A remark change was just handled: the next update ignores touches.
  bool IsProceedTouch = false;

  bool IsSkippable() const { return true; }
  // A touch began this frame, or the left mouse button was released.
  static bool IsTouch();

  // IConvDirection
  void SetIndex(const Conversation::RemarkInfo* remark, const Conversation::DirectionLink* link) override;
  bool IsDone() const override { return State() == eState::Done; }
  void Skip() override { GoNext(eState::Done); }
  engine::GameObject* gameObject() const override { return engine::Component::gameObject(); }
  engine::Transform* transform() const override { return engine::Component::transform(); }
  ConversationDialog* Dialog() const override { return dialog_; }
  void Dialog(ConversationDialog* dialog) override { dialog_ = dialog; }
  const Conversation::RemarkInfo* RemarkInfo() const override { return remark_; }
  void RemarkInfo(const Conversation::RemarkInfo* remark) override { remark_ = remark; }
  const Conversation::DirectionInfo* DirectionInfo() const override;
  const Conversation::DirectionLink* DirectionLink() const override { return link_; }
  void DirectionLink(const Conversation::DirectionLink* link) override { link_ = link; }

  // The per-remark step at the dialog's remark index r.
  void SetIndex(int r);
  // Reads the event type from the first argument (none or empty: InOut).
  void SetType(const Conversation::DirectionInfo& info);
  // Shows the cached texture at the address (none: the image stays empty).
  void SetTexture(const std::string* address);

  void GoNext(eState state, bool blockSameState = false) override {
    StateMonoBehavior<eState>::GoNext(state, blockSameState);
  }

  engine::Routine ExecuteIn();
  engine::Routine ExecuteDisplay();
  engine::Routine ExecuteOut();
  engine::Routine ExecuteDone();

  void OnCloned(const engine::CloneMap& map) override;

 protected:
  void Update() override;

 private:
  void SetAlpha(float alpha);
  void Show(bool on);
  // The wait after a fade when the range's remark in force is automatic.
  float HoldSecond() const;

  ConversationDialog* dialog_ = nullptr;
  const Conversation::RemarkInfo* remark_ = nullptr;
  const Conversation::DirectionLink* link_ = nullptr;
};

class ConvDirection_InsertIllust_Back : public ConvDirection_InsertIllust {
  TW_TYPE(ConvDirection_InsertIllust_Back, ConvDirection_InsertIllust)
};

}  // namespace Conversation
