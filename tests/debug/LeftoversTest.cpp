// The development aids the debug menu reaches: the time-scale stepper with
// its undo history, the sample dialog harness driven by keys, the font, UI,
// carousel and background test panels.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "debug/leftovers/BackGroundTester.h"
#include "debug/leftovers/CommandManager.h"
#include "debug/leftovers/DialogTest.h"
#include "debug/leftovers/ButtonTest.h"
#include "debug/leftovers/ExampleDialog.h"
#include "debug/leftovers/FontPerformanceTest.h"
#include "debug/leftovers/FontTest.h"
#include "debug/leftovers/FontTestPanel.h"
#include "debug/leftovers/TimeScaleWindow.h"
#include "debug/leftovers/TimeScaler.h"
#include "debug/leftovers/TouchSliderTest.h"
#include "debug/leftovers/UIBehaviourTest.h"
#include "engine/render/Material.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/core/Log.h"
#include "framework/core/NetFormat.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "flow/dialog/DialogManager.h"
#include "tests/debug/support/OverlayTest.h"

namespace {

// Works the development aids as their user would: a test opens the debug menu, clicks the item of
// a tool, drives it by keys, clicks or taps, and reads its public state, the log or the drawn
// picture. The time-scale texts and the undo history are checked first, without the overlay. The
// other tests share a fixture that resets TimeScaler's static state on both sides. Waits are
// counted in frames of a virtual clock, 60 to the second, so Step(60) is one second.
TEST(TimeScalerText, NamesTheFactorAroundTheDefault) {
  // Valid indexes run from 0 to 12 with the normal speed at 7; -1 and 13 lie just outside and read
  // "-". The smallest factor, 0.00001, is written in exponent form.
  const std::vector<std::pair<int, std::string>> cases = {
      {-1, "-"}, {0, "x1E-05"}, {1, "x0.001"}, {4, "x0.25"}, {6, "x0.75"}, {7, "x1"}, {8, "x2"}, {12, "x16"}, {13, "-"}};
  for (const auto& [index, text] : cases) EXPECT_EQ(TimeScaler::GetMagnificationText(index), text) << index;
}

TEST(CommandHistory, UndoAndRedoWalkTheStacksAndANewCommandDropsTheRedos) {
  // The leading 0 comes from no command, so undoing everything leaves it in place and pop_back
  // never meets an empty vector.
  std::vector<int> values = {0};
  int changes = 0;
  CommandManager<> history;
  history.onChanged = [&] { ++changes; };
  auto push = [&](int v) {
    // Do runs the action at once and keeps the pair for later. The number is captured by value
    // because the command outlives this call, the vector by reference so that undo works on the
    // same one.
    history.Do(Command([&values, v] { values.push_back(v); }, [&values] { values.pop_back(); }));
  };
  push(1);
  push(2);
  EXPECT_EQ(values, (std::vector<int>{0, 1, 2}));
  history.Undo();
  history.Undo();
  history.Undo();  // nothing left: no change, no notice
  EXPECT_EQ(values, (std::vector<int>{0}));
  // Two pushes and two undos; the third undo found nothing and gave no notice.
  EXPECT_EQ(changes, 4);
  history.Redo();  // the do-action redoes
  EXPECT_EQ(values, (std::vector<int>{0, 1}));
  ASSERT_TRUE(history.CanRedo());
  push(3);
  EXPECT_FALSE(history.CanRedo()) << "a new command drops what could be redone";
  // Command 1, which was redone, and command 3; command 2 went with the redo stack.
  EXPECT_EQ(history.undoStack.size(), 2u);
  history.Clear();
  EXPECT_FALSE(history.CanUndo());

  // Both actions are empty functions, which Do has to accept. Of the labels 0 to 1004 the limit of
  // 1001 drops 0 to 3, so 4 is the oldest one left.
  for (int i = 0; i < 1005; ++i) history.Do(Command({}, {}, std::to_string(i)));
  EXPECT_EQ(history.undoStack.size(), CommandManager<>::UndoCount + 1) << "1001 kept, the oldest dropped";
  EXPECT_EQ(history.undoStack.front().label, "1004") << "the top is the newest";
  EXPECT_EQ(history.undoStack.back().label, "4");
}

class LeftoversTest : public tw::test::OverlayTest {
 protected:
  // The scale is static and would outlive a test that stops halfway, so it is reset here as well
  // as in TearDown.
  void SetUp() override {
    OverlayTest::SetUp();
    TimeScaler::InitStatics();
  }
  void TearDown() override {
    TimeScaler::InitStatics();
    OverlayTest::TearDown();
  }
  // The wait between down and up keeps the key from being pressed and released in the same frame;
  // the steps afterwards give the tool time to react.
  void Press(int key) {
    Input().Key(key, true).Wait().Key(key, false);
    Step(2);
  }
};

TEST_F(LeftoversTest, TheTimeScaleWindowStepsTheScaleAndUndoesSteps) {
  OpenMenu();
  auto* window = OpenWindow<TimeScaleWindow>("/Leftovers", "TimeScale");
  ASSERT_NE(window, nullptr);
  // From index 7 the steps go to 6 (x0.75), back to 7 and on to 8 (x2). Two undos return to 6, and
  // one redo leads to 7, the default.
  ClickControl(window->Controls, "Slower");
  EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 0.75f);
  ClickControl(window->Controls, "Faster");
  ClickControl(window->Controls, "Faster");
  EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 2.0f);
  ClickControl(window->Controls, "Undo");
  ClickControl(window->Controls, "Undo");
  EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 0.75f);
  ClickControl(window->Controls, "Redo");
  EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 1.0f);
  EXPECT_EQ(TimeScaler::Index(), TimeScaler::IndexDefault);
  SaveScreenshot("debug-time-scale");
  // The scale already stands at the default, so this reset changes nothing. The stack keeps the
  // first two steps, one of them put back by the redo.
  ClickControl(window->Controls, "Reset");
  EXPECT_EQ(window->History.undoStack.size(), 2u) << "a step that changes nothing is not recorded";

  // An index past the end is clamped to 12 (x16). The step of -20 from there would give -8 and is
  // clamped to 0.
  TimeScaler::SetTimeScale(99);
  EXPECT_EQ(TimeScaler::Index(), 12);
  EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 16.0f);
  TimeScaler::IncrementTimeScale(-20);
  EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 0.00001f);
  TimeScaler::SetTimeScale(TimeScaler::IndexDefault);
}

