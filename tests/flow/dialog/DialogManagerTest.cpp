/*
 * Drives DialogManager through showing, stacking, parking and closing message dialogs, then checks
 * that copies of a dialog are independent. SetUp loads two layouts and puts them into the
 * manager's template table, from which CreateDialog builds its dialogs. Shown dialogs are listed
 * in DialogPopup and parked ones in DialogStack; a press on a button starts the close, and the
 * lists change as frames are stepped. The frame counts follow from 60 frames a second.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/assets/Layout.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"
#include "framework/ui/AnimButton.h"
#include "flow/dialog/DialogManager.h"
#include "flow/dialog/OkDialog.h"
#include "flow/dialog/YesNoDialog.h"
#include "tests/flow/support/FlowFixture.h"

namespace {

class DialogTest : public tw::test::FlowTest {
 protected:
  void SetUp() override {
    FlowTest::SetUp();
    manager = DialogManager::Ins();
    // Makes slots 5 and 6 valid to assign. The slots left empty serve the test of unknown dialogs.
    manager->DialogOriginals.resize(9);
    auto ok = engine::Assets::LoadAsync<engine::Layout>("UI/Dialog/OkDialog");
    auto yesNo = engine::Assets::LoadAsync<engine::Layout>("UI/Dialog/YesNoDialog");
    // Result is read below only after both loads have ended.
    StepUntil([&] { return ok.IsDone() && yesNo.IsDone(); }, 10);
    manager->DialogOriginals[5] = ok.Result();
    manager->DialogOriginals[6] = yesNo.Result();
  }
  DialogManager* manager = nullptr;
};

TEST_F(DialogTest, OkOverYesNoClosesInOrder) {
  YesNoDialog* question = DialogManager::Add_YesNo("Go on?");
  ASSERT_TRUE(question);
  OkDialog* notice = DialogManager::Add_Ok("Saved.");
  ASSERT_TRUE(notice);
  ASSERT_EQ(manager->DialogPopup.size(), 2u) << "each message is listed once";
  EXPECT_TRUE(manager->IsCurrent(notice));
  EXPECT_FALSE(manager->IsCurrent(question));
  // -1 stands for a dialog not yet answered; OK on the notice gives 0.
  EXPECT_EQ(question->ExitCode(), -1);
  Step(2);
  ASSERT_TRUE(notice->IsDisplay() && question->IsDisplay());

  notice->OnPushOk();
  // A second press before the next frame must change nothing: the exit code stays 0, and the
  // question below stays open.
  notice->OnPushOk();
  EXPECT_EQ(notice->ExitCode(), 0);
  Step(2);
  EXPECT_TRUE(notice->IsDone()) << "done at the start of its fade-out";
  EXPECT_TRUE(notice->gameObject()->ActiveSelf());
  // Half a second is 30 frames, and one more lets the last step of the fade take effect.
  Step(31);
  EXPECT_FALSE(notice->gameObject()->ActiveSelf()) << "deactivated 0.5 s later";
  EXPECT_TRUE(manager->IsCurrent(question));
  ASSERT_EQ(manager->DialogPopup.size(), 1u);

  question->OnPushOk();
  Step(35);
  EXPECT_TRUE(question->IsYes());
  EXPECT_TRUE(manager->DialogPopup.empty());
}

TEST_F(DialogTest, TheSharedMessageChainsOneCloseCallbackPerShowing) {
  for (int i = 0; i < 3; ++i) {
    OkDialog* ok = DialogManager::Add_Ok("Again");
    // Each round gets the same shared dialog back, so callbacks left over from an earlier showing
    // would pile up and Size would reach 2 in the second round.
    ASSERT_EQ(ok, manager->OkDialog.Get());
    EXPECT_EQ(ok->OnCloseed().Size(), 1u);
    Step(2);
    ok->OnPushOk();
    // Outlasts the fade-out of about 30 frames, so the dialog is free again before the next
    // Add_Ok; otherwise that call would count as a duplicate.
    Step(40);
    EXPECT_FALSE(ok->gameObject()->ActiveSelf());
    EXPECT_TRUE(manager->DialogPopup.empty());
  }
}

TEST_F(DialogTest, ADuplicateMessageIsAThrowAwayCopyThatLeavesTheLists) {
  OkDialog* first = DialogManager::Add_Ok("First");
  Step(2);
  int exits = 0;
  // The shared dialog is still showing "First", so this message gets an object of its own.
  OkDialog* second = DialogManager::Add_Ok("Second", nullptr, false, {}, [&](OkDialog*) { ++exits; });
  EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "OKダイアログが重複しました。"));
  ASSERT_TRUE(second && second != first);
  // Turns empty when the dialog is destroyed, which the raw pointer second cannot show. Do not use
  // second after that.
  engine::Ptr<OkDialog> copy(second);
  EXPECT_EQ(manager->DialogPopup.size(), 2u);
  Step(2);
  second->OnPushOk();
  // Two frames are enough here: the copy is destroyed on exit and does not wait for a fade-out as
  // the shared dialog does.
  Step(2);
  EXPECT_EQ(exits, 1);
  EXPECT_FALSE(copy) << "destroyed as it exits";
  ASSERT_EQ(manager->DialogPopup.size(), 1u);
  EXPECT_TRUE(manager->IsCurrent(first));
}

TEST_F(DialogTest, AParkedDialogShowsWhenTheShownOneCloses) {
  // Despite their names, both shown and parked are on display, and parked is the current one. The
  // dialog that really waits is the one called waiting.
  IDialog* shown = manager->CreateDialog(5);
  Step(2);
  auto* parked = dynamic_cast<YesNoDialog*>(manager->CreateDialog(6));
  ASSERT_TRUE(parked);
  // CreateDialog shows at once; park a third by hand.
  engine::GameObject* copy = manager->DialogOriginals[6]->Instantiate(manager->transform());
  auto* waiting = copy->GetComponent<YesNoDialog>();
  // With false the dialog is deactivated and goes to DialogStack instead of DialogPopup.
  manager->PushDialog(waiting, false);
  EXPECT_FALSE(waiting->gameObject()->ActiveSelf());
  EXPECT_EQ(manager->DialogStack.size(), 1u);
  EXPECT_TRUE(manager->IsCurrent(parked));
  Step(2);
  parked->OnPushNo();
  Step(40);
  EXPECT_TRUE(parked->IsNo());
  EXPECT_TRUE(waiting->gameObject()->ActiveSelf()) << "the parked one came next";
  EXPECT_TRUE(manager->DialogStack.empty());
  // Two were listed, the closed one left and the waiting one joined, which makes two again.
  EXPECT_EQ(manager->DialogPopup.size(), 2u);
  EXPECT_TRUE(manager->IsCurrent(waiting));
  EXPECT_FALSE(manager->IsCurrent(shown));
}

TEST_F(DialogTest, WaitOkEndsThreeTenthsOfASecondAfterDone) {
  int updates = 0;
  bool ended = false;
  auto host = engine::GameObject::Create("host");
  auto* runner = host->AddComponent<tw::test::FakeSequence>();
  // The lambda captures the test's locals by reference, so the routine has to end before the test
  // returns; the StepUntil below sees to that.
  runner->StartCoroutine(engine::Routine::From([&]() -> engine::Routine {
    co_yield DialogManager::Wait_Ok("Wait", nullptr, false, {}, [&](OkDialog*) { ++updates; });
    ended = true;
  }));
  EXPECT_EQ(updates, 1) << "update runs in the step that shows the message";
  Step(2);
  manager->OkDialog->OnPushOk();
  StepUntil([&] { return manager->OkDialog->IsDone(); }, 10);
  // Counting starts at the frame in which the dialog is done, so 0.3 s comes to about 18 frames.
  int frames = StepUntil([&] { return ended; }, 60);
  EXPECT_NEAR(frames, 18, 2);
}

TEST_F(DialogTest, UnknownDialogsAndLayers) {
  // Slot 0 exists but is empty, while 42 lies past the nine slots. Both give null.
  EXPECT_EQ(manager->CreateDialog(0), nullptr) << "no template";
  EXPECT_EQ(manager->CreateDialog(42), nullptr);
  manager->ChangeDialog(nullptr);
  EXPECT_TRUE(log->Contains(engine::LogLevel::Info, "dialog is null"));
  EXPECT_EQ(manager->GetLayer(7), manager->ContaintsLayer.Get());
}

}  // namespace

namespace {

// Whether the object lies in the tree under root.
bool Within(const engine::Component* c, const engine::GameObject* root) {
  // The walk starts at the component's own object, so a part on the root itself counts as within.
  // A null component gives false.
  for (const engine::Transform* t = c ? c->transform() : nullptr; t; t = t->Parent())
    if (t->gameObject() == root) return true;
  return false;
}

// Every reference a shared dialog keeps to its own parts.
std::vector<const engine::Component*> PartsOf(const OkDialog& d) {
  // Null entries are kept, because the lists of the original and the copy are compared index by
  // index. ImageObject is a game object, so its transform takes its place in the list.
  return {d.Text.Get(),      d.LayoutGroup.Get(),     d.Image.Get(),         d.OkButton.Get(),
          d.BackImage.Get(), d.FilterButton.Get(),    d.Containts.Get(),     d.ImageObject ? d.ImageObject->transform() : nullptr};
}
std::vector<const engine::Component*> PartsOf(const YesNoDialog& d) {
  return {d.Text.Get(),     d.LayoutGroup.Get(), d.SizeFitter.Get(), d.Image.Get(),
          d.OkButton.Get(), d.NoButton.Get(),    d.BackImage.Get(),  d.FilterButton.Get(),
          d.Containts.Get(), d.ImageObject ? d.ImageObject->transform() : nullptr};
}

// Copies a live dialog and checks that each reference set in the original leads into the copy's
// own tree. A reference copied as it stands would still point into the original, and a press on
// one dialog would then change the other.
template <class TDialog>
void ExpectACopyUsesItsOwnParts(const std::shared_ptr<engine::Layout>& layout, engine::Transform* parent) {
  engine::GameObject* originalRoot = layout->Instantiate(parent);
  ASSERT_TRUE(originalRoot);
  auto* original = originalRoot->GetComponentInChildren<TDialog>(true);
  ASSERT_TRUE(original);
  // Taken before the copy is made, so that a change to the original by the copying would show at
  // the end.
  const std::vector<const engine::Component*> before = PartsOf(*original);

  TDialog* copy = engine::Instantiate(*original, parent);
  ASSERT_TRUE(copy && copy != original);
  const std::vector<const engine::Component*> parts = PartsOf(*copy);
  int checked = 0;
  for (std::size_t i = 0; i < parts.size(); ++i) {
    SCOPED_TRACE(i);
    if (!before[i]) {
      EXPECT_FALSE(parts[i]) << "what the layout leaves out stays out";
      continue;
    }
    ++checked;
    ASSERT_TRUE(parts[i]);
    EXPECT_TRUE(Within(parts[i], copy->gameObject())) << "a part of the copy";
    EXPECT_FALSE(Within(parts[i], originalRoot)) << "not of the original";
  }
  // Without this, a layout whose references were all null would pass with nothing compared.
  EXPECT_GE(checked, 2) << "the text and the buttons at least";
  EXPECT_EQ(PartsOf(*original), before) << "the original keeps its own";
  // Pressing the copy's button changes the copy only.
  copy->OnPushOk();
  // A press switches off the button's raycast target. The original's is still on, so the two do
  // not share a graphic.
  EXPECT_FALSE(copy->OkButton->CollisionGraphic->raycastTarget);
  EXPECT_TRUE(original->OkButton->CollisionGraphic->raycastTarget);
}

TEST_F(DialogTest, ACopyOfADialogPointsToItsOwnParts) {
  ExpectACopyUsesItsOwnParts<OkDialog>(manager->DialogOriginals[5], manager->transform());
  ExpectACopyUsesItsOwnParts<YesNoDialog>(manager->DialogOriginals[6], manager->transform());
}

}  // namespace
