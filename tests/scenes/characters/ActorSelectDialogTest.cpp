// The character select from the built content, opened by the common
// header's button and driven by touches at its controls: choosing the main
// character, the partner and the skill owner, declining, the back key,
// locked characters, and spending experience items with the level-up
// dialog; what is saved is read back from the data folder.
#include "scenes/characters/select/ActorSelectDialog.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ui/AnimButton.h"
#include "framework/ui/Incrementer.h"
#include "framework/ui/TWButton.h"
#include "masterdata/ids/ActorCommonAnimeID.h"
#include "masterdata/ids/CommonDialogID.h"
#include "masterdata/ids/ItemID.h"
#include "save/actor/ActorData.h"
#include "save/actor/ActorStatus.h"
#include "save/actor/ActorStatusFiles.h"
#include "save/progress/ItemStatus.h"
#include "save/progress/ItemStatusFiles.h"
#include "save/unlock/UnlockData.h"
#include "save/userdata/UserData.h"
#include "scenes/characters/growth/ItemInfoObject.h"
#include "scenes/characters/growth/UseExpItemDialog.h"
#include "scenes/characters/levelup/LevelUpDialog.h"
#include "scenes/characters/select/ActorSelectIcon.h"
#include "scenes/characters/select/ActorSelectSlider.h"
#include "scenes/characters/select/ConfirmObject.h"
#include "scenes/characters/select/DetailObject.h"
#include "scenes/characters/select/TopObject.h"
#include "scenes/common/HeaderObject.h"
#include "tests/scenes/characters/CharacterDialogTest.h"