TEST_F(LeftoversTest, TheDialogHarnessPushesAfterOrOverTheShownDialogs) {
  // A fixed seed makes what is drawn from engine::Random repeat from run to run.
  engine::Random::InitState(7);
  OpenMenu();
  ClickItem("/Leftovers");
  ClickItem("/Leftovers/Dialogs");
  auto* harness = engine::FindObjectOfType<DialogExample::DialogTest>();
  ASSERT_NE(harness, nullptr) << "the item shows the harness";

  Press('d');
  ASSERT_EQ(harness->Count, 1);
  auto dialogs = [] { return engine::FindObjectsOfType<DialogExample::DialogBase>(); };
  ASSERT_EQ(dialogs().size(), 1u);
  DialogExample::DialogBase* first = dialogs()[0];
  // Built while the dialog exists, because its log line is checked after the dialog has gone and
  // its id can no longer be asked for.
  const std::string firstDone = std::to_string(first->GetInstanceID()) + " Done";
  // The fade takes kFadeFrames; the two extra frames put the check past its end.
  Step(DialogExample::DialogBase::kFadeFrames + 2);
  EXPECT_EQ(first->State(), DialogExample::DialogBase::eState::Display);
  EXPECT_FLOAT_EQ(first->Image->GetColor().a, 1.0f);
  EXPECT_EQ(first->Text->GetText(), "0");

  Press('d');
  // The count rises at the key press, although the lookup does not find the waiting dialog yet.
  EXPECT_EQ(harness->Count, 2);
  EXPECT_EQ(dialogs().size(), 1u) << "the second waits, hidden, until the first has closed";
  Press('f');
  ASSERT_EQ(dialogs().size(), 2u) << "an overlapping one shows at once";
  Step(DialogExample::DialogBase::kFadeFrames + 2);
  SaveScreenshot("debug-sample-dialogs");

  // Escape closes only the current (topmost) dialog; a closed dialog lets the
  // waiting one show.
  auto captions = [&] {
    // Sorted, so the comparison does not depend on the order in which the lookup returns the
    // dialogs.
    std::vector<std::string> texts;
    for (auto* d : dialogs()) texts.push_back(d->Text->GetText());
    std::sort(texts.begin(), texts.end());
    return texts;
  };
  EXPECT_EQ(captions(), (std::vector<std::string>{"0", "2"}));
  // This closes "2", the topmost. Its closing is enough to let the waiting "1" appear while "0" is
  // still up, and the next two presses close "1" and then "0".
  Press(engine::KeyCode::Escape);
  Step(DialogExample::DialogBase::kFadeFrames + 4);
  EXPECT_EQ(captions(), (std::vector<std::string>{"0", "1"}));
  // Gives "1" the rest of its fade-in before the next Escape.
  Step(DialogExample::DialogBase::kFadeFrames);
  Press(engine::KeyCode::Escape);
  Step(DialogExample::DialogBase::kFadeFrames + 4);
  ASSERT_EQ(captions(), (std::vector<std::string>{"0"}));
  Press(engine::KeyCode::Escape);
  Step(DialogExample::DialogBase::kFadeFrames + 4);
  EXPECT_TRUE(dialogs().empty());
  EXPECT_TRUE(log->Contains(engine::LogLevel::Info, firstDone));
  EXPECT_EQ(DialogManager::Ins()->DialogPopup.size(), 0u);

  Press('w');
  EXPECT_TRUE(harness->IsWaiting());
  EXPECT_TRUE(log->Contains(engine::LogLevel::Info, "Wait"));
  Step(30);
  // Only about half a second has passed, so the request to break is remembered and takes effect
  // once the second is full, within the 60 frames that follow.
  Press('e');
  EXPECT_TRUE(harness->IsWaiting()) << "held at least a second";
  Step(60);
  EXPECT_FALSE(harness->IsWaiting());
  EXPECT_TRUE(log->Contains(engine::LogLevel::Info, "Break"));
}

