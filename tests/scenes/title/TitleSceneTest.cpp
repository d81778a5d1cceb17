// The title as the game opens it: the two characters, the texts and buttons
// drawn, a touch (or Return) leaving for home once, the rights notices
// opened, expanded and closed by touch, their concealed gift, and the
// cloud-sync account screen behind the hidden cloud button.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

#include "engine/core/JsonRead.h"
#include "engine/core/Object.h"
#include "engine/input/Input.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "flow/dialog/DialogManager.h"
#include "flow/loading/LoadingManager.h"
#include "framework/ui/TWButton.h"
#include "save/actor/ActorData.h"
#include "cloud/CloudSyncDialog.h"
#include "save/userdata/UserData.h"
#include "scenes/characters/ActorIconImage.h"
#include "scenes/common/ScenesDebugFlags.h"
#include "scenes/home/HomeSequence.h"
#include "scenes/title/RightInfoDialog.h"
#include "scenes/title/RightInfoLine.h"
#include "scenes/title/TitleSequence.h"
#include "tests/scenes/support/SceneChecks.h"
#include "tests/support/BuildPaths.h"
#include "tests/support/GameTest.h"

namespace {

using State = TitleSequence::eState;

// Shared steps for reaching the displayed title and its rights dialog. Both can come back null
// when the wait runs out, so each test asserts the pointer before using it.
class TitleScene : public tw::test::GameTest {
 protected:
  TitleSequence* Title() {
    // The instance is tested before its state because there may be no title yet in the first
    // frames.
    StepUntil([] { return TitleSequence::Ins() && TitleSequence::Ins()->State() == State::Display; });
    return TitleSequence::Ins();
  }
  License::RightInfoDialog* OpenRights(TitleSequence* title) {
    TapControl(title->RightInfoButton.Get());
    // The title's reference stays empty until the dialog is made, so it is tested before the state
    // is read.
    StepUntil([&] { return title->RightInfoDialog && title->RightInfoDialog->State() == License::RightInfoDialog::eState::Display; });
    Step(20);  // the in animation
    return title->RightInfoDialog.Get();
  }
  static float Height(const engine::Component* c) {
    // The cast holds only for components on UI objects, whose transform is a RectTransform.
    return static_cast<engine::RectTransform*>(c->transform())->GetRect().height;
  }
  // A file that can't be opened gives an empty string, not an error, so callers have to notice
  // that themselves.
  static std::string ReadText(const std::string& path) {
    std::ifstream in(path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
};

TEST_F(TitleScene, ShowsTheCharactersTextsAndButtons) {
  TitleSequence* title = Title();
  ASSERT_TRUE(title);
  EXPECT_EQ(title->LeftIconImage->ActorID(), UserData::Actor()->MainID);
  EXPECT_EQ(title->RightIconImage->ActorID(), UserData::Actor()->PartnerID);
  EXPECT_FALSE(title->CloudButton->gameObject()->ActiveSelf()) << "the cloud button is hidden";
  EXPECT_TRUE(title->RightInfoButton->gameObject()->ActiveInHierarchy());
  Step(30);
  // The search starts at the parent of the OK button and skips inactive objects, so a hidden label
  // counts as missing.
  const std::vector<std::string> texts = tw::test::ShownTexts(title->OkButton->transform()->Parent()->gameObject());
  for (const char* shown : {"Tarnwick", "画面をタッチしてスタート", "権利表記"})
    EXPECT_NE(std::find(texts.begin(), texts.end(), shown), texts.end()) << shown;
  auto frame = Capture();
  ASSERT_TRUE(frame);
  // The count comes from every 16th pixel each way: a 1280 x 720 frame gives 80 x 45 = 3600
  // samples, and a flat one would give a single colour.
  EXPECT_GT(tw::test::DistinctColours(*frame), 40u) << "a drawn title, not a flat frame";
  SaveScreenshot("title");
}

TEST_F(TitleScene, ATouchLeavesForHomeOnceEvenWhenRepeated) {
  TitleSequence* title = Title();
  ASSERT_TRUE(title);
  int outs = 0;
  // Counts entries into Out, so a second touch that restarted the leaving would make it 2.
  title->AddEnter(State::Out, [&] { ++outs; });
  // Two quick touches: the second comes while the title is already leaving.
  const engine::Vector2 centre{kWidth / 2.0f, kHeight / 2.0f};
  // All four events are put on the script before any frame is stepped, so the second press follows
  // the first with no check in between.
  Input().Down(0, centre).Wait().Up(0, centre).Wait().Down(0, centre).Wait().Up(0, centre).Wait();
  Step(6);
  EXPECT_EQ(outs, 1);
  // Read before the wait for home, since the title may be gone once the scene has changed.
  EXPECT_EQ(title->ExitCode, TitleSequence::eExitCode::Home);
  ASSERT_TRUE(StepUntil([] { return SequenceManager::Ins()->State() == SequenceManager::eState::Home; }));
  EXPECT_EQ(outs, 1) << "one save, one title call";
  EXPECT_TRUE(DataFiles().count("Localfiles/ActorData.twp")) << "the records are saved on the way home";
  // The manager's state alone doesn't show that home is ready, so this waits for the home scene
  // itself to accept a transition.
  ASSERT_TRUE(StepUntil([] { return HomeScene::HomeSequence::Ins() && HomeScene::HomeSequence::Ins()->IsTransitinalable(); }));
}

TEST_F(TitleScene, TheReturnKeyActsLikeTheTouch) {
  TitleSequence* title = Title();
  ASSERT_TRUE(title);
  Input().Key(engine::KeyCode::Return, true).Wait().Key(engine::KeyCode::Return, false).Wait();
  Step(3);
  EXPECT_EQ(title->ExitCode, TitleSequence::eExitCode::Home);
  // Only leaving Display is required here, as the exact state after three frames doesn't matter.
  EXPECT_NE(title->State(), State::Display);
  ASSERT_TRUE(StepUntil([] { return SequenceManager::Ins()->State() == SequenceManager::eState::Home; }));
}

TEST_F(TitleScene, TheRightsDialogListsTheNoticesAndExpandsOneByTouch) {
  TitleSequence* title = Title();
  ASSERT_TRUE(title);
  License::RightInfoDialog* dialog = OpenRights(title);
  ASSERT_TRUE(dialog);
  ASSERT_TRUE(dialog->LicenseInfo);
  const auto& infos = dialog->LicenseInfo->Infos;
  ASSERT_EQ(dialog->LineList.size(), infos.size());
  // n lines and n - 1 separators make 2n - 1 children, so three notices give five. There must be
  // at least one notice: the sum is unsigned and would wrap at zero, and LineList[0] is used
  // below.
  EXPECT_EQ(dialog->ContentTransform->gameObject()->ChildObjects().size(), 2 * infos.size() - 1)
      << "a separator between two lines, none after the last";
  EXPECT_TRUE(DialogManager::Ins()->IsCurrent(dialog));
  SaveScreenshot("title-rights");

  // A second press while it is open opens nothing more.
  License::RightInfoDialog* first = dialog;
  TapControl(title->RightInfoButton.Get());
  EXPECT_EQ(title->RightInfoDialog.Get(), first);

  License::RightInfoLine* line = dialog->LineList[0].Get();
  // Both heights are taken before the first expansion and serve as the baseline for the checks
  // after expanding and after collapsing.
  const float collapsed = Height(line);
  const float content = Height(dialog->ContentTransform.Get());
  EXPECT_EQ(line->DescriptText->GetText(), "") << "the text waits for the first expansion";
  TapControl(line->NameButton.Get());
  EXPECT_TRUE(line->IsDisplay);
  EXPECT_EQ(line->DescriptText->GetText(), infos[0].Descript);
  EXPECT_TRUE(line->DescriptText->Enabled());
  EXPECT_GT(Height(line), collapsed + 100);
  // The content must grow by just what the line grew: with content 1000 and a line going from 60
  // to 360, 1000 - 60 + 360 = 1300.
  EXPECT_NEAR(Height(dialog->ContentTransform.Get()), content - collapsed + Height(line), 0.5f);
  Step(5);
  SaveScreenshot("title-rights-expanded");

  // The same button collapses the line again. The label is then disabled, and both heights must
  // return to their baseline.
  TapControl(line->NameButton.Get());
  EXPECT_FALSE(line->IsDisplay);
  EXPECT_FALSE(line->DescriptText->Enabled());
  EXPECT_FLOAT_EQ(Height(line), collapsed);
  EXPECT_NEAR(Height(dialog->ContentTransform.Get()), content, 0.5f);

  // This handle turns false when the dialog is destroyed, which a raw pointer can't show. From
  // here on dialog, first and line must not be used.
  engine::Ptr<License::RightInfoDialog> held(dialog);
  TapControl(dialog->CloseButton.Get());
  ASSERT_TRUE(StepUntil([&] { return !held && !title->RightInfoDialog; }, 120)) << "closed and destroyed";
  OpenRights(title);
  EXPECT_TRUE(title->RightInfoDialog) << "after it closed, the button opens a new one";
}

TEST_F(TitleScene, TheConcealedButtonGivesPointsToMoreThanThreeFingers) {
  TitleSequence* title = Title();
  ASSERT_TRUE(title);
  License::RightInfoDialog* dialog = OpenRights(title);
  ASSERT_TRUE(dialog);
  // A known balance makes the gift readable: 100 before and 1100 after means 1000 points.
  UserData::Actor()->SetTP(100);
  // Each tap has to raise the count by exactly one, with none lost or doubled.
  for (int i = 0; i < 31; ++i) TapControl(dialog->VertBt.Get());
  EXPECT_EQ(dialog->VertCount, 31);

  const engine::Vector2 at{kWidth / 2.0f, 120};
  // The fingers stay down, 60 apart, so the fourth one below joins three that are still held.
  for (int finger = 0; finger < 3; ++finger) Input().Down(finger, {at.x + 60 * finger, at.y});
  Step(3);
  EXPECT_EQ(UserData::Actor()->TP, 100) << "three fingers are not enough";
  EXPECT_EQ(dialog->VertCount, 31);
  Input().Down(3, {at.x + 180, at.y});
  Step(3);
  EXPECT_EQ(UserData::Actor()->TP, 1100);
  EXPECT_EQ(dialog->VertCount, 0) << "the count starts again";
  // All four fingers are still held during these frames, so holding on must not pay a second time.
  Step(5);
  EXPECT_EQ(UserData::Actor()->TP, 1100) << "once";
  // Each finger lifts where it went down; the fourth was placed at 180 = 60 * 3, which fits this
  // loop.
  for (int finger = 0; finger < 4; ++finger) Input().Up(finger, {at.x + 60 * finger, at.y});
  Step(3);

}

TEST_F(TitleScene, TheGiftEndsAtTheHighestBalance) {
  TitleSequence* title = Title();
  ASSERT_TRUE(title);
  License::RightInfoDialog* dialog = OpenRights(title);
  ASSERT_TRUE(dialog);
  // Only 10 below the limit, so the gift of 1000 would overshoot and the balance has to stop at
  // MaxTP.
  UserData::Actor()->SetTP(UserDatas::ActorData::MaxTP - 10);
  // Sets the count directly instead of tapping 31 times, as the tapping is covered by the test
  // above.
  dialog->VertCount = 31;
  for (int finger = 0; finger < 4; ++finger) Input().Down(finger, {200.0f + 60 * finger, 120});
  Step(3);
  EXPECT_EQ(UserData::Actor()->TP, UserDatas::ActorData::MaxTP);
  for (int finger = 0; finger < 4; ++finger) Input().Up(finger, {200.0f + 60 * finger, 120});
  Step(3);
}

// The notices name every library the game executable links, and nothing it does not.
TEST_F(TitleScene, TheNoticesCoverEveryLinkedLibrary) {
  TitleSequence* title = Title();
  ASSERT_TRUE(title);
  License::RightInfoDialog* dialog = OpenRights(title);
  ASSERT_TRUE(dialog && dialog->LicenseInfo);
  // The notices come from the source tree while the dialog shows the built content, so content
  // built from an older list fails the comparison below.
  const nlohmann::json notices =
      engine::ParseJson(ReadText(tw::test::SourceDir() + "/tools/licensegen/Notices.json"))["notices"];
  std::vector<std::string> shown;
  for (const auto& info : dialog->LicenseInfo->Infos) shown.push_back(info.Name);
  std::vector<std::string> listed;
  // A set, because two notices may name the same library and order has no meaning here.
  std::set<std::string> links;
  for (const auto& n : notices) {
    listed.push_back(n["Name"]);
    for (const auto& link : n["Links"]) links.insert(link.get<std::string>());
  }
  EXPECT_EQ(shown, listed) << "one line per notice, in order";

  std::istringstream linked(ReadText(tw::test::ContentDir() + "/../linked-libraries.txt"));
  std::set<std::string> built;
  for (std::string line; std::getline(linked, line);)
    if (!line.empty()) built.insert(line);
  // A missing or empty list would let the first loop below pass without checking anything.
  ASSERT_FALSE(built.empty()) << "the build writes what the game links";
  // The two loops check opposite directions: with a and b linked and notices for b and c, this one
  // reports a and the next reports c.
  for (const std::string& link : built) EXPECT_TRUE(links.count(link)) << link << " is linked but has no notice";
  for (const std::string& link : links) EXPECT_TRUE(built.count(link)) << link << " has a notice but is not linked";
  for (const auto& info : dialog->LicenseInfo->Infos)
    EXPECT_NE(info.Descript.find("著作権者: "), std::string::npos) << info.Name;
}

TEST_F(TitleScene, TheCloudButtonOpensTheAccountScreen) {
  TitleSequence* title = Title();
  ASSERT_TRUE(title);
  // The button starts out hidden, so it is switched on here to make it touchable.
  title->CloudButton->gameObject()->SetActive(true);
  Step(2);
  TapControl(title->CloudButton.Get());
  IDialog* dialog = title->CloudSyncDialog();
  ASSERT_TRUE(dialog);
  // The title hands out only the IDialog interface; the cast proves that the account screen is
  // behind it.
  auto* cloud = dynamic_cast<CloudSync::CloudSyncDialog*>(dialog);
  ASSERT_TRUE(cloud);
  EXPECT_TRUE(DialogManager::Ins()->IsCurrent(dialog));
  TapControl(title->CloudButton.Get());
  EXPECT_EQ(title->CloudSyncDialog(), dialog) << "one account screen at a time";
  Step(60);
  SaveScreenshot("title-cloud");
}

TEST_F(TitleScene, EventModeHidesItsObjects) {
  // The title that is shown was made outside event mode; a new one is made inside it.
  TitleSequence* shown = Title();
  ASSERT_TRUE(shown);
  // With an empty list the loops over these objects would pass without checking anything.
  ASSERT_FALSE(shown->EventHideObjects.empty());
  for (const auto& object : shown->EventHideObjects) EXPECT_TRUE(object->ActiveSelf());
  // The reader is static and outlives this test, so the installed one is kept to be put back.
  const ScenesDebugFlags::FlagReader installed = ScenesDebugFlags::EventModeReader;
  // The plus turns the lambda into a plain function pointer.
  ScenesDebugFlags::EventModeReader = +[] { return true; };
  // The result is kept and asserted only at the end: a fatal assertion returns at once and would
  // leave event mode on for later tests.
  const bool opened = OpenScene(SequenceManager::eState::Title);
  // Fetched again because shown points to the title made before the scene was reopened.
  TitleSequence* title = TitleSequence::Ins();
  if (opened && title) {
    for (const auto& object : title->EventHideObjects) EXPECT_FALSE(object->ActiveSelf());
    EXPECT_FALSE(title->CloudButton->gameObject()->ActiveSelf());
  }
  ScenesDebugFlags::EventModeReader = installed;
  ASSERT_TRUE(opened);
}

}  // namespace
