// The game's buttons and steppers driven frame by frame through scripted touches.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/input/InputScript.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "framework/ui/AnimButton.h"
#include "framework/ui/ExclusiveInput.h"
#include "framework/ui/IntIncrementer.h"
#include "framework/ui/LongPushButton.h"
#include "framework/ui/MultiStateButton.h"
#include "framework/ui/ParamChangeSound.h"
#include "framework/ui/ToggleButton.h"
#include "framework/ui/ToggleRadioButton.h"
#include "framework/ui/VolumeSlider.h"
#include "tests/support/UiTest.h"

namespace {

using engine::Vector2;
using ValsetEngine::UI::AnimButton;
using ValsetEngine::UI::Incrementer;
using ValsetEngine::UI::IntIncrementer;
using ValsetEngine::UI::TWButton;

// Gives each test a canvas and a log of fired callbacks. Buttons sit on the line y = 0, so At(x)
// is the touch point at the centre of the button made with the same x; being 40 wide, buttons 100
// apart do not overlap.
class Buttons : public tw::test::UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    canvas = MakeCanvas();
  }

  // A button of 40 x 40 at canvas position (x, 0); screen centre x = 160 + x.
  template <class B = TWButton>
  B* MakeButton(const std::string& name, float x) {
    auto* img = MakeImage(name, canvas->transform(), {x, 0}, {40, 40}, {1, 1, 1, 1});
    auto* b = img->gameObject()->AddComponent<B>();
    // The same image serves as the button's target graphic, which the colour tests read back.
    b->targetGraphic = img;
    return b;
  }
  // Turns canvas units into screen units: At(-100) is (60, 120).
  static Vector2 At(float x) { return {160 + x, 120}; }

  engine::Canvas* canvas = nullptr;
  std::vector<std::string> fired;
};

// Frame by frame: which buttons fire, with the press and release of each.
TEST_F(Buttons, ClickAfterAnotherButtonFiredNeedsAFreshPress) {
  auto* a = MakeButton("A", -100);
  auto* b = MakeButton("B", 0);
  auto* c = MakeButton("C", 100);
  // The name is copied into the callback, which runs long after the loop variables are gone.
  for (auto [btn, name] : {std::pair{a, "A"}, std::pair{b, "B"}, std::pair{c, "C"}})
    btn->SetCallback([this, n = std::string(name)] { fired.push_back(n); });
  Step();
  engine::InputScript script;
  script.Down(1, At(0)).Wait();                   // frame 1: B pressed
  script.Down(0, At(-100)).Wait();                // frame 2: A pressed
  script.Up(0, At(-100)).Wait();                  // frame 3: A fires; B is marked
  script.Up(1, At(0)).Wait();                     // frame 4: B's click is swallowed
  script.Down(1, At(0)).Wait().Up(1, At(0)).Wait();  // frames 5, 6: a fresh press of B fires
  script.Down(0, At(-100)).Wait().Up(0, At(-100));   // frames 7, 8: A was never marked by its own click

  // Expected state after each frame; fired accumulates and is not reset between rows. In frame 3 A
  // fires, which marks B and makes A the last clicked button. In frame 4 B's release adds nothing
  // but clears its mark, and the last button is no longer A. In frame 8 A fires again and marks B
  // again.
  struct Frame {
    std::vector<std::string> fired;
    bool bCanceled;
    bool lastIsA;
  } frames[] = {
      {{}, false, false},           {{}, false, false},
      {{"A"}, true, true},          {{"A"}, false, false},
      {{"A"}, false, false},        {{"A", "B"}, false, false},
      {{"A", "B"}, false, false},   {{"A", "B", "A"}, true, true},
  };
  int frame = 0;
  for (const Frame& f : frames) {
    ++frame;
    Step();
    EXPECT_EQ(fired, f.fired) << "frame " << frame;
    EXPECT_EQ(b->IsCanceled, f.bCanceled) << "frame " << frame;
    EXPECT_EQ(TWButton::LastClickButton() == a, f.lastIsA) << "frame " << frame;
  }
  EXPECT_FALSE(a->IsCanceled);
  // A mark lasts until the button is pressed or released itself or is turned off, and C gets
  // neither touch nor switch here.
  EXPECT_TRUE(c->IsCanceled);  // never pressed since frame 3
}

