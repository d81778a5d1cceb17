// The level-up dialog from the built content: the rows it shows for the
// skill slots of two levels, its open and close by touch, and its picture.
#include "scenes/characters/levelup/LevelUpDialog.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "framework/ui/TWButton.h"
#include "masterdata/ids/CommonDialogID.h"
#include "scenes/characters/ActorIconImage.h"
#include "tests/scenes/characters/CharacterDialogTest.h"

namespace {

using LevelUp::LevelUpDialog;
using LevelUp::LevelUp_StatusInfo;
using LevelUpState = LevelUpDialog::eState;

// What one row shows; hidden rows read as "-".
struct Row {
  std::string label, beforeParam, beforeUnit, afterParam, afterUnit;
  bool arrow = false;
  // Compares all five texts and the arrow, so one EXPECT_EQ on a vector of rows also checks their
  // number and order.
  friend bool operator==(const Row&, const Row&) = default;
};
// Googletest finds this through the argument's namespace and prints readable rows when a
// comparison fails, such as {label | +1000pt -> +1100pt}.
std::ostream& operator<<(std::ostream& os, const Row& r) {
  return os << "{" << r.label << " | " << r.beforeParam << r.beforeUnit << (r.arrow ? " -> " : " ") << r.afterParam
            << r.afterUnit << "}";
}
const Row kHidden{"-", "", "", "", "", false};

Row Read(const LevelUp_StatusInfo* info) {
  // The texts of a hidden row are not read, so words left in it cannot make a comparison fail.
  if (!info->gameObject()->ActiveSelf()) return kHidden;
  return {info->LabelText->GetText(), info->BeforeParamText->GetText(), info->BeforeUnitText->GetText(),
          info->AfterParamText->GetText(), info->AfterUnitText->GetText(), info->ArrowObject->ActiveSelf()};
}

// The colour tags are part of the expected text: GetText is compared with the whole marked-up
// string, not with the words as drawn.
const std::string kBoost = "<color=#f0a040>ブースト</color>";
const std::string kGuard = "<color=#60c0a0>ガード</color>";
const std::string kJust = "<color=#f0d040>ジャスト</color>";
const std::string kAttack = "<color=#e06050>アタック</color>";
const std::string kDefense = "<color=#50a0e0>ディフェンス</color>";

struct Case {
  const char* what;
  ID::ActorID actor;
  // Levels count from 0 here, while the dialog prints them from 1.
  int before, after;
  std::vector<Row> rows;
};

class LevelUpDialogTest : public tw::test::CharacterDialogTest {
 protected:
  // A function that returns a value cannot use ASSERT_TRUE, so a missing dialog, or one of another
  // type, is recorded as a failure and comes back as null; callers must check before using it.
  LevelUpDialog* Open(ID::ActorID actor, int before, int after) {
    auto* dialog = Create<LevelUpDialog>(ID::CommonDialogID::LevelUp);
    EXPECT_TRUE(dialog) << "the root scene lists the level-up dialog under its common ID";
    if (dialog) dialog->Initialize(actor, before, after);
    return dialog;
  }
};

TEST_F(LevelUpDialogTest, EachSkillSlotShowsItsOldAndNewValue) {
  const ID::ActorID marbelle = ID::ActorID::Marbelle;
  const ID::ActorID pelwyn = ID::ActorID::Pelwyn;
  const std::vector<Case> cases = {
      {"a parameter rises; empty slots stay hidden", marbelle, 0, 1,
       {{kBoost, "+1000", "pt", "+1100", "pt", true}, kHidden, kHidden}},
      {"an unchanged slot shows only its new value", marbelle, 4, 5,
       {{kBoost, "+1400", "pt", "+1500", "pt", true}, {kGuard, "", "", "1", " MISS", false}, kHidden}},
      {"a gained skill starts from 0 in its own unit", marbelle, 3, 4,
       {{kBoost, "+1300", "pt", "+1400", "pt", true}, {kGuard, "0", " MISS", "1", " MISS", true}, kHidden}},
      {"a lost skill shows its old value and 0", marbelle, 4, 0,
       {{kBoost, "+1400", "pt", "+1000", "pt", true}, {kGuard, "1", " MISS", "0", " MISS", true}, kHidden}},
      {"several levels at once: one dialog from the old to the new level", marbelle, 0, 9,
       {{kBoost, "+1000", "pt", "+1900", "pt", true},
        {kGuard, "0", " MISS", "2", " MISS", true},
        {kJust, "0", "pt", "+15", "pt", true}}},
      {"the same level changes nothing", pelwyn, 9, 9,
       {{kAttack, "", "", "+15", "pt", false}, {kDefense, "", "", "+70", "pt", false}, {kBoost, "", "", "+1000", "pt", false}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    LevelUpDialog* dialog = Open(c.actor, c.before, c.after);
    ASSERT_TRUE(dialog);
    ASSERT_EQ(dialog->Objects.StatusInfos.size(), 3u);
    // One-digit numbers are padded: level 0 reads "01" and level 8 "09", while level 9 is already
    // "10" and gets no zero.
    EXPECT_EQ(dialog->Objects.BeforeLevelText->GetText(), (c.before < 9 ? "0" : "") + std::to_string(c.before + 1));
    EXPECT_EQ(dialog->Objects.AfterLevelText->GetText(), (c.after < 9 ? "0" : "") + std::to_string(c.after + 1));
    EXPECT_EQ(dialog->Objects.ActorIcon->ActorID(), c.actor);
    std::vector<Row> rows;
    for (const auto& info : dialog->Objects.StatusInfos) rows.push_back(Read(info.Get()));
    EXPECT_EQ(rows, c.rows);
    // Each case opens its own dialog, so the old one is taken off the manager while its pointer is
    // still valid, then destroyed at once without its closing animation.
    manager->RemoveDialog(dialog);
    engine::Object::DestroyImmediate(dialog->gameObject());
    Step();
  }
}

TEST_F(LevelUpDialogTest, ClosesByItsButtonOnlyOnceShownAndThenRemovesItself) {
  LevelUpDialog* dialog = Open(ID::ActorID::Marbelle, 0, 9);
  ASSERT_TRUE(dialog);
  // The engine pointer turns false once the dialog is destroyed, which the wait at the end relies
  // on; the raw pointer cannot tell.
  engine::Ptr<LevelUpDialog> held(dialog);
  int closed = 0;
  dialog->OnCloseed() += [&closed] { ++closed; };
  EXPECT_EQ(dialog->State(), LevelUpState::In);
  Step(2);
  Tap(dialog->CloseButton.Get());
  EXPECT_EQ(dialog->State(), LevelUpState::In) << "closing during the In animation is ignored";

  ASSERT_TRUE(StepUntil([&] { return dialog->IsTransitionable(); }, 120));
  Step(10);
  Screenshot("LevelUpDialog_Phone");
  // The 4:3 size serves the second picture; a 16:9 size is set before the tap that closes.
  SetScreen(1024, 768);
  Step(2);
  Screenshot("LevelUpDialog_Tablet");
  SetScreen(1280, 720);
  Step(2);

  Tap(dialog->CloseButton.Get());
  // Checked right after the tap, while the dialog still exists; after the wait below its raw
  // pointer must not be used.
  EXPECT_EQ(dialog->State(), LevelUpState::Out);
  ASSERT_TRUE(StepUntil([&] { return !held; }, 60)) << "the dialog destroys itself once done";
  // A single call also shows that the tap ignored during the In animation did not raise the event.
  EXPECT_EQ(closed, 1);
  EXPECT_TRUE(manager->DialogPopup.empty()) << "and the manager knows it closed";
}

}  // namespace
