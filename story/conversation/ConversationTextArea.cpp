/*
 * Shows a remark's speaker and line and tracks in isCompleted_ whether the line is fully out.
 * UpdateInfo clears the flag and starts the typewriter, whose callback sets it at the end; Skip
 * sets it early.
 */
#include "story/conversation/ConversationTextArea.h"

#include "engine/anim/Typewriter.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Retarget.h"
#include "engine/ui/Text.h"
#include "story/conversation/RemarkInfo.h"

namespace Conversation {

TW_DEFINE_TYPE(ConversationTextArea, "Conversation.ConversationTextArea") {
  TW_FIELD(NameBackImage);
  TW_FIELD(NameText);
  TW_FIELD(TextMesh);
  TW_FIELD(TypeWriter);
}

void ConversationTextArea::Awake() {
  engine::Behaviour::Awake();
  if (NameText) NameText->SetText("");
  if (TextMesh) TextMesh->SetText("");
}

void ConversationTextArea::UpdateInfo(const RemarkInfo* remark) {
  if (!remark) {
    // The old name stays in NameText; only the typing is finished and the plate hidden.
    Skip();
    SetNamePlate(false);
    return;
  }
  isCompleted_ = false;
  if (NameText) NameText->SetText(remark->NameText);
  if (TypeWriter) {
    // The callback can run long after this call, so it holds a Ptr and tests it before touching
    // the flag.
    engine::Ptr<ConversationTextArea> self(this);
    TypeWriter->Play(remark->Script, kCharactersPerSecond, [self] {
      if (self) self->isCompleted_ = true;
    });
  } else {
    // Without a typewriter the line shows whole.
    if (TextMesh) TextMesh->SetText(remark->Script);
    isCompleted_ = true;
  }
  SetNamePlate(!remark->NameText.empty());
}

void ConversationTextArea::Skip() {
  // The flag keeps the typewriter from being skipped again once the line is complete.
  if (!isCompleted_ && TypeWriter) TypeWriter->Skip();
  isCompleted_ = true;
}

void ConversationTextArea::SetNamePlate(bool on) {
  if (NameBackImage) NameBackImage->gameObject()->SetActive(on);
}

void ConversationTextArea::OnCloned(const engine::CloneMap& map) {
  engine::Behaviour::OnCloned(map);
  engine::Retarget(NameBackImage, map);
  engine::Retarget(NameText, map);
  engine::Retarget(TextMesh, map);
  engine::Retarget(TypeWriter, map);
}

}  // namespace Conversation
