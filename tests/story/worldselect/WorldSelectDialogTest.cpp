// The world select as home and the header open it from the built content:
// the unlocked worlds' banners, a choice leaving home for the map with the
// world, the close button and the back key keeping home, a banner touched
// during the in animation doing nothing, the to-be-continued banner once the
// second world is complete, and the song-select list.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/input/Input.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "flow/cache/AssetsCache.h"
#include "flow/dialog/DialogManager.h"
#include "flow/dialog/OkDialog.h"
#include "flow/scene/SceneResources.h"
#include "framework/ui/AnimButton.h"
#include "masterdata/catalogues/ReleasableContentIDExtensions.h"
#include "masterdata/ids/CommonDialogID.h"
#include "masterdata/ids/EventID.h"
#include "masterdata/ids/EventStateID.h"
#include "masterdata/ids/StepConditionID.h"
#include "save/progress/EventStatusFiles.h"
#include "save/unlock/UnlockData.h"
#include "save/userdata/UserData.h"
#include "scenes/common/HeaderObject.h"
#include "scenes/home/HomeSequence.h"
#include "scenes/title/TitleSequence.h"
#include "story/worldselect/WorldSelectBanner.h"
#include "story/worldselect/WorldSelectDialog.h"
#include "tests/support/GameTest.h"

