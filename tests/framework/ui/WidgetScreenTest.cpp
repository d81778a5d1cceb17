// A menu screen built from the game's widgets, drawn headless: every widget
// shows where its layout (safe area, layout group, carousel, mask) puts it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/input/InputScript.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/render/DrawList.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "framework/ui/IntIncrementer.h"
#include "framework/ui/MultiStateButton.h"
#include "framework/ui/SafeArea.h"
#include "framework/ui/ToggleButton.h"
#include "framework/ui/TouchSliderInt.h"
#include "tests/support/UiTest.h"

namespace {

using engine::Color;
using engine::Color32;
using engine::Rect;
using engine::Vector2;
using namespace ValsetEngine::UI;

// Scales each channel to a byte by truncation and forces alpha to 255. Expected and drawn colours
// can then be compared as whole Color32 values.
Color32 C(Color c) { return {static_cast<unsigned char>(c.r * 255), static_cast<unsigned char>(c.g * 255),
                             static_cast<unsigned char>(c.b * 255), 255}; }
// Red rises by 20 per item (item 0 gives 20, item 9 gives 200), so one sampled pixel tells which
// item is drawn there. From item 12 on, red would pass 255.
Color ItemColor(int i) { return {static_cast<float>(20 + 20 * i) / 255.0f, 100 / 255.0f, 0, 1}; }

// Fixture that builds the whole screen in SetUp and runs one frame, so each test starts from a
// finished layout. The tests compare rects and sampled pixels in the same screen units, with y
// pointing up.
class WidgetScreen : public tw::test::UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    // A phone held sideways: a notch on the left, a home bar at the bottom.
    engine::Screen::SetSafeArea({24, 12, 296, 228});
    canvas = MakeCanvas();

    panel = MakeImage("Panel", canvas->transform(), {0, 0}, {0, 0}, kPanel);
    // The object is switched off while its component is added and on again afterwards, so
    // activation happens with the setup complete. The stepper and the carousel window below follow
    // the same order.
    panel->gameObject()->SetActive(false);
    panel->gameObject()->AddComponent<SafeArea>();
    panel->gameObject()->SetActive(true);

    // Header: a stepper (-, value, +), a toggle and a state button in a row.
    auto* header = MakeRect("Header", panel->transform(), {0, 0}, {0, 40});
    // Anchored along the panel's top edge with a top pivot, the header takes the panel's width and
    // hangs 40 down from it, covering y 200 to 240.
    header->SetAnchorMin({0, 1});
    header->SetAnchorMax({1, 1});
    header->SetPivot({0.5f, 1});
    auto* row = header->gameObject()->AddComponent<engine::HorizontalLayoutGroup>();
    // With size control and forced expansion off, the children keep the sizes given to them. The
    // row only places them, which keeps the expected x positions simple sums of widths and
    // spacing.
    row->childControlWidth = row->childControlHeight = false;
    row->childForceExpandWidth = row->childForceExpandHeight = false;
    row->childAlignment = engine::TextAnchor::MiddleLeft;
    row->spacing = 8;
    row->padding = engine::RectOffset(6, 0, 0, 0);
    minus = Button("Minus", header, {1, 0, 0, 1});
    auto* value = MakeRect("Value", header, {0, 0}, {50, 30});
    label = value->gameObject()->AddComponent<engine::Text>();
    plus = Button("Plus", header, {0, 1, 0, 1});
    toggleImage = MakeImage("Toggle", header, {0, 0}, {30, 30}, {0, 0, 1, 1});
    auto* toggle = toggleImage->gameObject()->AddComponent<engine::Toggle>();
    toggle->targetGraphic = toggleImage;
    toggle->colors.pressedColor = {1, 1, 0, 1};
    toggleImage->gameObject()->AddComponent<ToggleButton>();
    stateImage = MakeImage("State", header, {0, 0}, {30, 30}, {1, 1, 1, 1});
    auto* stateButton = stateImage->gameObject()->AddComponent<engine::Button>();
    stateButton->targetGraphic = stateImage;
    auto* state = stateImage->gameObject()->AddComponent<MultiStateButton>();
    // State 1 selects the second entry, cyan, over the image's own white. The drawing test checks
    // for exactly that colour.
    state->StateColor = {{1, 0, 1, 1}, {0, 1, 1, 1}};
    state->State = 1;

    auto* stepperGo = MakeRect("Stepper", header, {0, 0}, {0, 0})->gameObject();
    // The stepper object has no graphic and sits under the header, so it is taken out of the row
    // and gets no slot or spacing there.
    stepperGo->AddComponent<engine::LayoutElement>()->SetIgnoreLayout(true);
    stepperGo->SetActive(false);
    stepper = stepperGo->AddComponent<IntIncrementer>();
    stepper->Range = {1, 9};
    // Each button is paired with the step it adds: from the starting value 3, one tap on plus
    // gives 4, which the format turns into "Lv.4".
    stepper->Buttons = {{minus->GetComponent<TWButton>(), -1}, {plus->GetComponent<TWButton>(), 1}};
    stepper->Label = label;
    stepper->LabelFormat = "Lv.{0}";
    stepperGo->SetActive(true);
    stepper->SetValue(3);

