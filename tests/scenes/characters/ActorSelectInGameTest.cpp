// The character select in the running game: from the title to home, the
// header's character button opens it, a new main character chosen by touch
// is saved, and home shows the new main character once it has closed.
#include <gtest/gtest.h>

#include "framework/ui/AnimButton.h"
#include "framework/ui/TWButton.h"
#include "flow/dialog/DialogManager.h"
#include "save/actor/ActorData.h"
#include "save/userdata/UserData.h"
#include "scenes/characters/select/ActorSelectDialog.h"
#include "scenes/characters/select/ActorSelectIcon.h"
#include "scenes/characters/select/ActorSelectSlider.h"
#include "scenes/characters/select/ConfirmObject.h"
#include "scenes/characters/select/DetailObject.h"
#include "scenes/characters/select/TopObject.h"
#include "scenes/common/HeaderObject.h"
#include "scenes/home/HomeSequence.h"
#include "scenes/home/PictureArea.h"
#include "scenes/title/TitleSequence.h"
#include "tests/support/GameTest.h"

namespace {

using ActorSelect::ActorSelectDialog;
using S = ActorSelectDialog::eState;

class ActorSelectInGame : public tw::test::GameTest {
 protected:
  static ActorSelectDialog* Shown() {
    if (!DialogManager::IsExist()) return nullptr;
    for (const auto& d : DialogManager::Ins()->DialogPopup)
      if (auto* select = dynamic_cast<ActorSelectDialog*>(d.Get())) return select;
    return nullptr;
  }
};

TEST_F(ActorSelectInGame, HomesHeaderOpensItAndHomeShowsTheNewMainCharacter) {
  ASSERT_TRUE(StepUntil([] { return TitleSequence::Ins() && TitleSequence::Ins()->State() == TitleSequence::eState::Display; }));
  TapAt({kWidth / 2.0f, kHeight / 2.0f});
  ASSERT_TRUE(StepUntil([] { return HomeScene::HomeSequence::Ins() && HomeScene::HomeSequence::Ins()->IsTransitinalable(); }));
  Step(60);
  HomeScene::HomeSequence* home = HomeScene::HomeSequence::Ins();
  ASSERT_TRUE(home->Header);

  TapControl(home->Header->ActorSelectButton.Get());
  ActorSelectDialog* dialog = nullptr;
  ASSERT_TRUE(StepUntil([&] {
    dialog = Shown();
    return dialog && dialog->State() == S::Top && dialog->TopObject->State() == ActorSelect::TopObject::eState::Top;
  })) << "the header's button opens the character select";
  engine::Ptr<ActorSelectDialog> held(dialog);
  Step(20);
  SaveScreenshot("ActorSelect_InHome");

  TapControl(dialog->TopObject->MainActorButton.Get());
  ASSERT_TRUE(StepUntil([&] {
    return dialog->State() == S::Detail && dialog->DetailObject->State() == ActorSelect::DetailObject::eState::Idle;
  }));
  ActorSelect::ActorSelectIcon* pelwyn = nullptr;
  for (const auto& icon : dialog->DetailObject->Slider->Objects)
    if (icon && icon->gameObject()->ActiveInHierarchy() && icon->ActorID() == ID::ActorID::Pelwyn) pelwyn = icon.Get();
  ASSERT_TRUE(pelwyn);
  TapControl(pelwyn->ImageButton.Get());
  ASSERT_TRUE(StepUntil([&] { return dialog->DetailObject->SelectedActorID() == ID::ActorID::Pelwyn; }));
  Step(30);
  TapControl(dialog->DetailObject->DecideButton.Get());
  ASSERT_TRUE(StepUntil([&] {
    return dialog->State() == S::Confirm && dialog->ConfirmObject->State() == ActorSelect::ConfirmObject::eState::Top;
  }));
  TapControl(dialog->ConfirmObject->YesButton.Get());
  ASSERT_TRUE(StepUntil([&] {
    return dialog->State() == S::Top && dialog->TopObject->State() == ActorSelect::TopObject::eState::Top;
  }));
  EXPECT_EQ(UserData::Actor()->MainID, ID::ActorID::Pelwyn);

  TapControl(dialog->TopObject->BackButton.Get());
  ASSERT_TRUE(StepUntil([&] { return !held; }));
  Step(60);
  EXPECT_EQ(home->MainPicture->ActorID, ID::ActorID::Pelwyn) << "home shows the new main character";
  EXPECT_EQ(home->PartnerPicture->ActorID, ID::ActorID::Marbelle);
  SaveScreenshot("Home_AfterActorSelect");
}

}  // namespace