namespace {

using HomeScene::HomeSequence;
using WorldSelect::WorldSelectBanner;
using WorldSelect::WorldSelectDialog;
using S = WorldSelectDialog::eState;

// Takes the game from the title to home and opens the world select there by touch. Home() comes
// first, since OpenFrom needs the sequence it returns; both give null when the wait runs out, so
// each test asserts the pointer before using it.
class WorldSelectFromHome : public tw::test::GameTest {
 protected:
  HomeSequence* Home() {
    // The instance is checked before its state because it can still be null while the scene loads.
    if (!StepUntil([] { return TitleSequence::Ins() && TitleSequence::Ins()->State() == TitleSequence::eState::Display; }))
      return nullptr;
    TapAt({kWidth / 2.0f, kHeight / 2.0f});
    if (!StepUntil([] { return HomeSequence::Ins() && HomeSequence::Ins()->IsTransitinalable(); })) return nullptr;
    // One more second, at 60 frames a second, passes before a test touches anything at home.
    Step(60);
    return HomeSequence::Ins();
  }
  WorldSelectDialog* OpenFrom(HomeSequence* home, S until = S::Display) {
    TapControl(home->MapButton.Get());
    if (!StepUntil([&] { return home->WorldSelectDialog() != nullptr; }, 60)) return nullptr;
    auto* dialog = dynamic_cast<WorldSelectDialog*>(home->WorldSelectDialog());
    // The outcome of this wait is not reported: a dialog that misses the state within 300 frames
    // is still returned, so a test that depends on the state has to check it.
    if (dialog) StepUntil([&] { return dialog->State() == until; }, 300);
    return dialog;
  }
  static std::vector<WorldSelectBanner*> Banners(engine::ScrollRect* slider) {
    std::vector<WorldSelectBanner*> out;
    // Children without a banner component are left out, so an index into the result need not be
    // the child's index in the list.
    for (int i = 0; i < slider->content->ChildCount(); ++i)
      if (auto* b = slider->content->GetChild(i)->gameObject()->GetComponent<WorldSelectBanner>()) out.push_back(b);
    return out;
  }
  // The expected worlds, worked out from the unlock record rather than from the dialog: the side
  // stories for true, the main ones for false. The order is that of the displayable list, and the
  // tests compare it with the dialog's own.
  static std::vector<ID::MapID> Unlocked(bool sub) {
    std::vector<ID::MapID> out;
    for (const ID::MapID& m : ID::ReleasableContentIDExtensions::WhereDisplay(ID::MapID::MakeList(), false))
      if (m.IsSub() == sub && UserData::Unlock()->IsUnlocked(m)) out.push_back(m);
    return out;
  }
};

TEST_F(WorldSelectFromHome, ChoosingAWorldLeavesHomeForTheMapWithIt) {
  HomeSequence* home = Home();
  ASSERT_TRUE(home);
  WorldSelectDialog* dialog = OpenFrom(home);
  ASSERT_TRUE(dialog);
  EXPECT_TRUE(dialog->IsNextTransition) << "home is left when a world is chosen";
  EXPECT_EQ(home->Header->CurrentSequence, HeaderObject::eSequence::WorldSelect);
  const std::vector<ID::MapID> main = Unlocked(false);
  ASSERT_FALSE(main.empty());
  EXPECT_EQ(dialog->MainStoryList, main);
  EXPECT_FALSE(dialog->SubStoryObject->ActiveSelf()) << "no unlocked side story: the side area is hidden";
  const std::vector<WorldSelectBanner*> banners = Banners(dialog->MainSlider.Get());
  // With equal sizes, the last banner can be matched with the last world further down.
  ASSERT_EQ(banners.size(), main.size()) << "no to-be-continued banner before World2_Comp";
  EXPECT_EQ(banners[0]->Button->ActiveImage->GetSprite(), AssetsCache::Get<engine::Sprite>(main[0].BannerAddress()));
  Step(30);
  SaveScreenshot("home-world-select");

  // A second press of the map button opens no second dialog.
  TapAt({kWidth - 10.0f, 10.0f});
  // Taken while the dialog is alive, because the raw pointer can't tell when it is destroyed. The
  // checks right after the tap still read the dialog directly; the wait at the end looks only at
  // this one.
  engine::Ptr<engine::GameObject> held(dialog->gameObject());
  TapControl(banners.back()->Button.Get());
  EXPECT_EQ(dialog->ExitCodeEnum(), WorldSelectDialog::eExitCode::Story);
  EXPECT_EQ(dialog->SelectedMapID(), main.back());
  EXPECT_EQ(dialog->State(), S::Out) << "stays on screen without its out animation";
  EXPECT_EQ(home->ExitCode, HomeSequence::eExitCode::Map);
  EXPECT_EQ(SceneResources::Ins()->MapID, main.back());
  // The world map is the next scene; once home goes, so does the dialog.
  ASSERT_TRUE(StepUntil([] { return SequenceManager::Ins()->State() == SequenceManager::eState::Map; }, 600));
  EXPECT_TRUE(StepUntil([&] { return !held; }, 600));
}

TEST_F(WorldSelectFromHome, ABannerTouchedDuringTheInAnimationDoesNothing) {
  HomeSequence* home = Home();
  ASSERT_TRUE(home);
  // Waits just for the in animation, not for the display, so that the choice below falls within
  // it.
  WorldSelectDialog* dialog = OpenFrom(home, S::In);
  ASSERT_TRUE(dialog);
  Step(2);
  // If the animation were already over, the call below would be an ordinary choice and the test
  // would prove nothing.
  ASSERT_EQ(dialog->State(), S::In);
  // Called directly instead of through a touch, so it is the dialog itself that has to refuse the
  // choice.
  dialog->DecideMapID(dialog->MainStoryList[0]);
  EXPECT_EQ(dialog->State(), S::In);
  EXPECT_EQ(dialog->ExitCodeEnum(), WorldSelectDialog::eExitCode::None);
  EXPECT_EQ(dialog->SelectedMapID(), ID::MapID::Invalid) << "no world chosen";
}

TEST_F(WorldSelectFromHome, CloseAndTheBackKeyKeepHome) {
  HomeSequence* home = Home();
  ASSERT_TRUE(home);
  // Both ways run in one session, so the second pass also shows that the map button opens the
  // world select again after a close.
  for (bool byKey : {false, true}) {
    SCOPED_TRACE(byKey ? "back key" : "close button");
    WorldSelectDialog* dialog = OpenFrom(home);
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->SelectedMapID(), ID::MapID::Invalid) << "nothing chosen yet";
    engine::Ptr<engine::GameObject> held(dialog->gameObject());
    if (byKey)
      Input().Key(engine::KeyCode::Escape, true).Wait().Key(engine::KeyCode::Escape, false);
    else
      TapControl(dialog->CloseButton.Get());
    // Only the destruction of the object ends this wait; home's state is read afterwards, when the
    // dialog can no longer affect it.
    ASSERT_TRUE(StepUntil([&] { return !held; }, 300)) << "it animates out and ends";
    EXPECT_EQ(home->State(), HomeSequence::eState::Display);
    EXPECT_EQ(home->ExitCode, HomeSequence::eExitCode::None);
    EXPECT_EQ(home->Header->CurrentSequence, HeaderObject::eSequence::Home);
    EXPECT_FALSE(home->WorldSelectDialog());
    // Lets home run on for 40 frames before the map button is pressed again.
    Step(40);
  }
}

TEST_F(WorldSelectFromHome, TheBackKeyWhileLoadingCloses) {
  HomeSequence* home = Home();
  ASSERT_TRUE(home);
  TapControl(home->MapButton.Get());
  ASSERT_TRUE(StepUntil([&] { return home->WorldSelectDialog() != nullptr; }, 60));
  auto* dialog = dynamic_cast<WorldSelectDialog*>(home->WorldSelectDialog());
  ASSERT_TRUE(dialog);
  // Guards the case under test: had the loading finished during the frames of the tap, the key
  // would meet a later state.
  ASSERT_EQ(dialog->State(), S::Loading);
  engine::Ptr<engine::GameObject> held(dialog->gameObject());
  Input().Key(engine::KeyCode::Escape, true).Wait().Key(engine::KeyCode::Escape, false);
  // Two frames let the key arrive, and the exit code is read at once, while the dialog still
  // exists.
  Step(2);
  EXPECT_EQ(dialog->ExitCodeEnum(), WorldSelectDialog::eExitCode::Back);
  ASSERT_TRUE(StepUntil([&] { return !held; }, 300));
  EXPECT_EQ(home->State(), HomeSequence::eState::Display);
}

