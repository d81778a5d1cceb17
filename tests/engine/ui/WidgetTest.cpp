// Toggles, toggle groups, sliders, dropdowns and text fields driven by touches.
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/input/InputScript.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "tests/support/UiTest.h"

namespace {

using engine::Vector2;

// Canvas positions count from the centre, pixel (160, 120), while touches use screen pixels: a
// widget at {-100, 0} is tapped at {60, 120}.
class Widgets : public tw::test::UiTest {
 protected:
  // Press and release are split by a Wait so that they fall on different frames; the three steps
  // then play the whole script out before the caller checks anything.
  void Tap(Vector2 p) {
    engine::InputScript script;
    script.Down(0, p).Wait().Up(0, p);
    Step(3);
  }
  engine::Canvas* canvas = nullptr;
};

TEST_F(Widgets, ToggleGroupKeepsOneOn) {
  canvas = MakeCanvas();
  auto* group = canvas->gameObject()->AddComponent<engine::ToggleGroup>();
  std::vector<engine::Toggle*> toggles;
  std::vector<std::string> changes;
  for (int i = 0; i < 3; ++i) {
    auto* img = MakeImage("T" + std::to_string(i), canvas->transform(), {-100.0f + 100.0f * i, 0}, {50, 50}, {1, 1, 1, 1});
    auto* t = img->gameObject()->AddComponent<engine::Toggle>();
    // The starting state is set silently and before the listener is added, so the list of changes
    // holds only what the taps cause.
    t->SetIsOnWithoutNotify(i == 0);
    t->SetGroup(group);
    t->onValueChanged.AddListener([&changes, i](bool on) { changes.push_back(std::to_string(i) + (on ? "+" : "-")); });
    toggles.push_back(t);
  }
  Step();
  // The toggles sit at screen x 60, 160 and 260, each 50 wide, so this hits index 1.
  Tap({160, 120});  // the middle toggle
  EXPECT_FALSE(toggles[0]->IsOn());
  EXPECT_TRUE(toggles[1]->IsOn());
  // The order matters as well as the content: the toggle that was on reports going off before the
  // tapped one reports going on.
  EXPECT_EQ(changes, (std::vector<std::string>{"0-", "1+"}));
  Tap({160, 120});  // tapping the one that is on leaves it on
  EXPECT_TRUE(toggles[1]->IsOn());
  // With this set the group may be empty, so the same tap that changed nothing a moment ago now
  // turns the last toggle off.
  group->allowSwitchOff = true;
  Tap({160, 120});
  EXPECT_FALSE(group->AnyTogglesOn());
}

TEST_F(Widgets, SliderFollowsThePointerAlongItsFillArea) {
  canvas = MakeCanvas();
  auto* bg = MakeImage("Slider", canvas->transform(), {0, 0}, {200, 20}, {1, 1, 1, 1});  // x 60..260
  auto* slider = bg->gameObject()->AddComponent<engine::Slider>();
  // The area's anchors span its parent and its size delta is zero, so it is as wide as the 200 px
  // background. The slider measures the pointer along this area.
  auto* area = MakeRect("FillArea", bg->transform(), {0, 0}, {0, 0});
  area->SetAnchorMin({0, 0});
  area->SetAnchorMax({1, 1});
  auto* fill = MakeImage("Fill", area, {0, 0}, {0, 0}, {0, 1, 0, 1});
  fill->rectTransform()->SetSizeDelta({0, 0});
  slider->SetFillRect(fill->rectTransform());
  float reported = -1;
  slider->onValueChanged.AddListener([&](float v) { reported = v; });
  Step();
  // The value is the pointer's share of the 200 px starting at x 60, times the maximum. 210 gives
  // 150 / 200 = 0.75; right to left, 110 gives 1 - 0.25 = 0.75; with whole numbers up to 10, 125
  // gives 3.25, which becomes 3.
  struct Case {
    float x;
    engine::SliderDirection dir;
    bool whole;
    float max;
    float value;
  } cases[] = {{210, engine::SliderDirection::LeftToRight, false, 1, 0.75f},
               {110, engine::SliderDirection::LeftToRight, false, 1, 0.25f},
               {110, engine::SliderDirection::RightToLeft, false, 1, 0.75f},
               {125, engine::SliderDirection::LeftToRight, true, 10, 3},
               {61, engine::SliderDirection::LeftToRight, false, 1, 0.005f}};
  for (const Case& c : cases) {
    slider->SetDirection(c.dir);
    slider->SetWholeNumbers(c.whole);
    slider->SetMaxValue(c.max);
    Tap({c.x, 120});
    EXPECT_NEAR(slider->Value(), c.value, 1e-4) << c.x;
  }
  // The listener saw the last case's value, so a tap notifies just as it sets the value.
  EXPECT_NEAR(reported, 0.005f, 1e-4);
  slider->SetDirection(engine::SliderDirection::LeftToRight);
  slider->SetMaxValue(1);
  slider->SetValue(0.5f);
  // The fill is drawn by moving its right anchor to the normalised value; this happens inside
  // SetValue, with no frame in between.
  EXPECT_FLOAT_EQ(fill->rectTransform()->AnchorMax().x, 0.5f);
  // A drag moves it on.
  engine::InputScript script;
  // Ends at x 240, which is (240 - 60) / 200 = 0.9 of the area.
  script.Drag(0, {160, 120}, {240, 120}, 4);
  Step(6);
  EXPECT_NEAR(slider->Value(), 0.9f, 1e-4);
}

TEST_F(Widgets, DropdownOpensItsListAndTakesTheChosenItem) {
  canvas = MakeCanvas();
  auto* box = MakeImage("Dropdown", canvas->transform(), {0, 60}, {160, 30}, {1, 1, 1, 1});  // y 165..195
  auto* dd = box->gameObject()->AddComponent<engine::Dropdown>();
  auto* caption = MakeRect("Label", box->transform(), {0, 0}, {160, 30})->gameObject()->AddComponent<engine::Text>();
  dd->captionText = caption;
  // Template: a 160-wide list below the box, each item 30 high.
  auto* tmpl = MakeRect("Template", box->transform(), {0, -15}, {160, 30});
  // With the pivot on the top edge, an anchored y of -15 puts that edge at the bottom of the 30 px
  // high box, screen y 180 - 15 = 165, and the list extends downwards from there.
  tmpl->SetPivot({0.5f, 1});
  tmpl->SetAnchoredPosition({0, -15});
  auto* content = MakeRect("Content", tmpl, {0, 0}, {160, 30});
  content->SetAnchorMin({0, 1});
  content->SetAnchorMax({1, 1});
  content->SetPivot({0.5f, 1});
  content->SetSizeDelta({0, 30});
  content->SetAnchoredPosition({0, 0});
  auto* item = MakeImage("Item", content, {0, 0}, {0, 30}, {0.5f, 0.5f, 0.5f, 1});
  auto* ir = item->rectTransform();
  ir->SetAnchorMin({0, 1});
  ir->SetAnchorMax({1, 1});
  ir->SetPivot({0.5f, 1});
  ir->SetSizeDelta({0, 30});
  ir->SetAnchoredPosition({0, 0});
  item->gameObject()->AddComponent<engine::Toggle>();
  auto* itemLabel = MakeRect("ItemLabel", ir, {0, 0}, {160, 30})->gameObject()->AddComponent<engine::Text>();
  dd->templateRect = tmpl;
  dd->itemText = itemLabel;
  tmpl->gameObject()->SetActive(false);
  dd->AddOptions(std::vector<std::string>{"赤", "緑", "青"});
  // -1 is no option index, so it stands for "the listener was not called".
  int changed = -1;
  dd->onValueChanged.AddListener([&](int v) { changed = v; });
  Step();
  // No choice has been made yet: adding options is enough to show the first one in the caption.
  EXPECT_EQ(caption->GetText(), "赤");

  Tap({160, 180});
  ASSERT_TRUE(dd->IsExpanded());
  // Items hang below the box: item i spans y 135 - 30 i .. 165 - 30 i.
  Tap({160, 90});  // the third
  EXPECT_FALSE(dd->IsExpanded());
  // Item 2 spans y 75..105, so the tap at y 90 lands in its middle; the value is the zero-based
  // index of the option.
  EXPECT_EQ(dd->Value(), 2);
  EXPECT_EQ(changed, 2);
  EXPECT_EQ(caption->GetText(), "青");

  // A click elsewhere closes the list without a change.
  Tap({160, 180});
  ASSERT_TRUE(dd->IsExpanded());
  // Cleared again, otherwise the 2 left from the earlier choice would hide whether closing the
  // list notified.
  changed = -1;
  // Outside both the box and the open list, which cover x 80..240 and y 75..195.
  Tap({20, 20});
  EXPECT_FALSE(dd->IsExpanded());
  EXPECT_EQ(changed, -1);
}

TEST_F(Widgets, InputFieldTakesTypedTextWhileFocused) {
  canvas = MakeCanvas();
  auto* box = MakeImage("Field", canvas->transform(), {0, 0}, {160, 30}, {1, 1, 1, 1});
  auto* field = box->gameObject()->AddComponent<engine::InputField>();
  auto* label = MakeRect("Text", box->transform(), {0, 0}, {160, 30})->gameObject()->AddComponent<engine::Text>();
  field->textComponent = label;
  field->contentType = engine::InputContentType::IntegerNumber;
  field->characterLimit = 4;
  std::string ended;
  field->onEndEdit.AddListener([&](std::string s) { ended = s; });
  Step();
  engine::InputScript script;
  script.Text("-12a34");  // not focused yet: ignored
  Step(2);
  EXPECT_EQ(field->GetText(), "");
  Tap({160, 120});
  EXPECT_TRUE(field->IsFocused());
  // Typing builds "-123": the letter is dropped and the 4 is refused because the limit of four
  // counts the sign. Backspace leaves "-12".
  script.Text("-12a34").Wait().Key(engine::KeyCode::Backspace, true).Wait().Key(engine::KeyCode::Backspace, false);
  // Only three of the four characters are used here, so this '-' is refused for its position and
  // not for the limit. Return then ends the edit, which drops the focus and reports the text.
  script.Text("-").Wait().Key(engine::KeyCode::Return, true);
  Step(6);
  EXPECT_EQ(field->GetText(), "-12");  // '-' only leads, 'a' is no digit, four at most, one erased
  EXPECT_EQ(label->GetText(), "-12");
  EXPECT_FALSE(field->IsFocused());
  EXPECT_EQ(ended, "-12");
}

}  // namespace