namespace {

using ActorSelect::ActorSelectDialog;
using ActorSelect::ConfirmObject;
using ActorSelect::DetailObject;
using ActorSelect::TopObject;
using S = ActorSelectDialog::eState;
// Drives the whole character select as a player would: a tap on the header opens it, a role button
// leads from the top page to the detail page, and decide leads on to the confirm page, where yes
// saves and no goes back. The dialog has a state of its own and so has each page, so the helpers
// wait for both before the next tap. The save objects are shared between the tests' helpers and
// the dialog, so a test prepares its case by changing them before opening and checks them
// afterwards. Reading the files, or loading them again, shows what really reached the disk.
const ID::ActorID kMarbelle = ID::ActorID::Marbelle;
const ID::ActorID kPelwyn = ID::ActorID::Pelwyn;

class ActorSelectDialogTest : public tw::test::CharacterDialogTest {
 protected:
  // The home scene's header, and the character select its button opens,
  // waiting on its top page.
  ActorSelectDialog* OpenFromHeader() {
    // The header is built on the first call and kept, so a test can open the select again after
    // closing it.
    if (!header) {
      header = MakeHeader();
      // This function returns a pointer, and a fatal assertion needs a void function, so it
      // records the failure and returns null instead.
      EXPECT_TRUE(header);
      if (!header) return nullptr;
      header->SetActorID();
      header->Initialize(HeaderObject::eType::Home, HeaderObject::eSequence::Home);
      Step(50);
    }
    Tap(header->ActorSelectButton.Get());
    ActorSelectDialog* dialog = nullptr;
    // The dialog is looked up again on every frame, because it does not exist yet when the button
    // is tapped. Its own state is not enough: the top page must also have reached its resting
    // state before it is tapped.
    EXPECT_TRUE(StepUntil([&] {
      dialog = Shown<ActorSelectDialog>();
      return dialog && dialog->State() == S::Top && dialog->TopObject->State() == TopObject::eState::Top;
    })) << "the header's button opens the character select on its top page";
    // If the wait fails, the last dialog found is still returned, so a non-null result alone does
    // not prove that the top page is ready; the failure is already recorded.
    return dialog;
  }
  // Checks the outer state and the page's own state together, since the page may still be on its
  // way in after the dialog has switched to it.
  bool AtDetail(ActorSelectDialog* d) {
    return StepUntil([&] { return d->State() == S::Detail && d->DetailObject->State() == DetailObject::eState::Idle; });
  }
  bool AtConfirm(ActorSelectDialog* d) {
    return StepUntil([&] { return d->State() == S::Confirm && d->ConfirmObject->State() == ConfirmObject::eState::Top; });
  }
  bool AtTop(ActorSelectDialog* d) {
    return StepUntil([&] { return d->State() == S::Top && d->TopObject->State() == TopObject::eState::Top; });
  }
  // Taps the character's icon in the slider and waits until the slider rests on it.
  void TapIcon(DetailObject* detail, ID::ActorID id) {
    ActorSelect::ActorSelectIcon* icon = nullptr;
    // Entries of the slider may be empty or inactive, so those are passed over. If several active
    // icons show the character, the last one is tapped.
    for (const auto& view : detail->Slider->Objects)
      if (view && view->gameObject()->ActiveInHierarchy() && view->ActorID() == id) icon = view.Get();
    // A fatal assertion leaves only this helper; the calling test goes on with its next line.
    ASSERT_TRUE(icon) << "an icon of " << id.ToString();
    Tap(icon->ImageButton.Get());
    // The selection may change while the slider is still being dragged, so both are awaited, and
    // some frames more let it come to rest.
    ASSERT_TRUE(StepUntil([&] { return detail->SelectedActorID() == id && !detail->Slider->IsDragging; }));
    Step(30);
  }
  // Main character, partner or skill owner := id, by the top page's button, the slider, decide and yes.
  void Choose(ActorSelectDialog* d, ValsetEngine::UI::TWButton* roleButton, ID::ActorID id) {
    // The character must not be the one who holds the role now: the slider starts on the holder,
    // and decide stays off for them.
    Tap(roleButton);
    ASSERT_TRUE(AtDetail(d));
    TapIcon(d->DetailObject.Get(), id);
    Tap(d->DetailObject->DecideButton.Get());
    ASSERT_TRUE(AtConfirm(d));
    Tap(d->ConfirmObject->YesButton.Get());
    ASSERT_TRUE(AtTop(d));
  }
  // Press and release are queued with a wait after each, so that they do not fall into the same
  // frame.
  void PressBack() {
    input->Key(engine::KeyCode::Escape, true).Wait().Key(engine::KeyCode::Escape, false).Wait();
    Step(2);
  }
  // Hands out the shared record and not a copy: a change made through the result is seen by the
  // dialog, even before anything is saved.
  static std::shared_ptr<UserDatas::ActorStatus> Status(ID::ActorID id) {
    return UserDatas::ActorStatusFiles::Ins().Load(UserDatas::ActorStatusKey(id), true);
  }
  // Shared in the same way. The tests use this one item for all experience they spend.
  static std::shared_ptr<UserDatas::ItemStatus> Items() {
    return UserDatas::ItemStatusFiles::Ins().Load(UserDatas::ItemStatusKey(ID::ItemID::Exp_01), true);
  }
  static std::string Name(ID::ActorID id) { return id.DispName(); }

