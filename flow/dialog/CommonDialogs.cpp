/*
 * Gives the OK, Yes-No and ordeal dialogs their content, buttons and layout on top of the shared
 * CommonDialog states. A press plays a sound, makes the buttons unhittable and passes an exit code
 * to SetExitCodeClose, which starts the way out. Enabling the object makes the buttons hittable
 * again, so one dialog object can be shown repeatedly.
 */
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/Retarget.h"
#include "flow/dialog/DialogSounds.h"
#include "flow/dialog/OkDialog.h"
#include "flow/dialog/YesNoDialog.h"

TW_DEFINE_TYPE(OkDialog, "OkDialog") {
  TW_FIELD(Text);
  TW_FIELD(LayoutGroup);
  TW_FIELD(ImageObject);
  TW_FIELD(Image);
  TW_FIELD(ImageOutline);
  TW_FIELD(OkButton);
}

TW_DEFINE_TYPE(YesNoDialog, "YesNoDialog") {
  TW_FIELD(Text);
  TW_FIELD(LayoutGroup);
  TW_FIELD(SizeFitter);
  TW_FIELD(ImageObject);
  TW_FIELD(Image);
  TW_FIELD(OkButton);
  TW_FIELD(NoButton);
}

TW_DEFINE_TYPE(OrdealDialog, "OrdealDialog") {
  TW_FIELD(RequestText);
  TW_FIELD(CaptionText);
}

namespace {

// Switches raycasts on the button's collision graphic, leaving its interactable flag alone; a
// missing button or graphic is skipped.
void SetHittable(const engine::Ptr<ValsetEngine::UI::AnimButton>& button, bool on) {
  if (button && button->CollisionGraphic) button->CollisionGraphic->raycastTarget = on;
}

// A null component, or one whose transform is not a RectTransform, is skipped.
void Rebuild(engine::Component* c) {
  if (auto* rect = c ? dynamic_cast<engine::RectTransform*>(c->transform()) : nullptr)
    engine::LayoutRebuilder::ForceRebuildLayoutImmediate(rect);
}

}  // namespace

// OK.

void OkDialog::Awake() {
  CommonDialog::Awake();
  if (OkButton) OkButton->SetCallback([this] { OnPushOk(); });
}

void OkDialog::OnEnable() {
  // Undoes the switch-off from the last press before the base class enters the In state.
  SetHittable(OkButton, true);
  CommonDialog::OnEnable();
}

void OkDialog::SetImage(std::shared_ptr<engine::Sprite> sprite, bool isUseImageOutline) {
  // A null sprite hides the whole image object, so text-only dialogs need no separate call.
  if (ImageObject) ImageObject->SetActive(static_cast<bool>(sprite));
  if (Image) Image->SetSprite(sprite);
  if (ImageOutline) ImageOutline->SetEnabled(isUseImageOutline);
}

void OkDialog::OnPushOk() {
  SetHittable(OkButton, false);
  DialogSounds::Positive();
  SetExitCodeClose(0);
}

void OkDialog::OnCloned(const engine::CloneMap& map) {
  CommonDialog::OnCloned(map);
  engine::Retarget(Text, map);
  engine::Retarget(LayoutGroup, map);
  engine::Retarget(ImageObject, map);
  engine::Retarget(Image, map);
  engine::Retarget(ImageOutline, map);
  engine::Retarget(OkButton, map);
}

// Replaces the base wait to rebuild the layout once on entering Display, then idles until a press
// changes the state.
engine::Routine OkDialog::Execute_Display() {
  if (LayoutGroup) Rebuild(LayoutGroup.Get());
  while (true) co_yield nullptr;
}

// Yes-No.

void YesNoDialog::Awake() {
  CommonDialog::Awake();
  if (OkButton) OkButton->SetCallback([this] { OnPushOk(); });
  if (NoButton) NoButton->SetCallback([this] { OnPushNo(); });
}

void YesNoDialog::OnEnable() {
  SetHittable(OkButton, true);
  SetHittable(NoButton, true);
  CommonDialog::OnEnable();
}

void YesNoDialog::SetImage(std::shared_ptr<engine::Sprite> sprite) {
  if (ImageObject) ImageObject->SetActive(static_cast<bool>(sprite));
  if (Image) Image->SetSprite(sprite);
}

void YesNoDialog::OnPushOk() {
  if (OnPushOkSoundAction)
    OnPushOkSoundAction();
  else
    DialogSounds::Positive();
  SetHittable(OkButton, false);
  SetHittable(NoButton, false);
  // Exit code 1 means yes and 0 means no; the OK dialog also closes with 0, so a code has meaning
  // only together with the dialog's type.
  SetExitCodeClose(1);
}

void YesNoDialog::OnPushNo() {
  if (OnPushNoSoundAction)
    OnPushNoSoundAction();
  else
    DialogSounds::Negative();
  SetHittable(OkButton, false);
  SetHittable(NoButton, false);
  SetExitCodeClose(0);
}

void YesNoDialog::OnCloned(const engine::CloneMap& map) {
  CommonDialog::OnCloned(map);
  engine::Retarget(Text, map);
  engine::Retarget(LayoutGroup, map);
  engine::Retarget(SizeFitter, map);
  engine::Retarget(ImageObject, map);
  engine::Retarget(Image, map);
  engine::Retarget(OkButton, map);
  engine::Retarget(NoButton, map);
}

engine::Routine YesNoDialog::Execute_Display() {
  // Rebuilds in three successive frames, the fitter before the group each time, so the group is
  // laid out with the size the fitter has just produced. After the third pass the dialog only
  // idles.
  for (int frame = 0; frame < 3; ++frame) {
    if (SizeFitter) Rebuild(SizeFitter.Get());
    if (LayoutGroup) Rebuild(LayoutGroup.Get());
    co_yield nullptr;
  }
  while (true) co_yield nullptr;
}

// Ordeal.

void OrdealDialog::SetRequestText(int gaugeCount) {
  // Leaves the text as it is unless both the label and the RequestTextOf formatter are set.
  if (RequestText && RequestTextOf) RequestText->SetText(RequestTextOf(gaugeCount));
}

void OrdealDialog::OnCloned(const engine::CloneMap& map) {
  YesNoDialog::OnCloned(map);
  engine::Retarget(RequestText, map);
  engine::Retarget(CaptionText, map);
}