namespace {

// Copying a control redirects references that point inside the copied tree to the matching objects
// of the copy, and keeps those that point outside. The fill is a child of the slider and the
// target graphic is not, so one test covers both.
TEST_F(Widgets, CopiesOfControlsPointIntoTheCopy) {
  canvas = MakeCanvas();
  auto* outside = MakeImage("Outside", canvas->transform(), {0, 0}, {10, 10}, {1, 1, 1, 1});
  auto* bg = MakeImage("Slider", canvas->transform(), {0, 0}, {200, 20}, {1, 1, 1, 1});
  auto* slider = bg->gameObject()->AddComponent<engine::Slider>();
  auto* fill = MakeImage("Fill", bg->transform(), {0, 0}, {0, 0}, {0, 1, 0, 1});
  slider->SetFillRect(fill->rectTransform());
  slider->targetGraphic = outside;
  int calls = 0;
  slider->onValueChanged.AddListener([&](float) { ++calls; });
  auto* copy = engine::Instantiate(*slider, canvas->transform());
  ASSERT_NE(copy, nullptr);
  EXPECT_NE(copy->FillRect(), fill->rectTransform());
  EXPECT_EQ(copy->FillRect()->gameObject()->Name(), "Fill");
  EXPECT_TRUE(copy->FillRect()->IsChildOf(copy->transform()));
  EXPECT_EQ(copy->targetGraphic.Get(), outside);  // outside the copied tree: kept
  copy->SetValue(0.5f);
  EXPECT_EQ(calls, 0);  // listeners belong to the original
  EXPECT_FLOAT_EQ(copy->FillRect()->AnchorMax().x, 0.5f);
  // The original's fill still has its zero width: the copy moved its own fill and not the shared
  // one.
  EXPECT_FLOAT_EQ(fill->rectTransform()->AnchorMax().x, 0);
}

}  // namespace