TEST_F(LeftoversTest, TheFontPanelCountsOnBothTextsAndCopiesItsText) {
  OpenMenu();
  ClickItem("/Leftovers");
  auto* before = engine::FindObjectOfType<FontTest>();
  EXPECT_EQ(before, nullptr) << "hidden until its item is on";
  ClickItem("/Leftovers/Fonts");
  auto* test = engine::FindObjectOfType<FontTest>();
  ASSERT_NE(test, nullptr);
  auto* copies = engine::FindObjectOfType<FontPerformanceTest>();
  ASSERT_NE(copies, nullptr);
  EXPECT_EQ(copies->transform()->ChildCount(), FontTestPanel::kCopies);
  EXPECT_GT(test->Text->EffectiveOutlineWidth(), 0) << "the rich text carries the outline";
  EXPECT_EQ(test->NormalText->EffectiveOutlineWidth(), 0);

  // 100000 a second on the virtual clock: 0.6 s reads 060000, 10.6 s wraps to 060000 again.
  test->Counter = 0;
  Step(36);
  const std::string shown = test->Text->GetText();
  EXPECT_EQ(shown.size(), 6u);
  EXPECT_EQ(shown, test->NormalText->GetText());
  // D6 pads to six digits, so 60000 reads "060000". The expected text is made from the counter
  // itself, so a small rounding in the added frame times does not matter.
  EXPECT_EQ(shown, NetFormat::Format(static_cast<int>(test->Counter), "D6"));
  test->Counter = 999990;
  // One frame adds about 1667, so 999990 passes the limit and comes out near 1657.
  Step(1);
  EXPECT_LT(test->Counter, 10000) << "wraps at 1000000";
  SaveScreenshot("debug-font-test");
}

