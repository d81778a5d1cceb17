// The character tools opened from the debug menu and used by clicks and
// typing: the picker's choices read back from the data folder, the growth
// simulator's grants kept in memory until Save, and the status texts.
#include <gtest/gtest.h>

#include "debug/characters/ActorSelectWindow.h"
#include "debug/characters/ActorSimulator.h"
#include "engine/storage/Preferences.h"
#include "engine/storage/SaveFiles.h"
#include "save/actor/ActorData.h"
#include "save/actor/ActorPair.h"
#include "save/actor/ActorPairFiles.h"
#include "save/actor/ActorStatus.h"
#include "save/actor/ActorStatusFiles.h"
#include "save/userdata/UserData.h"
#include "tests/debug/support/OverlayTest.h"

namespace {

using DebugScene::ActorSelectWindow;
using DebugScene::ActorSimulator;
using UserDatas::ActorPair;
using UserDatas::ActorPairKey;
using UserDatas::ActorStatus;
using UserDatas::ActorStatusKey;
const ID::ActorID kMarbelle(ID::ActorID::Marbelle);
const ID::ActorID kPelwyn(ID::ActorID::Pelwyn);

// The Saved helpers load the records from their files and bypass UserData, which lets a test tell
// a change in memory from one that was written.
class CharacterToolsTest : public tw::test::OverlayTest {
 protected:
  // The records as the data folder holds them.
  static UserDatas::ActorData SavedActorData() {
    return engine::SaveFiles::Load<UserDatas::ActorData>("ActorData", "Localfiles/ActorData.twp");
  }
  static ActorStatus SavedStatus(ID::ActorID actor) {
    ActorStatusKey key(actor);
    return engine::SaveFiles::Load<ActorStatus>(key.EntryKey(), key.FilePath());
  }
  // The pair is ordered: Marbelle with Pelwyn and Pelwyn with Marbelle are two records, each with
  // its own affection and play count.
  static ActorPair SavedPair(ID::ActorID main, ID::ActorID partner) {
    ActorPairKey key(main, partner);
    return engine::SaveFiles::Load<ActorPair>(key.EntryKey(), key.FilePath());
  }
  // The first click opens the list and the second picks an entry by its position, so "Skill" with
  // 1 clicks "Skill" and then "Skill/1".
  void Choose(ActorSelectWindow* window, const std::string& list, int index) {
    ClickControl(window->Controls, list);
    ClickControl(window->Controls, list + "/" + std::to_string(index));
  }
  // The click gives the field the focus so that the text lands there, and the steps let the window
  // take it in before the caller clicks a button.
  void Type(ActorSimulator* window, const std::string& text) {
    ClickControl(window->Controls, "BaseExp");
    Input().Text(text);
    Step(2);
  }
};

TEST_F(CharacterToolsTest, ThePickerSwapsMainAndPartnerAndSavesEveryChoice) {
  OpenMenu();
  auto* window = OpenWindow<ActorSelectWindow>("/Characters", "Picker");
  ASSERT_NE(window, nullptr);
  // The default of -1 is neither of the stored toggle values 0 and 1, so a missing key cannot pass
  // for either.
  EXPECT_EQ(engine::Preferences::GetFloat("Debug//Characters/Picker", -1), 1.0f) << "the item's toggle is stored as 1";
  ASSERT_EQ(window->MainOptions.size(), 22u);
  // The skill list has one entry more than the main list because index 0 means no skill character.
  // Every character therefore sits one place later: Pelwyn is 1 in the main list but 2 here.
  ASSERT_EQ(window->SkillOptions.size(), 23u);
  EXPECT_EQ(window->SkillOptions[0], "なし");
  EXPECT_EQ(window->SkillDictionary.at(0), ID::ActorID(ID::ActorID::Invalid));
  EXPECT_EQ(window->SkillDictionary.at(2), kPelwyn);
  EXPECT_EQ(window->MainOptions[0], "マルベル") << "no status is stored yet: the plain name";
  EXPECT_EQ(window->MainIndex, 0);
  EXPECT_EQ(window->PartnerIndex, 1);
  EXPECT_EQ(window->SkillIndex, 0);

  // The two clicks are made separately here instead of through Choose, so that the screenshot
  // shows the list open.
  ClickControl(window->Controls, "Main");
  SaveScreenshot("debug-character-picker-list");
  ClickControl(window->Controls, "Main/1");
  EXPECT_EQ(window->MainIndex, 1);
  EXPECT_EQ(window->PartnerIndex, 0) << "choosing the partner as main swaps them";
  EXPECT_EQ(SavedActorData().MainID, kPelwyn);
  EXPECT_EQ(SavedActorData().PartnerID, kMarbelle);
  // rfind with position 0 can match only at the start, so a result of 0 means the text begins with
  // this name line.
  EXPECT_EQ(window->MainStatusText.rfind("ペルウィン  おとこのこ\n", 0), 0u) << window->MainStatusText;
  EXPECT_EQ(window->PartnerStatusText.rfind("マルベル  おんなのこ\n", 0), 0u) << window->PartnerStatusText;

  // Skill entry 1 is Marbelle, since entry 0 is the empty choice. Pelwyn is the main character by
  // now, so it is Pelwyn's status that must hold her.
  Choose(window, "Skill", 1);
  EXPECT_EQ(SavedStatus(kPelwyn).SkillActorID, kMarbelle) << "the main character's status holds the skill character";
  EXPECT_EQ(UserData::Actor()->SkillID(), kMarbelle);

  Choose(window, "Partner", 1);
  EXPECT_EQ(window->MainIndex, 0) << "choosing the main character as partner swaps them";
  EXPECT_EQ(SavedActorData().MainID, kMarbelle);
  EXPECT_EQ(SavedActorData().PartnerID, kPelwyn);
  // The skill choice belongs to the main character's status, not to the picker. After the swap the
  // index follows Marbelle and falls back to 0, while Pelwyn's record was the one given a skill
  // character.
  EXPECT_EQ(window->SkillIndex, 0) << "Marbelle's own status names no skill character";
  SaveScreenshot("debug-character-picker");
}

TEST_F(CharacterToolsTest, TheSimulatorGrantsInMemoryAndSaveWritesTheRecords) {
  OpenMenu();
  auto* picker = OpenWindow<ActorSelectWindow>("/Characters", "Picker");
  auto* simulator = OpenWindow<ActorSimulator>("/Characters", "Growth");
  ASSERT_NE(picker, nullptr);
  ASSERT_NE(simulator, nullptr);
  ASSERT_TRUE(picker->gameObject()->ActiveSelf()) << "windows of one column stay open together";

  // The snapshot is taken after both windows are open, so that anything written by opening them
  // does not count against Simulate.
  auto untouched = DataFiles();
  ClickControl(simulator->Controls, "Simulate");
  EXPECT_EQ(UserData::Actor()->MainStatus()->TotalExp, 0) << "no number typed: nothing changes";
  Type(simulator, "5");
  ClickControl(simulator->Controls, "Simulate");
  EXPECT_EQ(UserData::Actor()->MainStatus()->TotalExp, 5);
  // The partner gets half of the typed number: 5 / 2 = 2.5, cut to 2.
  EXPECT_EQ(UserData::Actor()->PartnerStatus()->TotalExp, 2) << "half, rounded towards zero";
  const auto pair = UserData::Actor()->MainPartnerPair();
  EXPECT_EQ(pair->PlayCount, 1);
  EXPECT_EQ(pair->PlayCompleteCount, 1);
  EXPECT_EQ(pair->Affection, 10);
  EXPECT_EQ(DataFiles(), untouched) << "Simulate saves nothing";
  EXPECT_NE(picker->MainStatusText.find("(Total:5)"), std::string::npos) << "the picker refreshes";
  // The affection lines depend on a stored pair record, so they stay out although the pair in
  // memory already has 10.
  EXPECT_EQ(picker->MainStatusText.find("親密度"), std::string::npos) << "no pair record is stored yet";

  ClickControl(simulator->Controls, "Save");
  EXPECT_EQ(SavedStatus(kMarbelle).TotalExp, 5);
  EXPECT_EQ(SavedStatus(kPelwyn).TotalExp, 2);
  EXPECT_EQ(SavedPair(kMarbelle, kPelwyn).Affection, 10);
  EXPECT_EQ(SavedPair(kMarbelle, kPelwyn).PlayCount, 1);
  EXPECT_EQ(SavedPair(kPelwyn, kMarbelle).Affection, 0) << "the other pair is written as it is";

  // The field still holds 5, so this is the same grant again: affection 10 + 10 = 20 and plays 1 +
  // 1 = 2. The lines show up because Save has stored the pair, yet their numbers come from memory,
  // as this second grant is not saved.
  ClickControl(simulator->Controls, "Simulate");
  EXPECT_NE(picker->MainStatusText.find("マルベル → ペルウィン\n親密度 : 20\nあそんだ回数 : 2\n"), std::string::npos)
      << picker->MainStatusText;
  SaveScreenshot("debug-character-growth");

  ClickControl(simulator->Controls, "Reset");
  // Reset has to act on both sides: the files are checked here, and the records UserData hands out
  // are checked last.
  EXPECT_EQ(SavedStatus(kMarbelle).TotalExp, 0);
  EXPECT_EQ(SavedStatus(kPelwyn).TotalExp, 0);
  EXPECT_EQ(UserData::Actor()->MainStatus()->TotalExp, 0) << "the fresh records are the ones in use";
}

TEST_F(CharacterToolsTest, SimulateRefusesAnInputThatIsNoWholeNumber) {
  // The component is made directly, with no menu and no picker, so OnSimulate has to work on its
  // own and its result can be read.
  auto* simulator = engine::GameObject::Create("Growth")->AddComponent<ActorSimulator>();
  // The whole text must be one number: "5x" and "1.5" are refused, not read as 5.
  for (const char* input : {"", "abc", "5x", "1.5", "--3"}) {
    simulator->BaseExpInput = input;
    EXPECT_FALSE(simulator->OnSimulate()) << input;
  }
  EXPECT_EQ(UserData::Actor()->MainStatus()->TotalExp, 0);
  EXPECT_EQ(UserData::Actor()->MainPartnerPair()->PlayCount, 0);
  // Spaces around the number are accepted. The main character gets 7 and the partner 7 / 2 = 3.5,
  // cut to 3.
  simulator->BaseExpInput = " 7 ";
  EXPECT_TRUE(simulator->OnSimulate());
  EXPECT_EQ(UserData::Actor()->PartnerStatus()->TotalExp, 3);
}

TEST_F(CharacterToolsTest, TheStatusTextListsLevelExperienceAndSkills) {
  EXPECT_EQ(ActorSelectWindow::StatusText(kMarbelle, kPelwyn),
            "マルベル  おんなのこ\n"
            "Lv  : 01 / 20\n"
            "Exp : 0 / 100   (Total:0)\n"
            "\n"
            "Skill 1\n"
            "   ブースト +1000pt\n"
            "   演奏のはじめにゲージを増やす\n");
  // The first level takes 100 points, so 150.5 reaches level 2 with 50.5 left towards the next
  // 140. The total keeps the full amount.
  UserData::Actor()->MainStatus()->AddExp(150.5f);
  // Saving is needed for the next check: OptionText adds the level only for a stored status and
  // otherwise gives the plain name.
  UserData::Actor()->MainStatus()->Save();
  EXPECT_EQ(ActorSelectWindow::OptionText(kMarbelle), "マルベル - Lv02") << "a stored status shows its level";
  EXPECT_NE(ActorSelectWindow::StatusText(kMarbelle, kPelwyn).find("Exp : 50.5 / 140   (Total:150.5)\n"),
            std::string::npos);
}

}  // namespace