    // A looping carousel of 10 coloured items in a masked window.
    auto* window = MakeImage("Window", panel->transform(), {0, -20}, {100, 150}, {1, 1, 1, 1});
    window->gameObject()->SetActive(false);
    // The window's white image only shapes the mask and is not drawn itself, so the gaps between
    // items show the panel's colour.
    window->gameObject()->AddComponent<engine::Mask>()->showMaskGraphic = false;
    content = MakeRect("Content", window->transform(), {0, 0}, {0, 400});
    content->SetAnchorMin({0, 1});
    content->SetAnchorMax({1, 1});
    content->SetPivot({0.5f, 1});
    auto* column = content->gameObject()->AddComponent<engine::VerticalLayoutGroup>();
    column->childControlWidth = column->childControlHeight = false;
    column->childForceExpandWidth = column->childForceExpandHeight = false;
    carousel = window->gameObject()->AddComponent<TouchSliderInt>();
    // Views 40 high with 10 between them repeat every 50, so the 150 high window has room for
    // three slots.
    carousel->m_Size = 40;
    carousel->m_Spacing = 10;
    carousel->m_IsLoop = true;
    carousel->m_Content = content;
    window->gameObject()->SetActive(true);
    auto* view = MakeImage("View", canvas->transform(), {0, 0}, {100, 40}, {1, 1, 1, 1});
    view->gameObject()->AddComponent<TouchSliderIntView>();
    for (int i = 0; i < 10; ++i) carousel->Source.push_back(i);
    // The callback goes through the carousel member, so that member must be assigned before this
    // is set and before Create runs.
    carousel->onDisplayChanged = [this] { Bind(); };
    carousel->Create(view->GetComponent<TouchSliderIntView>(), nullptr, false, true);
    carousel->SetIndex(0, false, true);
    // Binding once by hand gives the views their items and colours without relying on the callback
    // having fired during setup.
    Bind();
    // The local variable hides the member of the same name, so the member has to be assigned
    // through this.
    this->window = window;
    // One frame lets the layout settle before a test measures any rect.
    Step();
  }
  engine::Image* Button(const std::string& name, engine::RectTransform* parent, Color color) {
    auto* img = MakeImage(name, parent, {0, 0}, {30, 30}, color);
    img->gameObject()->AddComponent<TWButton>()->targetGraphic = img;
    return img;
  }
  // Colour follows the bound item and not the view's position, so a view reused for another item
  // is recoloured here.
  void Bind() {
    carousel->ForEach([](TouchSliderIntView* v, const int& item) {
      v->Bind(item);
      v->GetComponent<engine::Image>()->SetColor(ItemColor(item));
    });
  }
  // Corner 0 is the lower left and corner 2 the upper right, which is enough for an unrotated
  // rect.
  static Rect ScreenRect(engine::RectTransform* rt) {
    engine::Vector3 c[4];
    rt->GetWorldCorners(c);
    return {c[0].x, c[0].y, c[2].x - c[0].x, c[2].y - c[0].y};
  }
  static void ExpectRect(const Rect& got, const Rect& want) {
    EXPECT_NEAR(got.x, want.x, 1e-3);
    EXPECT_NEAR(got.y, want.y, 1e-3);
    EXPECT_NEAR(got.width, want.width, 1e-3);
    EXPECT_NEAR(got.height, want.height, 1e-3);
  }
  static Vector2 Centre(const Rect& r) { return {r.x + r.width / 2, r.y + r.height / 2}; }
  Color32 At(const engine::Texture& frame, Vector2 p) const {
    return PixelAt(frame, static_cast<int>(p.x), static_cast<int>(p.y));
  }
  // The graphic's colour fills its laid-out rect: at its centre and just
  // inside each edge, and not just outside its left edge.
  void ExpectDrawnAt(const engine::Texture& frame, engine::Graphic* g, Color32 want, Color32 outside) {
    // For the minus button (x 30 to 60, y 205 to 235) the samples are (45, 220), (31, 206) and
    // (58, 233), then (28, 220) outside. The outside sample needs more than 2 units of free space
    // on the left, which the padding of 6 and the spacing of 8 provide.
    Rect r = ScreenRect(g->rectTransform());
    SCOPED_TRACE(g->gameObject()->Name());
    EXPECT_EQ(At(frame, Centre(r)), want);
    EXPECT_EQ(At(frame, {r.x + 1, r.y + 1}), want);
    EXPECT_EQ(At(frame, {r.xMax() - 2, r.yMax() - 2}), want);
    EXPECT_EQ(At(frame, {r.x - 2, r.y + r.height / 2}), outside);
  }

  static constexpr Color kPanel{64 / 255.0f, 64 / 255.0f, 64 / 255.0f, 1};
  engine::Canvas* canvas = nullptr;
  engine::Image* panel = nullptr;
  engine::Image* minus = nullptr;
  engine::Image* plus = nullptr;
  engine::Image* toggleImage = nullptr;
  engine::Image* stateImage = nullptr;
  engine::Text* label = nullptr;
  engine::Image* window = nullptr;
  engine::RectTransform* content = nullptr;
  IntIncrementer* stepper = nullptr;
  TouchSliderInt* carousel = nullptr;
};