TEST_F(LeftoversTest, TheUiPanelLogsAPressAfterItsAnimationAndTheCallbacksItsRectGets) {
  OpenMenu();
  ClickItem("/Leftovers");
  ClickItem("/Leftovers/UI");
  auto* test = engine::FindObjectOfType<ButtonTest>();
  ASSERT_NE(test, nullptr);
  ASSERT_TRUE(test->Button);
  log->Clear();
  TapControl(test->Button.Get());
  EXPECT_FALSE(log->Contains(engine::LogLevel::Info, "Pushed")) << "only once the press animation has ended";
  Step(30);
  const auto pushed = log->Texts(engine::LogLevel::Info);
  // Counting the lines that start with "Pushed " also catches a press that is reported twice.
  EXPECT_EQ(std::count_if(pushed.begin(), pushed.end(), [](const std::string& t) { return t.rfind("Pushed ", 0) == 0; }),
            1);
  SaveScreenshot("debug-ui-aids");

  auto* callbacks = engine::FindObjectOfType<UIBehaviourTest>();
  ASSERT_NE(callbacks, nullptr);
  log->Clear();
  auto* rect = static_cast<engine::RectTransform*>(callbacks->transform());
  // No frame runs before the log is read: the callback has to come from within the setter, and the
  // same holds for the new parent below.
  rect->SetSizeDelta({200, 120});
  EXPECT_TRUE(log->Contains(engine::LogLevel::Info, "OnRectTransformDimensionsChange"));
  rect->SetParent(rect->Parent()->Parent(), false);
  EXPECT_TRUE(log->Contains(engine::LogLevel::Info, "OnTransformParentChanged"));
}

TEST_F(LeftoversTest, TheCarouselTestMovesToAPressedItemAndGreysTheCurrentOne) {
  OpenMenu();
  ClickItem("/Leftovers");
  // Cleared before the item is clicked, because the "disp" line is written while the carousel
  // opens.
  log->Clear();
  ClickItem("/Leftovers/Carousel");
  auto* test = engine::FindObjectOfType<TouchSliderTest>();
  ASSERT_NE(test, nullptr);
  auto* slider = test->Slider.Get();
  ASSERT_EQ(slider->Source, (std::vector<int>{0, 1, 2}));
  EXPECT_EQ(slider->Index, 0);
  EXPECT_TRUE(log->Contains(engine::LogLevel::Info, "disp  : 0, "));
  EXPECT_FALSE(test->Orig->gameObject()->ActiveSelf()) << "the template is hidden";

  // The shown items by number: the current one grey, the others white.
  auto shown = [&](const std::string& number) -> ValsetEngine::UI::TouchSliderTestItem* {
    // The carousel can show the same number in more than one view, so the one whose centre is
    // nearest the middle of the screen is taken. Corners 0 and 2 are opposite, so the mean of
    // their x is that centre.
    ValsetEngine::UI::TouchSliderTestItem* best = nullptr;
    float bestDistance = 1e9f;
    for (auto& view : slider->Objects) {
      auto* item = TouchSliderTest::ItemOf(view.Get());
      if (!item || item->Text->GetText() != number) continue;
      engine::Vector3 corners[4];
      item->RectTransform()->GetWorldCorners(corners);
      const float distance = std::abs((corners[0].x + corners[2].x) / 2 - kWidth / 2.0f);
      if (distance < bestDistance) bestDistance = distance, best = item;
    }
    return best;
  };
  auto grey = [](ValsetEngine::UI::TouchSliderTestItem* item) {
    return item->ImageButton->targetGraphic->GetColor().r < 0.75f;
  };
  ASSERT_NE(shown("0"), nullptr);
  EXPECT_TRUE(grey(shown("0")));
  ASSERT_NE(shown("1"), nullptr);
  EXPECT_FALSE(grey(shown("1")));

  log->Clear();
  TapControl(shown("1")->ImageButton.Get());
  EXPECT_TRUE(log->Contains(engine::LogLevel::Info, "index : ")) << "a press moves the carousel to its item";
  // The press only starts the move; these 1.5 seconds let the carousel arrive before the index and
  // colours are read.
  Step(90);
  EXPECT_EQ(slider->Index, 1);
  EXPECT_TRUE(grey(shown("1")));
  EXPECT_FALSE(grey(shown("0")));
  SaveScreenshot("debug-carousel-test");

  Press('s');
  EXPECT_EQ(slider->m_Content->AnchoredPosition().x, 0) << "S puts the carousel back in place";
}