TEST_F(Buttons, ClicksInOneFrameAllFireAndMarkEveryOtherButton) {
  std::vector<TWButton*> buttons{MakeButton("A", -100), MakeButton("B", 0), MakeButton("C", 100)};
  auto* off = MakeButton("Off", 60);
  for (TWButton* btn : buttons) btn->SetCallback([this, btn] { fired.push_back(btn->gameObject()->Name()); });
  Step();
  // Turned off before any click, so the marking step has to pass it over.
  off->gameObject()->SetActive(false);
  engine::InputScript script;
  script.Down(0, At(-100)).Down(1, At(0)).Wait();
  // Finger 1 is released second, which makes B the last button to fire and the one left unmarked.
  script.Up(0, At(-100)).Up(1, At(0));
  Step(2);
  EXPECT_EQ(fired, (std::vector<std::string>{"A", "B"})) << "two buttons released in the same frame both fire";
  EXPECT_EQ(TWButton::LastClickButton(), buttons[1]);
  // The releases fall in the second of the two steps, which is still the current frame.
  EXPECT_EQ(TWButton::LastClickFrame(), engine::Time::FrameCount());
  // The late step marks every enabled button but the last that fired; the one
  // that was off is not marked.
  EXPECT_TRUE(buttons[0]->IsCanceled);
  EXPECT_FALSE(buttons[1]->IsCanceled);
  EXPECT_TRUE(buttons[2]->IsCanceled) << "never pressed";
  EXPECT_FALSE(off->IsCanceled);
  // Turning a marked button off and on clears its mark.
  buttons[2]->gameObject()->SetActive(false);
  // The mark is gone straight after reactivation, with no frame in between.
  buttons[2]->gameObject()->SetActive(true);
  EXPECT_FALSE(buttons[2]->IsCanceled);
}

TEST_F(Buttons, CallbacksRunInOrderAndOnlyWhileInteractable) {
  auto* a = MakeButton("A", 0);
  a->SetCallback([this] { fired.push_back("first"); });
  a->SetCallback([this] { fired.push_back("second"); });
  // SetCallback appends instead of replacing, and both callbacks run behind one onClick listener.
  EXPECT_EQ(a->onClick.GetListenerCount(), 1);
  Step();
  engine::InputScript script;
  // The Do step runs in script order, after the first click and before the second tap, so the
  // second tap adds nothing to fired.
  script.Tap(0, At(0)).Wait(3).Do([a](engine::InputSystem&) { a->SetInteractable(false); }).Tap(0, At(0));
  Step(8);
  EXPECT_EQ(fired, (std::vector<std::string>{"first", "second"}));
}

TEST_F(Buttons, AnimButtonReportsTheEndOfItsSubmitWait) {
  auto* b = MakeButton<AnimButton>("OK", 0);
  int ends = 0;
  b->OnSubmitAnimationEnd = [&] { ++ends; };
  b->SetCallback([this] { fired.push_back("owner"); });
  Step();
  engine::InputScript script;
  // The second click falls inside the wait begun by the first. It must run the owner's callback
  // without restarting the wait.
  script.Tap(0, At(0)).Wait(4).Tap(0, At(0));  // clicks in frames 2 and 6
  Step(2);
  EXPECT_TRUE(b->IsExclusiveSubmitAnimation());
  // The button drops its own transition for the length of the wait and gets it back at the end.
  EXPECT_EQ(b->Transition(), engine::SelectableTransition::None);
  Step(4);
  EXPECT_EQ(fired, (std::vector<std::string>{"owner", "owner"}));  // the second click ran the owner's action only
  // 0.24 s at 60 frames a second: the wait's 15th frame ends it.
  Step(10);
  // This is frame 16, 14 frames after the click: 14/60 is about 0.233 s, still short of 0.24. The
  // next frame makes 0.25 s. Had the click in frame 6 restarted the wait, it would still be
  // running then.
  EXPECT_EQ(ends, 0);
  Step();
  EXPECT_EQ(ends, 1);
  EXPECT_FALSE(b->IsExclusiveSubmitAnimation());
  EXPECT_EQ(b->Transition(), engine::SelectableTransition::Animation);
}

