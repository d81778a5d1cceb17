/*
 * Gives the count dialog its buttons, layout passes and answer, while the opener fills the texts
 * and the counter. Awake ties the OK button to exit code 1 and the No button to 0; the opener's
 * exit listeners then read IsYes and UseCount.
 */
#include "scenes/characters/growth/UseExpItemDialog.h"

#include "engine/core/TypeInfo.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Retarget.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "flow/audio/SE_Common.h"
#include "framework/ui/AnimButton.h"
#include "framework/ui/Incrementer.h"

TW_DEFINE_TYPE(UseExpItemDialog, "UseExpItemDialog") {
  TW_FIELD(LayoutGroup);
  TW_FIELD(SizeFitter);
  TW_FIELD(Incrementer);
  TW_FIELD(OkButton);
  TW_FIELD(NoButton);
  TW_FIELD(UseCountText);
  TW_FIELD(LabelText);
  TW_FIELD(ItemLimitText);
  TW_FIELD(BeforeLevelText);
  TW_FIELD(BeforePercentageText);
  TW_FIELD(AfterLevelText);
  TW_FIELD(AfterPercentageText);
}

namespace {
constexpr int kLayoutFrames = 3;
}

// A dialog without a counter reports 0, which Spend treats as nothing to do.
int UseExpItemDialog::UseCount() const { return Incrementer ? Incrementer->Value : 0; }

// A button without a CollisionGraphic is skipped.
void UseExpItemDialog::SetButtonsCollision(bool on) {
  if (OkButton && OkButton->CollisionGraphic) OkButton->SetCollision(on);
  if (NoButton && NoButton->CollisionGraphic) NoButton->SetCollision(on);
}

void UseExpItemDialog::Awake() {
  CommonDialog::Awake();
  engine::Ptr<UseExpItemDialog> self(this);
  if (OkButton) OkButton->SetCallback([self] {
      if (!self) return;
      SE_Common::PlayPositive();
      // Switched off before closing starts, so a second press cannot give another answer while the
      // dialog is going away.
      self->SetButtonsCollision(false);
      self->SetExitCodeClose(1);
    });
  if (NoButton) NoButton->SetCallback([self] {
      if (!self) return;
      SE_Common::PlayNegative();
      self->SetButtonsCollision(false);
      self->SetExitCodeClose(0);
    });
}

// Turns the buttons back on, as an earlier answer leaves them without collision.
void UseExpItemDialog::OnEnable() {
  SetButtonsCollision(true);
  CommonDialog::OnEnable();
}

// Lays the dialog out once per frame for three frames, the fitter before the group, and then
// idles. The routine never ends by itself; the buttons close the dialog.
engine::Routine UseExpItemDialog::Execute_Display() {
  for (int i = 0; i < kLayoutFrames; ++i) {
    if (SizeFitter) SizeFitter->SetLayoutVertical();
    if (LayoutGroup) LayoutGroup->SetLayoutVertical();
    co_yield nullptr;
  }
  while (true) co_yield nullptr;
}

// A new reference field needs a line here as well as in the type definition above.
void UseExpItemDialog::OnCloned(const engine::CloneMap& map) {
  CommonDialog::OnCloned(map);
  engine::Retarget(LayoutGroup, map);
  engine::Retarget(SizeFitter, map);
  engine::Retarget(Incrementer, map);
  engine::Retarget(OkButton, map);
  engine::Retarget(NoButton, map);
  engine::Retarget(UseCountText, map);
  engine::Retarget(LabelText, map);
  engine::Retarget(ItemLimitText, map);
  engine::Retarget(BeforeLevelText, map);
  engine::Retarget(BeforePercentageText, map);
  engine::Retarget(AfterLevelText, map);
  engine::Retarget(AfterPercentageText, map);
}