TEST_F(LeftoversTest, TheBackgroundTesterFadesBetweenItsSpritesAndScrollsBothTextures) {
  OpenMenu();
  ClickItem("/Leftovers");
  EXPECT_EQ(engine::FindObjectOfType<BackGroundTester>(), nullptr) << "hidden until its item is on";
  ClickItem("/Leftovers/BackGround");
  auto* tester = engine::FindObjectOfType<BackGroundTester>();
  ASSERT_NE(tester, nullptr);
  EXPECT_FLOAT_EQ(tester->Scroll, -0.035f);
  auto main = tester->MainSprite->GetMaterial();
  auto sub = tester->SubSprite->GetMaterial();
  // With one shared material the later comparison of the two offsets would hold whatever the
  // tester did.
  ASSERT_TRUE(main && sub && main != sub) << "each sprite scrolls its own material";

  // The sub texture follows the main one, wherever it stood.
  main->mainTextureOffset = {0.5f, 0.25f};
  // The two start apart, so equal offsets afterwards show that the sub one is copied from the main
  // one and not merely scrolled by the same amount. After a second both stand at x 0.465.
  sub->mainTextureOffset = {-3, 0};
  Step(60);  // one second on the virtual clock
  EXPECT_NEAR(main->mainTextureOffset.x, 0.5f - 0.035f, 1e-4f);
  EXPECT_FLOAT_EQ(main->mainTextureOffset.y, 0.25f);
  EXPECT_EQ(sub->mainTextureOffset, main->mainTextureOffset);
  EXPECT_FLOAT_EQ(tester->MainSprite->GetColor().a, 1);
  EXPECT_FLOAT_EQ(tester->SubSprite->GetColor().a, 0);

  // Fading: the main sprite's alpha is 1 - Fader, the sub one's Fader.
  main->mainTextureOffset = {0, 0};
  // Draws the zeroed offset before the picture is taken. This frame scrolls too, which makes 1 +
  // 120 = 121 frames in the check further down.
  Step();
  const std::shared_ptr<engine::Texture> before = Capture();
  SaveScreenshot("debug-background-main");
  auto* fader = tester->gameObject()->GetComponentInChildren<engine::Slider>();
  ASSERT_NE(fader, nullptr);
  // Set through the slider and not the field, so the link from the slider to Fader is tested as
  // well.
  fader->SetValue(0.75f);
  Step(120);
  EXPECT_FLOAT_EQ(tester->Fader, 0.75f);
  EXPECT_FLOAT_EQ(tester->MainSprite->GetColor().a, 0.25f);
  EXPECT_FLOAT_EQ(tester->SubSprite->GetColor().a, 0.75f);
  EXPECT_NEAR(main->mainTextureOffset.x, -0.035f * 121 / 60, 1e-4f);
  const std::shared_ptr<engine::Texture> after = Capture();
  SaveScreenshot("debug-background-faded");
  // The drawn backgrounds changed: the middle of the panel is another colour.
  const engine::Color32 a = before->GetPixel(kWidth / 2, kHeight / 2 - 60);
  const engine::Color32 b = after->GetPixel(kWidth / 2, kHeight / 2 - 60);
  EXPECT_NE(a, b);
}

}  // namespace