TEST_F(Buttons, AnimButtonTurnedOffDuringItsWaitIsNotLocked) {
  auto* b = MakeButton<AnimButton>("OK", 0);
  int ends = 0;
  b->OnSubmitAnimationEnd = [&] { ++ends; };
  Step();
  engine::InputScript script;
  script.Tap(0, At(0));
  Step(3);
  ASSERT_TRUE(b->IsExclusiveSubmitAnimation());
  // Turning the object off interrupts the wait, so the lock and the transition have to be restored
  // right here; nothing would release them later.
  b->gameObject()->SetActive(false);
  EXPECT_FALSE(b->IsExclusiveSubmitAnimation());
  EXPECT_EQ(b->Transition(), engine::SelectableTransition::Animation);
  // Longer than the 15 frames of a full wait, so a leftover one would have reported by now.
  Step(20);
  EXPECT_EQ(ends, 0);  // the interrupted wait does not report
  b->gameObject()->SetActive(true);
  script.Tap(0, At(0));
  Step(3);
  EXPECT_TRUE(b->IsExclusiveSubmitAnimation());  // the next click starts a new wait
  // The new click came in the second of the three steps before this, so its 15 frames end within
  // these. The total of 1 counts this wait alone.
  Step(15);
  EXPECT_EQ(ends, 1);
}

TEST_F(Buttons, AnimButtonCopiesRegisterTheirOwnSubmitStep) {
  auto* b = MakeButton<AnimButton>("OK", 0);
  b->OnSubmitAnimationEnd = [] {};
  auto* copy = engine::Instantiate(*b, canvas->transform());
  // The copy holds one entry, its own submit step. The handler set on the original is not carried
  // over, so a copy needs its own.
  EXPECT_EQ(copy->ClickEvent.Size(), 1u);
  EXPECT_FALSE(copy->OnSubmitAnimationEnd);
}

// Adds a stepper to the button fixture, with its minus button at x = -100 and its plus button at x
// = 100.
class Steppers : public Buttons {
 protected:
  // An incrementer with a -1 and a +1 button.
  template <class I = Incrementer>
  I* MakeIncrementer(Range range, bool repeat) {
    auto* go = engine::GameObject::Create<engine::RectTransform>("Stepper", canvas->transform());
    auto* minus = MakeButton("Minus", -100);
    auto* plus = MakeButton("Plus", 100);
    // The object is inactive while the component is added and filled, so that activation finds the
    // range, repeat flag and buttons already set.
    go->SetActive(false);
    auto* inc = go->template AddComponent<I>();
    inc->Range = range;
    inc->IsRepeat = repeat;
    // Pairs each button with the amount it adds; index 0 is minus and index 1 is plus, an order
    // the tests rely on.
    inc->Buttons = {{minus, -1}, {plus, 1}};
    go->SetActive(true);
    return inc;
  }
};

