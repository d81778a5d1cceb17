/*
 * Builds a line per notice when the dialog wakes, then runs through three states. In starts the
 * opening animation and passes to Display, which watches the concealed button's count; the close
 * button leads to Done, which plays the closing animation, tells the listeners and destroys the
 * dialog. Toggling a line resizes the content, since the total height depends on which texts are
 * open.
 */
#include "scenes/title/RightInfoDialog.h"

#include "engine/anim/Animator.h"
#include "engine/core/Object.h"
#include "engine/input/Input.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Retarget.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "flow/audio/SE_Common.h"
#include "framework/statemachine/AnimatorExtensions.h"
#include "framework/ui/TWButton.h"
#include "save/actor/ActorData.h"
#include "save/userdata/UserData.h"
#include "scenes/title/RightInfoLine.h"

namespace License {

TW_DEFINE_TYPE(RightInfoDialog, "License.RightInfoDialog") {
  t.Implements<IDialog>();
  TW_FIELD(RootAnimator);
  TW_FIELD(CloseButton);
  TW_FIELD(LicenseInfo);
  TW_FIELD(LayoutGroup);
  TW_FIELD(ContentTransform);
  TW_FIELD(LineOriginal);
  TW_FIELD(SplitOriginal);
  TW_FIELD(VertBt);
  TW_METHOD(ExecuteIn);
  TW_METHOD(ExecuteDisplay);
  TW_METHOD(ExecuteDone);
}

// LineList and VertCount are not copied: the copy makes its own lines in Awake and starts counting
// at 0.
RightInfoDialog::RightInfoDialog(const RightInfoDialog& other)
    : DialogBase(other),
      RootAnimator(other.RootAnimator),
      CloseButton(other.CloseButton),
      LicenseInfo(other.LicenseInfo),
      LayoutGroup(other.LayoutGroup),
      ContentTransform(other.ContentTransform),
      LineOriginal(other.LineOriginal),
      SplitOriginal(other.SplitOriginal),
      VertBt(other.VertBt) {}

void RightInfoDialog::Awake() {
  DialogBase::Awake();
  if (LicenseInfo && LineOriginal && ContentTransform) {
    const std::vector<LicenseRawInfo>& infos = LicenseInfo->Infos;
    for (std::size_t i = 0; i < infos.size(); ++i) {
      engine::GameObject* copy = engine::Instantiate(*LineOriginal->gameObject(), ContentTransform.Get());
      auto* line = copy ? copy->GetComponent<RightInfoLine>() : nullptr;
      if (!line) continue;
      copy->SetActive(true);
      line->LicenseInfo = infos[i];
      if (line->NameText) line->NameText->SetText(infos[i].Name);
      engine::Ptr<RightInfoDialog> self(this);
      engine::Ptr<RightInfoLine> held(line);
      // The callback holds both objects through Ptr and tests them at the tap, before either is
      // used.
      if (line->NameButton)
        line->NameButton->SetCallback([self, held] {
          if (self && held) self->Toggle(held.Get());
        });
      LineList.push_back(held);
      // Separators go between notices only: three notices get two.
      if (i + 1 < infos.size() && SplitOriginal) {
        engine::GameObject* split = engine::Instantiate(*SplitOriginal, ContentTransform.Get());
        if (split) split->SetActive(true);
      }
    }
  }
  if (VertBt) VertBt->SetCallback([this] { ++VertCount; });
  // Hidden only after the loop has copied it; each copy is switched on explicitly.
  if (LineOriginal) LineOriginal->gameObject()->SetActive(false);
  if (CloseButton)
    CloseButton->SetCallback([this] {
      SE_Common::PlayNegative();
      GoNext(eState::Done, true);
    });
}

void RightInfoDialog::Toggle(RightInfoLine* line) {
  line->SetDisplay(!line->IsDisplay);
  // The rebuild has to come first, since the heights summed below are read from the laid-out
  // rectangles.
  if (LayoutGroup)
    engine::LayoutRebuilder::ForceRebuildLayoutImmediate(dynamic_cast<engine::RectTransform*>(LayoutGroup->transform()));
  if (!ContentTransform) return;
  float height = 0;
  for (engine::GameObject* child : ContentTransform->gameObject()->ChildObjects()) {
    // Inactive children, such as a hidden template, take no space. Active heights of 40, 2 and 200
    // make a content height of 242.
    if (!child->ActiveSelf()) continue;
    if (auto* rect = dynamic_cast<engine::RectTransform*>(child->transform())) height += rect->GetRect().height;
  }
  ContentTransform->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, height);
}

// From the frame after creation: the state is entered while the dialog's
// objects wake, and an animator that wakes after the trigger would drop it.
engine::Routine RightInfoDialog::ExecuteIn() {
  co_yield nullptr;
  AnimatorExtensions::In(RootAnimator.Get());
  GoNext(eState::Display);
}

void RightInfoDialog::ExecuteDisplay() {
  // Both limits must be exceeded, so it takes at least 31 taps and 4 touches at once. The count
  // then restarts at 0, and a further gift needs 31 new taps.
  if (VertCount > kVertTaps && engine::Input::TouchCount() > kVertTouches) {
    if (UserDatas::ActorData* actor = UserData::Actor()) actor->IncrementTP(kVertTP);
    VertCount = 0;
  }
}

engine::Routine RightInfoDialog::ExecuteDone() {
  // Waits for the closing animation; listeners are called before the object is destroyed, while
  // the dialog still exists.
  co_yield AnimatorExtensions::OutWait(RootAnimator.Get());
  OnCloseed().Invoke();
  engine::Object::Destroy(gameObject());
}

// LicenseInfo is a shared asset, not part of the cloned objects, and stays as copied.
void RightInfoDialog::OnCloned(const engine::CloneMap& map) {
  DialogBase::OnCloned(map);
  engine::Retarget(RootAnimator, map);
  engine::Retarget(CloseButton, map);
  engine::Retarget(LayoutGroup, map);
  engine::Retarget(ContentTransform, map);
  engine::Retarget(LineOriginal, map);
  engine::Retarget(SplitOriginal, map);
  engine::Retarget(VertBt, map);
}

}  // namespace License