  HeaderObject* header = nullptr;
};

TEST_F(ActorSelectDialogTest, MainAndSkillOwnerChosenByTouchAreSavedAndShownAtTheNextStart) {
  ActorSelectDialog* dialog = OpenFromHeader();
  ASSERT_TRUE(dialog);
  // Turns false once the dialog is destroyed, which a plain pointer could not tell.
  engine::Ptr<ActorSelectDialog> held(dialog);
  TopObject* top = dialog->TopObject.Get();
  EXPECT_EQ(header->CurrentSequence, HeaderObject::eSequence::CharacterSelect);
  EXPECT_EQ(top->MainInfo.NameText->GetText(), Name(kMarbelle));
  EXPECT_EQ(top->PartnerInfo.NameText->GetText(), Name(kPelwyn));
  // Levels are stored from 0 and shown from 1 with two digits, so a new character's 0 reads "01".
  EXPECT_EQ(top->MainInfo.LvText->GetText(), "01");
  Screenshot("ActorSelect_Top_Phone");

  // The main character: the slider rests on the current one, so decide is off until another is chosen.
  Tap(top->MainActorButton.Get());
  ASSERT_TRUE(AtDetail(dialog));
  DetailObject* detail = dialog->DetailObject.Get();
  EXPECT_EQ(detail->SelectableActorList, (std::vector<ID::ActorID>{kMarbelle, kPelwyn}));
  EXPECT_EQ(detail->SelectedActorID(), kMarbelle);
  EXPECT_FALSE(detail->DecideButton->Interactable());
  TapIcon(detail, kPelwyn);
  EXPECT_TRUE(detail->DecideButton->Interactable());
  EXPECT_EQ(detail->NameInfo.NameText->GetText(), Name(kPelwyn));
  Screenshot("ActorSelect_Detail_Phone");
  Tap(detail->DecideButton.Get());
  ASSERT_TRUE(AtConfirm(dialog));
  EXPECT_EQ(dialog->ConfirmObject->HeaderText->GetText(),
            "Lv01 " + Name(kPelwyn) + " のスキルをセットします。\nよろしいですか？");
  Screenshot("ActorSelect_Confirm_Phone");
  Tap(dialog->ConfirmObject->YesButton.Get());
  ASSERT_TRUE(AtTop(dialog));
  EXPECT_EQ(UserData::Actor()->MainID, kPelwyn);
  // The two roles can't hold the same character, so the former main moves to the partner's place.
  EXPECT_EQ(UserData::Actor()->PartnerID, kMarbelle) << "choosing the partner as main swaps the two";
  EXPECT_EQ(top->MainInfo.NameText->GetText(), Name(kPelwyn)) << "the top page shows what was saved";
  // The header behind the dialog follows the saved main character without being opened anew.
  EXPECT_EQ(header->ActorImage->GetSprite(), kPelwyn.GetSprite(ID::ActorCommonAnimeID::Idle, 0));

  // The skill owner of the new main character.
  Choose(dialog, top->SkillButton.Get(), kMarbelle);
  EXPECT_EQ(UserData::Actor()->SkillID(), kMarbelle);
  EXPECT_EQ(top->SkillButtonImage->GetSprite(), kMarbelle.GetSprite(ID::ActorCommonAnimeID::Idle, 0));

  Tap(top->BackButton.Get());
  ASSERT_TRUE(StepUntil([&] { return !held; })) << "closed, the dialog removes itself";
  EXPECT_TRUE(manager->DialogPopup.empty());
  EXPECT_EQ(header->CurrentSequence, HeaderObject::eSequence::Home);

  // The next start reads the choice from the files alone.
  EXPECT_NE(data.Read("Localfiles/ActorData.twp").find("\"MainID\": \"Pelwyn\""), std::string::npos);
  // Memory is set to wrong values first. Without this, the checks after loading would pass on what
  // was still there and prove nothing about the files.
  UserData::Actor()->MainID = kMarbelle;
  UserData::Actor()->PartnerID = kPelwyn;
  // Changed in memory only; saving it here would overwrite the very record the reload has to bring
  // back.
  Status(kPelwyn)->SkillActorID = ID::ActorID::Invalid;
  LoadUserData();
  EXPECT_EQ(UserData::Actor()->MainID, kPelwyn);
  EXPECT_EQ(UserData::Actor()->PartnerID, kMarbelle);
  EXPECT_EQ(UserData::Actor()->SkillID(), kMarbelle);
  // The header is reused, so this also shows that the button works again after the dialog has
  // removed itself.
  dialog = OpenFromHeader();
  ASSERT_TRUE(dialog);
  EXPECT_EQ(dialog->TopObject->MainInfo.NameText->GetText(), Name(kPelwyn));
  EXPECT_EQ(dialog->TopObject->PartnerInfo.NameText->GetText(), Name(kMarbelle));
  // Pelwyn is the main character, but the lines come from the skill owner's table, so Marbelle's
  // first skill is expected.
  EXPECT_EQ(dialog->TopObject->SklllLines.SkillLineList[0]->NameText->GetText(), "<color=#f0a040>ブースト</color>")
      << "the skills of Marbelle, the skill owner";
  SetScreen(1024, 768);
  Step(3);
  Screenshot("ActorSelect_Top_Tablet");
}

TEST_F(ActorSelectDialogTest, ThePartnerSwapsADeclinedChoiceStaysChosenAndTheBackKeyClosesEverything) {
  // Marbelle remembers Pelwyn as her skill owner.
  UserData::Actor()->SetSkillID(kPelwyn, true);
  ActorSelectDialog* dialog = OpenFromHeader();
  ASSERT_TRUE(dialog);
  engine::Ptr<ActorSelectDialog> held(dialog);
  Tap(dialog->TopObject->PartnerActorButton.Get());
  ASSERT_TRUE(AtDetail(dialog));
  DetailObject* detail = dialog->DetailObject.Get();
  EXPECT_EQ(detail->SelectedActorID(), kPelwyn) << "the slider starts on the partner";
  // The current partner is no new choice, so there is nothing to decide yet.
  EXPECT_FALSE(detail->DecideButton->Interactable());
  TapIcon(detail, kMarbelle);
  Tap(detail->DecideButton.Get());
  ASSERT_TRUE(AtConfirm(dialog));
  Tap(dialog->ConfirmObject->NoButton.Get());
  ASSERT_TRUE(AtDetail(dialog));
  EXPECT_EQ(detail->SelectedActorID(), kMarbelle) << "the declined character is still chosen";
  // Choosing lives in the page and saving happens only on yes, so the save data still names the
  // old partner.
  EXPECT_EQ(UserData::Actor()->PartnerID, kPelwyn) << "and nothing was saved";
  // Decide works again without touching the slider, because the declined character still differs
  // from the current partner.
  Tap(detail->DecideButton.Get());
  ASSERT_TRUE(AtConfirm(dialog));
  Tap(dialog->ConfirmObject->YesButton.Get());
  ASSERT_TRUE(AtTop(dialog));
  EXPECT_EQ(UserData::Actor()->PartnerID, kMarbelle);
  EXPECT_EQ(UserData::Actor()->MainID, kPelwyn) << "choosing the main as partner swaps the two";
  // The skill owner is stored per character and read for whoever is main. After the swap that is
  // Pelwyn, so the choice made for Marbelle no longer applies but stays in her record.
  EXPECT_EQ(UserData::Actor()->SkillID(), kPelwyn) << "Pelwyn as main uses his own skills";
  EXPECT_EQ(Status(kMarbelle)->SkillActorID, kPelwyn) << "Marbelle's choice is kept for her";

  // The back key on a page closes the whole dialog and drops what was chosen there.
  Tap(dialog->TopObject->MainActorButton.Get());
  ASSERT_TRUE(AtDetail(dialog));
  // Marbelle is only selected here, not decided, so the back key has a pending choice to drop.
  TapIcon(detail, kMarbelle);
  PressBack();
  ASSERT_TRUE(StepUntil([&] { return !held; }));
  EXPECT_EQ(UserData::Actor()->MainID, kPelwyn);
}

TEST_F(ActorSelectDialogTest, ALockedCharacterIsNeverOfferedAndTheSliderThenStartsAtTheFirst) {
  // Must come before the dialog opens, so that the detail page builds its list without Pelwyn.
  UserData::Unlock()->GetOrAddStatus(kPelwyn).Unlocked = false;
  ActorSelectDialog* dialog = OpenFromHeader();
  ASSERT_TRUE(dialog);
  Tap(dialog->TopObject->PartnerActorButton.Get());
  ASSERT_TRUE(AtDetail(dialog));
  DetailObject* detail = dialog->DetailObject.Get();
  EXPECT_EQ(detail->SelectableActorList, (std::vector<ID::ActorID>{kMarbelle}));
  EXPECT_EQ(detail->SelectedActorID(), kMarbelle);
  // The partner is still the locked Pelwyn, who isn't in the list. The slider stands on Marbelle
  // instead; she differs from the partner, so decide is on at once.
  EXPECT_TRUE(detail->DecideButton->Interactable());
  EXPECT_FALSE(detail->ItemInfo->ItemLines.at(0).UseButton->gameObject()->ActiveInHierarchy())
      << "no item line without items";
  // The close button goes back one page to the top, while the back key closes the whole dialog.
  Tap(detail->CloseButton.Get());
  ASSERT_TRUE(AtTop(dialog));
}

TEST_F(ActorSelectDialogTest, ExperienceItemsRaiseTheLevelWithThePreviewAndTheLevelUpDialog) {
  Items()->Count = 5;
  Items()->IsOwned = true;
  // Saves by key: the record changed through Items() is the one written.
  UserDatas::ItemStatusFiles::Ins().Save(UserDatas::ItemStatusKey(ID::ItemID::Exp_01));
  ActorSelectDialog* dialog = OpenFromHeader();
  ASSERT_TRUE(dialog);
  Tap(dialog->TopObject->MainActorButton.Get());
  ASSERT_TRUE(AtDetail(dialog));
  DetailObject* detail = dialog->DetailObject.Get();
  // A reference into the page's list, read again after the items are spent to show that the same
  // line was refreshed.
  ActorSelect::ItemInfoObjectLine& line = detail->ItemInfo->ItemLines.at(0);
  EXPECT_TRUE(line.UseButton->gameObject()->ActiveInHierarchy()) << "the item line shows while items are owned";
  EXPECT_EQ(line.CountText->GetText(), "5");

  // Declining spends nothing.
  Tap(line.UseButton.Get());
  UseExpItemDialog* use = nullptr;
  // The assignment inside the condition fetches the dialog anew on each frame. It must be
  // displayed and some frames into its state before its buttons are tapped.
  ASSERT_TRUE(StepUntil([&] { return (use = Shown<UseExpItemDialog>()) && use->IsDisplay() && use->StateFrame() > 5; }));
  Tap(use->NoButton.Get());
  ASSERT_TRUE(StepUntil([&] { return !Shown<UseExpItemDialog>(); }));
  EXPECT_EQ(Items()->Count, 5);

  Tap(line.UseButton.Get());
  // Opening again makes a new dialog, so the pointer from the declined one must be replaced before
  // it is used.
  ASSERT_TRUE(StepUntil([&] { return (use = Shown<UseExpItemDialog>()) && use->IsDisplay() && use->StateFrame() > 5; }));
  EXPECT_EQ(use->LabelText->GetText(), "キャラクター強化");
  EXPECT_EQ(use->ItemLimitText->GetText(), "/5");
  // The upper end of the range is the number owned, so no more can be chosen than there are.
  EXPECT_EQ(use->Incrementer->Range.Max, 5);
  EXPECT_EQ(use->UseCountText->GetText(), "1");
  EXPECT_EQ(use->AfterLevelText->GetText(), "02");
  // The dialog opens at one item and each tap on this button adds one: 1 + 1 + 1 = 3.
  for (int i = 0; i < 2; ++i) Tap(use->Incrementer->Buttons.at(2).Button.Get());
  EXPECT_EQ(use->UseCount(), 3);
  EXPECT_EQ(use->BeforeLevelText->GetText(), "01");
  EXPECT_EQ(use->BeforePercentageText->GetText(), "0%");
  EXPECT_EQ(use->AfterLevelText->GetText(), "03");
  // The preview moves with the count: one item reaches level 02, three reach 03 with 33% of the
  // way to the next.
  EXPECT_EQ(use->AfterPercentageText->GetText(), "33%");
  Step(20);
  Screenshot("UseExpItemDialog_Phone");
  Tap(use->OkButton.Get());

  LevelUp::LevelUpDialog* levelUp = nullptr;
  // Waits until the dialog can be left, since a tap on its close button is to follow.
  ASSERT_TRUE(StepUntil([&] { return (levelUp = Shown<LevelUp::LevelUpDialog>()) && levelUp->IsTransitionable(); }))
      << "the level rose: the level-up dialog follows";
  EXPECT_FALSE(Shown<UseExpItemDialog>()) << "the item dialog is gone at once";
  EXPECT_EQ(levelUp->Objects.BeforeLevelText->GetText(), "01");
  // The same level the preview promised for three items.
  EXPECT_EQ(levelUp->Objects.AfterLevelText->GetText(), "03");
  Step(10);
  Screenshot("ActorSelect_LevelUp_Phone");
  Tap(levelUp->CloseButton.Get());
  ASSERT_TRUE(StepUntil([&] { return !Shown<LevelUp::LevelUpDialog>(); }));

  EXPECT_EQ(detail->NameInfo.LvText->GetText(), "03") << "the page shows the new level";
  // 5 owned less 3 used leaves 2, shown without reopening the page.
  EXPECT_EQ(line.CountText->GetText(), "2");
  // Both records are in the files.
  EXPECT_NE(data.Read("Localfiles/Item/0.twi").find("\"Count\": 2"), std::string::npos);
  // The stored 2 is the level shown as "03", because the file counts from 0.
  EXPECT_NE(data.Read("Localfiles/Actor/0.twa").find("\"Level\": 2"), std::string::npos);
}

}  // namespace