TEST_F(Steppers, ClampOrWrapWithinTheRange) {
  // Without repeat the value is clamped and both ends belong to the range: 11 becomes 10. With
  // repeat Max is excluded and the value wraps by the length Max - Min: in {2, 6} the length is 4,
  // so 6 becomes 2 and 1 becomes 5. Negative bounds work alike: {-3, 2} runs from -3 to 1, so -4
  // gives 1. In {5, 5} the length is 0 and the result is Min.
  struct Case {
    Range range;
    bool repeat;
    int set;
    int want;
  } cases[] = {
      {{0, 10}, false, 11, 10}, {{0, 10}, false, -3, 0}, {{0, 4}, true, 4, 0},   {{0, 4}, true, -1, 3},
      {{2, 6}, true, 6, 2},     {{2, 6}, true, 1, 5},    {{2, 6}, true, 4, 4},   {{-3, 2}, true, 2, -3},
      {{-3, 2}, true, -4, 1},   {{5, 5}, true, 9, 5},
  };
  for (const Case& c : cases) {
    auto* inc = MakeIncrementer(c.range, c.repeat);
    inc->SetValue(c.set);
    EXPECT_EQ(inc->Value, c.want) << c.range.Min << ".." << c.range.Max << " set " << c.set;
  }
}

TEST_F(Steppers, PushingStepsPlaysTheSoundAndGatesTheButtons) {
  int sounds = 0;
  // The player is kept statically and captures a local by reference, so it has to be cleared
  // before the test returns.
  ParamChangeSound::SetPlayer([&] { ++sounds; });
  auto* inc = MakeIncrementer<IntIncrementer>({0, 10}, false);
  auto* label = MakeRect("Label", canvas->transform(), {0, 60}, {100, 30})->gameObject()->AddComponent<engine::Text>();
  inc->Label = label;
  // D2 pads to two digits: 9 would read Lv.09, and 10 fills both places.
  inc->LabelFormat = "Lv.{0:D2}";
  int changes = 0;
  inc->OnValueChanged = [&] { ++changes; };
  // Setting the value from code reports a change but plays no sound, which is why the totals below
  // are two changes and one sound.
  inc->SetValue(9);
  Step();
  engine::InputScript script;
  script.Tap(0, At(100));  // +1
  Step(3);
  EXPECT_EQ(inc->Value, 10);
  EXPECT_EQ(label->GetText(), "Lv.10");
  // The value has reached Max, so a further +1 is barred while -1 stays open.
  EXPECT_FALSE(inc->Buttons[1].Button->Interactable());
  EXPECT_TRUE(inc->Buttons[0].Button->Interactable());
  EXPECT_EQ(sounds, 1);
  EXPECT_EQ(changes, 2);
  inc->SetInteractable(false);
  EXPECT_FALSE(inc->Buttons[0].Button->Interactable());
  // Switching the whole stepper back on must not open both buttons blindly: plus stays off because
  // the value is still 10.
  inc->SetInteractable(true);
  EXPECT_TRUE(inc->Buttons[0].Button->Interactable());
  EXPECT_FALSE(inc->Buttons[1].Button->Interactable());
  ParamChangeSound::SetPlayer(nullptr);
}

TEST_F(Steppers, ARepeatingStepperWrapsByItsButtons) {
  auto* inc = MakeIncrementer({1, 4}, true);  // cycles 1, 2, 3
  inc->SetValue(3);
  Step();
  engine::InputScript script;
  script.Tap(0, At(100)).Wait(4).Tap(0, At(-100)).Wait(4).Tap(0, At(-100));  // clicks in frames 2, 6, 10
  std::vector<int> values;
  // Each round of four frames holds one click: 3 + 1 = 4 is the excluded Max and wraps to 1, 1 - 1
  // = 0 wraps to 3, and then 3 - 1 gives 2.
  for (int i = 0; i < 3; ++i) {
    Step(4);
    values.push_back(inc->Value);
  }
  EXPECT_EQ(values, (std::vector<int>{1, 3, 2}));
  EXPECT_TRUE(inc->Buttons[1].Button->Interactable());  // repeating steppers never gate their buttons
}

