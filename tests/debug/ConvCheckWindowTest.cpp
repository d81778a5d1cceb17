// The conversation checker opened from the debug menu: its list and wrapping
// steps, and playing conversations in one conversation dialog by clicks.
#include <gtest/gtest.h>

#include <algorithm>

#include "debug/conversation/ConvCheckWindow.h"
#include "masterdata/ids/ContentStateID.h"
#include "flow/loading/LoadingManager.h"
#include "framework/ui/TWButton.h"
#include "story/conversation/ConversationDialog.h"
#include "story/conversation/ConversationInfo.h"

#include "tests/debug/support/OverlayTest.h"

namespace {

using Conversation::ConversationDialog;
using DebugScene::ConvCheckWindow;

// The helpers record failures with EXPECT and then return, so a test has to assert on what
// OpenChecker and AtRemark give back before it goes on.
class ConvCheckWindowTest : public tw::test::OverlayTest {
 protected:
  // The checker, open and loaded, with the menu closed again.
  ConvCheckWindow* OpenChecker() {
    // The title is up and its transition gone.
    EXPECT_TRUE(StepUntil([] { return LoadingManager::Ins()->IsDone(); }));
    OpenMenu();
    auto* window = OpenWindow<ConvCheckWindow>("/Check", "Conversation");
    EXPECT_NE(window, nullptr);
    if (!window) return nullptr;
    // The same shortcut that opened the menu closes it, which leaves the checker alone on the
    // screen. The waits keep the key changes apart.
    Input().Key(kLeftControl, true).Wait().Key('d', true).Wait().Key('d', false).Key(kLeftControl, false);
    // The window loads its conversations over several frames, and its list and scripts are used
    // only once IsLoaded is set.
    EXPECT_TRUE(StepUntil([&] { return window->IsLoaded; }, 600));
    return window;
  }
  // An id that is not in the list records a failure and gives the list's size, one past the last
  // valid index.
  static int PositionOf(const ConvCheckWindow& window, ID::ConversationID id) {
    auto it = std::find(window.ConvList.begin(), window.ConvList.end(), id);
    EXPECT_NE(it, window.ConvList.end()) << id.EnumName();
    return static_cast<int>(it - window.ConvList.begin());
  }
  // The index is set directly instead of by the step buttons. The steps let the window follow it,
  // and the name check confirms that the window did so before a click relies on it.
  void Select(ConvCheckWindow& window, ID::ConversationID id) {
    window.ConvEnumIndex = PositionOf(window, id);
    Step(2);
    EXPECT_EQ(window.EnumText, id.EnumName());
  }
  // The index alone is not enough: the remark must also have reached the Display state. The result
  // is false if that does not happen within 300 steps.
  bool AtRemark(const ConversationDialog* dialog, int index) {
    return StepUntil(
        [&] { return dialog->State() == ConversationDialog::eState::Display && dialog->RemarkIndex == index; }, 300);
  }
};

TEST_F(ConvCheckWindowTest, TheListLeavesOutReservedOnesAndTheStepsWrap) {
  ConvCheckWindow* window = OpenChecker();
  ASSERT_NE(window, nullptr);
  const auto& list = window->ConvList;
  ASSERT_FALSE(list.empty());
  EXPECT_TRUE(std::is_sorted(list.begin(), list.end(),
                             [](auto a, auto b) { return a.IntValue() < b.IntValue(); }));
  // Checks both directions for every id, so a reserved one that is listed fails just as a released
  // one that is left out does.
  for (int i = 0; i < ID::ConversationID::Count(); ++i) {
    const ID::ConversationID id(i);
    const bool listed = std::find(list.begin(), list.end(), id) != list.end();
    EXPECT_EQ(listed, id.ReleaseStateID() != ID::ContentStateID::Reserved) << id.EnumName();
  }

  // Steps over a list of 25.
  window->ConvList.clear();
  // Entry i holds the id with value i, so the expected index also gives the expected name.
  for (int i = 0; i < 25; ++i) window->ConvList.push_back(ID::ConversationID(i));
  struct Case {
    int from;
    const char* button;
    int expected;
  } cases[] = {{0, "-1", 24}, {24, "+10", 9}, {24, "+1", 0}, {3, "-10", 18}, {4, "+1", 5}, {0, "+10", 10}, {12, "-1", 11}};
  // Steps past an end wrap by the length of the list: from 24, +10 gives 34 - 25 = 9, and from 3,
  // -10 gives -7 + 25 = 18.
  for (const Case& c : cases) {
    window->ConvEnumIndex = c.from;
    Step(2);
    ClickControl(window->Controls, c.button);
    EXPECT_EQ(window->ConvEnumIndex, c.expected) << c.from << " " << c.button;
    EXPECT_EQ(window->EnumText, ID::ConversationID(c.expected).EnumName());
  }
}

TEST_F(ConvCheckWindowTest, SetPlaysInOneDialogAndRestartsItWithTheNextScript) {
  ConvCheckWindow* window = OpenChecker();
  ASSERT_NE(window, nullptr);
  ASSERT_TRUE(window->ConvInfos.count(ID::ConversationID::Main00_Talk01));
  EXPECT_EQ(window->ConvIndexText, "") << "no dialog yet";

  // A conversation without a script is not played.
  const ID::ConversationID unscripted = ID::ConversationID::Main02_Boss;
  ASSERT_FALSE(window->ConvInfos.count(unscripted));
  // The entry is pushed by hand so that Select finds it whether or not the loaded list has it. Set
  // must then open no dialog, since ConvInfos has no script for it.
  window->ConvList.push_back(unscripted);
  Select(*window, unscripted);
  ClickControl(window->Controls, "Set");
  Step(4);
  EXPECT_EQ(window->Dialog.Get(), nullptr);

  Select(*window, ID::ConversationID::Main00_Talk01);
  ClickControl(window->Controls, "Set");
  ConversationDialog* dialog = window->Dialog.Get();
  ASSERT_NE(dialog, nullptr);
  const auto& talk = window->ConvInfos.at(ID::ConversationID::Main00_Talk01);
  EXPECT_EQ(dialog->Info, talk);
  ASSERT_TRUE(AtRemark(dialog, 0));
  Step(2);
  const std::string count = std::to_string(talk->Infos.size());
  // The text counts from one while RemarkIndex counts from zero, so remark 0 reads as "1 / n".
  EXPECT_EQ(window->ConvIndexText, "1 / " + count);

  // The dialog's own taps go on through the remarks.
  for (int i = 0; i < 2 && dialog->RemarkIndex == 0; ++i) TapControl(dialog->ProgressButton.Get());
  ASSERT_TRUE(AtRemark(dialog, 1));
  Step(2);
  EXPECT_EQ(window->ConvIndexText, "2 / " + count);
  SaveScreenshot("debug-conversation-checker");

  Select(*window, ID::ConversationID::Main00_Start);
  ClickControl(window->Controls, "Set");
  const auto& start = window->ConvInfos.at(ID::ConversationID::Main00_Start);
  EXPECT_EQ(window->Dialog.Get(), dialog) << "the open dialog is reused";
  EXPECT_EQ(dialog->Info, start);
  // The dialog stood at remark 1, so a new script has to put the index back to 0. This is checked
  // right after the click, without waiting for a remark to be displayed.
  EXPECT_EQ(dialog->RemarkIndex, 0);
  EXPECT_EQ(window->ConvIndexText, "1 / " + std::to_string(start->Infos.size()));

  // Closing the dialog lets the next play open a new one.
  Input().Key(27, true).Wait().Key(27, false);
  ASSERT_TRUE(StepUntil([&] { return window->Dialog.Get() == nullptr; }, 300));
  // One more step lets the window notice that its dialog is gone and clear the text.
  Step();
  EXPECT_EQ(window->ConvIndexText, "");
}

}  // namespace