TEST_F(WidgetScreen, EachWidgetIsDrawnWhereItsLayoutPutsIt) {
  // The layout as the components compute it.
  ExpectRect(ScreenRect(panel->rectTransform()), {24, 12, 296, 228});
  Rect m = ScreenRect(minus->rectTransform());
  ExpectRect(m, {24 + 6, 240 - 40 + 5, 30, 30});  // padding 6 from the notch, centred in the 40 high header
  // The 50 wide value box lies between the buttons: 60 + 8 + 50 + 8 puts plus at x 126.
  EXPECT_NEAR(ScreenRect(plus->rectTransform()).x, m.xMax() + 8 + 50 + 8, 1e-3);
  EXPECT_NEAR(ScreenRect(toggleImage->rectTransform()).x, ScreenRect(plus->rectTransform()).xMax() + 8, 1e-3);
  Rect w = ScreenRect(window->rectTransform());
  // The panel's centre is (172, 126); moving down 20 and taking off half the window's size gives
  // the corner (122, 31), so the window's top is at y 181.
  ExpectRect(w, {24 + 148 - 50, 12 + 114 - 20 - 75, 100, 150});

  auto frame = Capture();
  Color32 panelColour = C(kPanel);
  ExpectDrawnAt(*frame, minus, {255, 0, 0, 255}, panelColour);
  ExpectDrawnAt(*frame, plus, {0, 255, 0, 255}, panelColour);
  ExpectDrawnAt(*frame, toggleImage, {0, 0, 255, 255}, panelColour);
  ExpectDrawnAt(*frame, stateImage, {0, 255, 255, 255}, panelColour);  // the state's colour
  EXPECT_EQ(At(*frame, {10, 120}), (Color32{0, 0, 0, 255}));           // the notch stays clear
  EXPECT_EQ(label->GetText(), "Lv.3");

  // The carousel's views in the window: item 0 at the top slot, then 1, 2;
  // item 9 waits above the window and is masked off.
  for (auto& v : carousel->Objects) {
    Rect r = ScreenRect(static_cast<engine::RectTransform*>(v->transform()));
    Rect visible = engine::Intersect(r, w);
    // A view with less than 4 units of height inside the window is skipped, as there is too little
    // of it to sample reliably.
    if (visible.height < 4) continue;
    EXPECT_EQ(At(*frame, Centre(visible)), C(ItemColor(v->Value))) << "item " << v->Value;
  }
  EXPECT_NEAR(ScreenRect(static_cast<engine::RectTransform*>(carousel->Objects[1]->transform())).yMax(), w.yMax(),
              1e-3);
  // The view list starts one slot above the window, so the selected item is in Objects[1]. Because
  // the carousel loops, the slot before item 0 holds item 9.
  EXPECT_EQ(carousel->Objects[1]->Value, 0);
  EXPECT_EQ(carousel->Objects[0]->Value, 9);
  // y 196 falls inside item 9's view (191 to 231) yet below the header, which starts at 200, so
  // only the mask can leave the panel's colour here.
  EXPECT_EQ(At(*frame, {Centre(w).x, w.yMax() + 15}), panelColour);  // item 9's view above the window is masked
  // y 136 lies between the first view, which ends at 141, and the second, which begins at 131.
  EXPECT_EQ(At(*frame, {Centre(w).x, w.yMax() - 45}), panelColour);  // the gap between views
}

TEST_F(WidgetScreen, TouchesChangeWhatIsDrawn) {
  Rect w = ScreenRect(window->rectTransform());
  engine::InputScript script;
  // Taps and drag use separate pointer numbers, with waits between them. The drag moves up 80,
  // more than one 50 unit step, and the carousel is expected to settle on index 1.
  script.Tap(0, Centre(ScreenRect(plus->rectTransform())))
      .Wait(3)
      .Tap(1, Centre(ScreenRect(toggleImage->rectTransform())))
      .Wait(3)
      .Drag(2, Centre(w), Centre(w) + Vector2(0, 80), 8);
  // Enough frames for the whole script to play and for the carousel to come to rest before
  // anything is checked.
  Step(80);
  EXPECT_EQ(label->GetText(), "Lv.4");
  EXPECT_EQ(carousel->Index, 1);
  auto frame = Capture();
  ExpectDrawnAt(*frame, toggleImage, {255, 255, 0, 255}, C(kPanel));  // on: the pressed colour
  // Item 1 rests at the top slot now.
  Rect top{w.x, w.yMax() - 40, 100, 40};
  // The top slot covers y 141 to 181; item 1 there has red 40 where item 0 had 20.
  EXPECT_EQ(At(*frame, Centre(top)), C(ItemColor(1)));
}

}  // namespace