TEST_F(Buttons, LongPushRepeatsEveryFrameWhileHeld) {
  auto* b = MakeButton<engine::Button>("Hold", 0);
  auto* push = b->gameObject()->AddComponent<LongPushButton>();
  // The component finds the button on its own object without being told.
  EXPECT_EQ(push->Button.Get(), b);
  std::vector<int> frames;
  push->onLongPress.AddListener([&] { frames.push_back(engine::Time::FrameCount()); });
  Step();
  int start = engine::Time::FrameCount();
  engine::InputScript script;
  script.Down(0, At(0)).Wait(4).Up(0, At(0));
  Step(8);
  // The press lands in frame 1 and the release in frame 5, so the event fires in the four frames
  // between them, including that of the press but not that of the release.
  EXPECT_EQ(frames, (std::vector<int>{start + 1, start + 2, start + 3, start + 4}));
  EXPECT_FALSE(push->IsPressing);
}

TEST_F(Buttons, RadioSelectionOverToggles) {
  auto* host = MakeRect("Radio", canvas->transform(), {0, 0}, {10, 10})->gameObject();
  auto* group = host->AddComponent<engine::ToggleGroup>();
  std::vector<engine::Toggle*> toggles;
  for (int i = 0; i < 3; ++i) {
    auto* t = MakeImage("T" + std::to_string(i), canvas->transform(), {-100.0f + 100.0f * i, 0}, {40, 40}, {1, 1, 1, 1})
                  ->gameObject()
                  ->AddComponent<engine::Toggle>();
    // Sets the starting selection without raising change events; the last toggle is the one that
    // is on.
    t->SetIsOnWithoutNotify(i == 2);
    toggles.push_back(t);
  }
  // The radio component is filled while its object is off, because on activation it picks up the
  // group and reads the current index from the list.
  host->SetActive(false);
  auto* radio = host->AddComponent<ValsetEngine::UI::ToggleRadioButton>();
  for (auto* t : toggles) radio->ToggleList.emplace_back(t);
  std::vector<int> pushed;
  radio->OnPushed = [&](int i) { pushed.push_back(i); };
  host->SetActive(true);
  EXPECT_EQ(radio->ToggleGroup.Get(), group);
  EXPECT_EQ(radio->BeforeIndex, 2);
  Step();

  radio->Increment(false);  // on the last toggle: stays there, still reported
  EXPECT_EQ(radio->Index(), 2);
  ASSERT_FALSE(pushed.empty());
  EXPECT_EQ(pushed.back(), 2);
  // The argument chooses between wrapping and stopping at the ends: from index 2, true leads to 0,
  // while false stayed at 2.
  radio->Increment(true);
  EXPECT_EQ(radio->Index(), 0);
  EXPECT_TRUE(toggles[0]->IsOn());
  EXPECT_FALSE(toggles[2]->IsOn());
  radio->Decrement(false);
  EXPECT_EQ(radio->Index(), 0);
  radio->Decrement(true);
  EXPECT_EQ(radio->Index(), 2);
  // A tap on a toggle selects it through the toggle's own change.
  pushed.clear();
  engine::InputScript script;
  // The middle toggle is centred at x = 0, so this tap hits index 1.
  script.Tap(0, At(0));
  Step(3);
  EXPECT_EQ(radio->Index(), 1);
  EXPECT_EQ(pushed.back(), 1);
  radio->SetIndex(7, false);  // outside the list: every toggle off
  // Index() gives -1 when no toggle is on, so callers must check it before using it to index a
  // list.
  EXPECT_EQ(radio->Index(), -1);
}

TEST_F(Buttons, StateColoursAndToggleColours) {
  const engine::Color red{1, 0, 0, 1}, green{0, 1, 0, 1}, blue{0, 0, 1, 1};
  auto* b = MakeButton<engine::Button>("State", 0);
  auto* multi = b->gameObject()->AddComponent<MultiStateButton>();
  multi->StateColor = {red, green, blue};
  struct Case {
    int state;
    engine::Color want;
  } cases[] = {{0, red}, {1, green}, {7, blue}, {-2, red}};
  // A state outside the list takes the nearest end: 7 gives the last colour and -2 the first. The
  // colour is read after a frame has passed.
  for (const Case& c : cases) {
    multi->State = c.state;
    Step();
    EXPECT_EQ(b->targetGraphic->GetColor(), c.want) << c.state;
  }

  auto* img = MakeImage("Toggle", canvas->transform(), {100, 0}, {40, 40}, green);
  auto* toggle = img->gameObject()->AddComponent<engine::Toggle>();
  toggle->targetGraphic = img;
  // ToggleButton takes its colour for the on state from here, while the off colour is the one the
  // image had at the start.
  toggle->colors.pressedColor = red;
  auto* tb = img->gameObject()->AddComponent<ValsetEngine::UI::ToggleButton>();
  Step();
  EXPECT_EQ(tb->DefaultColor(), green);
  // The colour follows the change at once, without waiting for a frame.
  toggle->SetIsOn(true);
  EXPECT_EQ(img->GetColor(), red);
  toggle->SetIsOn(false);
  EXPECT_EQ(img->GetColor(), green);
}

