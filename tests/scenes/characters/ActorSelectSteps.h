#pragma once
// The character select worked by touch in the running game, for any fixture
// built on GameTest: opened from a header's button, a new main character
// chosen on its detail page and confirmed, and closed again.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Ptr.h"
#include "framework/ui/AnimButton.h"
#include "framework/ui/TWButton.h"
#include "masterdata/ids/ActorID.h"
#include "scenes/characters/select/ActorSelectDialog.h"
#include "scenes/characters/select/ActorSelectIcon.h"
#include "scenes/characters/select/ActorSelectSlider.h"
#include "scenes/characters/select/ConfirmObject.h"
#include "scenes/characters/select/DetailObject.h"
#include "scenes/characters/select/TopObject.h"
#include "scenes/common/HeaderObject.h"

namespace tw::test {

template <class Fixture>
class ActorSelectSteps : public Fixture {
 protected:
  using Dialog = ActorSelect::ActorSelectDialog;
  using DialogState = Dialog::eState;

  // Touches the header's character button and waits for the select's top page.
  ::testing::AssertionResult OpenActorSelect(HeaderObject* header, Dialog*& dialog) {
    dialog = nullptr;
    this->TapControl(header->ActorSelectButton.Get());
    if (!this->StepUntil([&] {
          dialog = engine::FindObjectOfType<Dialog>();
          return dialog && OnTop(dialog);
        }))
      return ::testing::AssertionFailure() << "no character select on its top page";
    return ::testing::AssertionSuccess();
  }

  // From the top page: the main character's detail page, `actor` touched
  // there, decided and confirmed with Yes, back on the top page.
  ::testing::AssertionResult ChooseMainActor(Dialog* dialog, ID::ActorID actor) {
    this->TapControl(dialog->TopObject->MainActorButton.Get());
    if (!this->StepUntil([&] {
          return dialog->State() == DialogState::Detail &&
                 dialog->DetailObject->State() == ActorSelect::DetailObject::eState::Idle;
        }))
      return ::testing::AssertionFailure() << "the detail page did not settle";
    ActorSelect::ActorSelectIcon* icon = nullptr;
    for (const auto& shown : dialog->DetailObject->Slider->Objects)
      if (shown && shown->gameObject()->ActiveInHierarchy() && shown->ActorID() == actor) icon = shown.Get();
    if (!icon) return ::testing::AssertionFailure() << "no icon of the character on the detail page";
    this->TapControl(icon->ImageButton.Get());
    if (!this->StepUntil([&] { return dialog->DetailObject->SelectedActorID() == actor; }))
      return ::testing::AssertionFailure() << "touching the icon does not select the character";
    this->Step(30);
    this->TapControl(dialog->DetailObject->DecideButton.Get());
    if (!this->StepUntil([&] {
          return dialog->State() == DialogState::Confirm &&
                 dialog->ConfirmObject->State() == ActorSelect::ConfirmObject::eState::Top;
        }))
      return ::testing::AssertionFailure() << "deciding does not ask to confirm";
    this->TapControl(dialog->ConfirmObject->YesButton.Get());
    if (!this->StepUntil([&] { return OnTop(dialog); }))
      return ::testing::AssertionFailure() << "confirming does not go back to the top page";
    return ::testing::AssertionSuccess();
  }

  // Touches Back on the top page and waits until the select is gone.
  ::testing::AssertionResult CloseActorSelect(Dialog* dialog) {
    engine::Ptr<Dialog> held(dialog);
    this->TapControl(dialog->TopObject->BackButton.Get());
    if (!this->StepUntil([&] { return !held; }))
      return ::testing::AssertionFailure() << "Back leaves the character select open";
    return ::testing::AssertionSuccess();
  }

 private:
  static bool OnTop(Dialog* dialog) {
    return dialog->State() == DialogState::Top && dialog->TopObject->State() == ActorSelect::TopObject::eState::Top;
  }
};

}  // namespace tw::test