namespace {

TEST_F(ActorSelectDialogTest, SkillLinesShowOnlySlotsWithASkillAndTheEmptyTextWithoutAny) {
  ActorSelectDialog* dialog = OpenFromHeader();
  ASSERT_TRUE(dialog);
  ActorSelect::SkillLineSet& set = dialog->TopObject->SklllLines;
  // Fatal, because the checks below index into these lists.
  ASSERT_EQ(set.SkillLineList.size(), 3u);
  ASSERT_EQ(set.SkillTipsTexts.size(), 3u);
  // Reads each object's own active flag, so the result does not depend on whether a parent is
  // hidden.
  auto shown = [](const auto& ptrs) {
    std::vector<bool> on;
    for (const auto& p : ptrs) on.push_back(p->gameObject()->ActiveSelf());
    return on;
  };
  // Marbelle at level 1: a boost, then two empty slots.
  set.SetInfo(kMarbelle.CreateSkillTableID(0));
  // The table is made with level 0, the stored form of level 1. Only its first slot holds a skill,
  // so a single line and its tip stay on.
  EXPECT_EQ(shown(set.SkillLineList), (std::vector<bool>{true, false, false}));
  EXPECT_EQ(shown(set.SkillTipsTexts), (std::vector<bool>{true, false, false}));
  EXPECT_EQ(set.SkillTipsTexts[0]->GetText(), "  演奏のはじめにゲージを増やす");
  EXPECT_EQ(set.SkillLineList[0]->ValueText->GetText(), "+1000");
  EXPECT_EQ(set.SkillLineList[0]->UnitText->GetText(), "pt");
  EXPECT_FALSE(set.EmptySkillText->gameObject()->ActiveSelf());
  // A character without a table: no line, no tip, the empty text.
  set.SetInfo(std::nullopt);
  // The previous call had switched the first line on, so this also shows that old lines are
  // cleared.
  EXPECT_EQ(shown(set.SkillLineList), (std::vector<bool>{false, false, false}));
  EXPECT_EQ(shown(set.SkillTipsTexts), (std::vector<bool>{false, false, false}));
  EXPECT_TRUE(set.EmptySkillText->gameObject()->ActiveSelf());
  // A level beyond the table hides the tips while the lines follow their slots.
  set.SetInfo(kMarbelle.CreateSkillTableID(25));
  EXPECT_EQ(shown(set.SkillTipsTexts), (std::vector<bool>{false, false, false}));
}

TEST_F(ActorSelectDialogTest, AtTheLevelCapTheUseButtonIsOffAndUsingDoesNothing) {
  // Set in memory without saving; the dialog reads the same shared record, so that is enough.
  Items()->Count = 3;
  Items()->IsOwned = true;
  // A stored 19 is the cap, which is level 20 as shown.
  Status(kMarbelle)->Level = 19;
  ActorSelectDialog* dialog = OpenFromHeader();
  ASSERT_TRUE(dialog);
  Tap(dialog->TopObject->MainActorButton.Get());
  ASSERT_TRUE(AtDetail(dialog));
  ActorSelect::ItemInfoObject* items = dialog->DetailObject->ItemInfo.Get();
  // Owning items decides whether the line is visible, and the level decides whether its button
  // works, so here it is shown but off.
  EXPECT_TRUE(items->ItemLines.at(0).UseButton->gameObject()->ActiveInHierarchy());
  EXPECT_FALSE(items->ItemLines.at(0).UseButton->Interactable());
  // Called directly, since a tap on a disabled button would not reach it; Use has to refuse on its
  // own.
  items->Use();
  Step(5);
  EXPECT_FALSE(Shown<UseExpItemDialog>());
  EXPECT_EQ(Items()->Count, 3);
  // Pelwyn, below the cap, may take them.
  TapIcon(dialog->DetailObject.Get(), kPelwyn);
  // The state belongs to the character under the slider: Pelwyn's level was left alone, so moving
  // to him turns the button on.
  EXPECT_TRUE(items->ItemLines.at(0).UseButton->Interactable()) << "the line follows the slider";
}

}  // namespace