TEST_F(Buttons, VolumeSliderReportsTheRelease) {
  auto* bg = MakeImage("Volume", canvas->transform(), {0, 0}, {200, 20}, {1, 1, 1, 1});
  auto* slider = bg->gameObject()->AddComponent<ValsetEngine::UI::VolumeSlider>();
  auto* area = MakeRect("FillArea", bg->transform(), {0, 0}, {0, 0});
  // Anchors at both corners with zero size stretch the area over the whole slider background.
  area->SetAnchorMin({0, 0});
  area->SetAnchorMax({1, 1});
  auto* fill = MakeImage("Fill", area, {0, 0}, {0, 0}, {0, 1, 0, 1});
  slider->SetFillRect(fill->rectTransform());
  int ups = 0;
  std::vector<float> values;
  slider->OnPointerUpCallback = [&] { ups += 1; };
  slider->onValueChanged.AddListener([&](float v) { values.push_back(v); });
  Step();
  engine::InputScript script;
  // The bar is 200 wide and centred at x = 160, so it spans 60 to 260. Letting go at 210 gives
  // (210 - 60) / 200 = 0.75.
  script.Drag(0, {110, 120}, {210, 120}, 4);
  Step(7);
  EXPECT_EQ(ups, 1);
  ASSERT_FALSE(values.empty());
  EXPECT_NEAR(slider->Value(), 0.75f, 1e-4);
}

TEST_F(Buttons, ExclusiveInputIsSilentWhileATextFieldHasFocus) {
  using ValsetEngine::ExclusiveInput;
  auto* field = MakeImage("Field", canvas->transform(), {0, 0}, {100, 30}, {1, 1, 1, 1})
                    ->gameObject()
                    ->AddComponent<engine::InputField>();
  engine::InputScript script;
  script.Key('a', true);
  Step();
  // The focus flag is refreshed by Update, so the test calls it after each change of selection and
  // before reading input.
  ExclusiveInput::Update();
  EXPECT_FALSE(ExclusiveInput::IsFocusedOnInputField);
  EXPECT_TRUE(ExclusiveInput::GetKey('a'));
  // Looking a key up by name ignores case here: "A" finds the held 'a'.
  EXPECT_TRUE(ExclusiveInput::GetKey(std::string_view("A")));
  EXPECT_TRUE(ExclusiveInput::anyKey());
  engine::EventSystem::current()->SetSelectedGameObject(field->gameObject());
  ExclusiveInput::Update();
  EXPECT_TRUE(ExclusiveInput::IsFocusedOnInputField);
  // The key is still held down, so false comes from the focus and not from a release.
  EXPECT_FALSE(ExclusiveInput::GetKey('a'));
  EXPECT_FALSE(ExclusiveInput::anyKey());
  EXPECT_EQ(ExclusiveInput::GetAxisRaw("Horizontal"), 0.0f);
  // Dropping the selection and updating once more also keeps the static flag from staying set for
  // later tests.
  engine::EventSystem::current()->SetSelectedGameObject(nullptr);
  ExclusiveInput::Update();
  EXPECT_FALSE(ExclusiveInput::IsFocusedOnInputField);
}

}  // namespace