// The second world's last event achieved (as the map saves it): one more
// banner after the worlds, whose press tells the story ends here for now and
// leaves the world select open behind the message.
TEST_F(WorldSelectFromHome, ACompleteSecondWorldAddsTheToBeContinuedBanner) {
  const ID::EventID last = ID::EventID::Main02_Song05;
  // Checked before and after the record changes, which shows that this one event is what makes the
  // condition passable. The change comes before home is reached, so the dialog opens with the
  // condition already met.
  ASSERT_FALSE(ID::StepConditionID::World2_Comp.IsPassable());
  UserDatas::EventStatusFiles::Ins().Load(last, true)->UpdateID(last, ID::EventStateID::Achieved, false);
  ASSERT_TRUE(ID::StepConditionID::World2_Comp.IsPassable());

  HomeSequence* home = Home();
  ASSERT_TRUE(home);
  WorldSelectDialog* dialog = OpenFrom(home);
  ASSERT_TRUE(dialog);
  const std::vector<ID::MapID> main = Unlocked(false);
  EXPECT_EQ(dialog->MainStoryList, main) << "the banner is no world of the list";
  const std::vector<WorldSelectBanner*> banners = Banners(dialog->MainSlider.Get());
  // With two unlocked main worlds, for example, there would be three banners, and the extra one is
  // the last.
  ASSERT_EQ(banners.size(), main.size() + 1);
  WorldSelectBanner* more = banners.back();
  // Asserted first, since two null sprites would compare equal in the next check.
  ASSERT_TRUE(dialog->ToBeContinueSprite);
  EXPECT_EQ(more->Button->ActiveImage->GetSprite(), dialog->ToBeContinueSprite);
  // A finger drags the list up to show its end.
  Input().Down(0, {370, 250}).Wait().Move(0, {370, 350}).Wait().Move(0, {370, 450}).Wait().Up(0, {370, 450});
  Step(60);
  SaveScreenshot("home-world-select-to-be-continued");

  TapControl(more->Button.Get());
  ASSERT_TRUE(StepUntil([] { return DialogManager::Ins()->ExistDialog(typeid(OkDialog)); }, 120));
  // The dialog manager hands back the general dialog type, so the cast is checked together with
  // the text before either is used.
  auto* ok = dynamic_cast<OkDialog*>(DialogManager::Ins()->GetDialog(typeid(OkDialog)));
  ASSERT_TRUE(ok && ok->Text);
  EXPECT_EQ(ok->Text->GetText(), WorldSelectDialog::kToBeContinuedText);
  EXPECT_EQ(dialog->ExitCodeEnum(), WorldSelectDialog::eExitCode::None) << "no world chosen";
  Step(40);
  SaveScreenshot("home-world-select-to-be-continued-message");
  TapControl(ok->OkButton.Get());
  ASSERT_TRUE(StepUntil([] { return !DialogManager::Ins()->ExistDialog(typeid(OkDialog)); }, 300));
  EXPECT_EQ(dialog->State(), S::Display) << "the world select stays open";
  // The same pointer as before the message: the world select was kept, not closed and opened anew.
  EXPECT_EQ(home->WorldSelectDialog(), dialog);
  EXPECT_EQ(home->ExitCode, HomeSequence::eExitCode::None);
}

TEST_F(WorldSelectFromHome, TheSongSelectListStartsWithAllWorldsWithoutMain00) {
  // Home only has to be reached here. The dialog comes straight from the dialog manager, so home's
  // own map button and exit code play no part.
  ASSERT_TRUE(Home());
  IDialog* shown = DialogManager::Ins()->CreateDialog(ID::CommonDialogID::WorldSelect.IntValue(), -1);
  auto* dialog = dynamic_cast<WorldSelectDialog*>(shown);
  ASSERT_TRUE(dialog);
  // Set before any frame is stepped, so that the dialog's whole way to its display runs in
  // song-select mode.
  dialog->SetIsSongSelect(true);
  ASSERT_TRUE(StepUntil([&] { return dialog->State() == S::Display; }, 300));
  ASSERT_FALSE(dialog->MainStoryList.empty());
  EXPECT_EQ(dialog->MainStoryList.front(), ID::MapID::All);
  EXPECT_EQ(dialog->SelectedMapID(), ID::MapID::Invalid) << "All heads the list; it is not chosen until touched";
  EXPECT_EQ(std::count(dialog->MainStoryList.begin(), dialog->MainStoryList.end(), ID::MapID::Main_00), 0);
  const std::vector<WorldSelectBanner*> banners = Banners(dialog->MainSlider.Get());
  // Here All has a banner of its own and is counted in the list, so the two sizes match without an
  // extra one.
  ASSERT_EQ(banners.size(), dialog->MainStoryList.size());
  EXPECT_EQ(banners[0]->Button->ActiveImage->GetSprite(), AssetsCache::Get<engine::Sprite>(ID::MapID::AllBannerAddres()));
}

}  // namespace
