// The character select in the running game: from the title to home, the
// header's character button opens it, a new main character chosen by touch
// is saved, and home shows the new main character once it has closed.
#include <gtest/gtest.h>

#include "save/actor/ActorData.h"
#include "save/userdata/UserData.h"
#include "scenes/characters/select/ActorSelectDialog.h"
#include "scenes/home/HomeSequence.h"
#include "scenes/home/PictureArea.h"
#include "scenes/title/TitleSequence.h"
#include "tests/scenes/characters/ActorSelectSteps.h"
#include "tests/support/GameTest.h"

namespace {

using ActorSelect::ActorSelectDialog;
using ActorSelectInGame = tw::test::ActorSelectSteps<tw::test::GameTest>;

TEST_F(ActorSelectInGame, HomesHeaderOpensItAndHomeShowsTheNewMainCharacter) {
  ASSERT_TRUE(StepUntil([] { return TitleSequence::Ins() && TitleSequence::Ins()->State() == TitleSequence::eState::Display; }));
  TapAt({kWidth / 2.0f, kHeight / 2.0f});
  ASSERT_TRUE(StepUntil([] { return HomeScene::HomeSequence::Ins() && HomeScene::HomeSequence::Ins()->IsTransitinalable(); }));
  Step(60);
  HomeScene::HomeSequence* home = HomeScene::HomeSequence::Ins();
  ASSERT_TRUE(home->Header);

  ActorSelectDialog* dialog = nullptr;
  ASSERT_TRUE(OpenActorSelect(home->Header.Get(), dialog)) << "the header's button opens the character select";
  Step(20);
  SaveScreenshot("ActorSelect_InHome");

  ASSERT_TRUE(ChooseMainActor(dialog, ID::ActorID::Pelwyn));
  EXPECT_EQ(UserData::Actor()->MainID, ID::ActorID::Pelwyn);

  ASSERT_TRUE(CloseActorSelect(dialog));
  Step(60);
  EXPECT_EQ(home->MainPicture->ActorID, ID::ActorID::Pelwyn) << "home shows the new main character";
  EXPECT_EQ(home->PartnerPicture->ActorID, ID::ActorID::Marbelle);
  SaveScreenshot("Home_AfterActorSelect");
}

}  // namespace
