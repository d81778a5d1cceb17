/*
 * Tests UI helpers that fill dropdowns from enums, check and repair number text, change alpha,
 * sizes, effects and sprites, and run a layout on demand. Each test builds its elements through
 * the UiExt fixture and reads the component state straight after the call, without stepping a
 * frame. The two enums declared here supply consecutive and negative values for the option ranges.
 */
#include <gtest/gtest.h>

#include "engine/core/Enum.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Outline.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Shadow.h"
#include "framework/core/UIExtensions.h"
#include "tests/support/UiTest.h"

namespace {

TW_ENUM(eFive, A, B, C, D, E)
TW_ENUM(eSigned, Minus = -1, Zero = 0, Two = 2)

using engine::Vector2;

class UiExt : public tw::test::UiTest {};

TEST_F(UiExt, EnumOptionsInUnsignedOrder) {
  auto* dd = engine::GameObject::Create<engine::RectTransform>("DD")->AddComponent<engine::Dropdown>();
  // The second argument is the position of the first option and the third a count, where -1 takes
  // all that remain: starting at 1 skips A and leaves four.
  UIExtensions::MakeEnumOptions<eFive>(dd, 1, -1);
  ASSERT_EQ(dd->options.size(), 4u);
  EXPECT_EQ(dd->options.front().text, "B");
  EXPECT_EQ(dd->options.back().text, "E");
  UIExtensions::MakeEnumOptions<eSigned>(dd, 0, 3);
  std::vector<std::string> names;
  for (auto& o : dd->options) names.push_back(o.text);
  // Ordered as unsigned numbers, -1 becomes the largest value, so Minus comes last.
  EXPECT_EQ(names, (std::vector<std::string>{"Zero", "Two", "Minus"}));
  UIExtensions::MakeEnumOptions<eFive>(dd, 3, 1);
  // Position 3 with a count of 1 gives D alone; the options of the earlier calls have been
  // replaced, not extended.
  ASSERT_EQ(dd->options.size(), 1u);
  EXPECT_EQ(dd->options[0].text, "D");
}

TEST_F(UiExt, NumberChecksOfTextFields) {
  // Surrounding spaces and one leading sign are accepted. 2147483648 is one above the int range
  // and so passes only as a float, while -2147483648 still fits; fractions, exponents, NaN and
  // -Infinity are floats only.
  struct Case {
    const char* text;
    bool isInt, isFloat;
  } cases[] = {{"42", true, true},      {" -7 ", true, true},       {"+3", true, true},     {"2147483648", false, true},
               {"-2147483648", true, true}, {"1.5", false, true},  {"1e3", false, true},   {"abc", false, false},
               {"", false, false},      {"12a", false, false},      {"NaN", false, true},   {"-Infinity", false, true},
               {"+-1", false, false},   {".5", false, true}};
  auto* go = engine::GameObject::Create<engine::RectTransform>("Field");
  auto* field = go->AddComponent<engine::InputField>();
  for (const Case& c : cases) {
    field->SetText(c.text);
    EXPECT_EQ(UIExtensions::IsVaildInt(field), c.isInt) << "'" << c.text << "'";
    EXPECT_EQ(UIExtensions::IsVaildFloat(field), c.isFloat) << "'" << c.text << "'";
  }
  field->SetText("x");
  // The fallback replaces text that does not parse. The next call finds the valid "-5" and ignores
  // its 9.
  UIExtensions::CheckValidInt(field, -5);
  EXPECT_EQ(field->GetText(), "-5");
  UIExtensions::CheckValidInt(field, 9);
  EXPECT_EQ(field->GetText(), "-5");  // valid: kept
  field->SetText("oops");
  UIExtensions::CheckValidFloat(field, 0.25f);
  EXPECT_EQ(field->GetText(), "0.25");
  field->SetText("");
  UIExtensions::SetDefaultText(field, "初期値");
  EXPECT_EQ(field->GetText(), "初期値");
  // Only an empty field takes the default, so this second one has no effect.
  UIExtensions::SetDefaultText(field, "other");
  EXPECT_EQ(field->GetText(), "初期値");
  // The exponent form has a capital E and a two-digit exponent, and a whole number is written
  // without a decimal point.
  EXPECT_EQ(UIExtensions::FloatText(1e-5f), "1E-05");
  EXPECT_EQ(UIExtensions::FloatText(3), "3");
}

TEST_F(UiExt, AlphaSizesEffectsDropdownsAndSprites) {
  auto* canvas = MakeCanvas();
  auto* img = MakeImage("Img", canvas->transform(), {0, 0}, {60, 30}, {0.1f, 0.2f, 0.3f, 1});
  UIExtensions::SetAlpha(img, 0.5f);
  EXPECT_EQ(img->GetColor(), (engine::Color{0.1f, 0.2f, 0.3f, 0.5f}));
  EXPECT_EQ(UIExtensions::GetRectSize(img), Vector2(60, 30));
  EXPECT_FLOAT_EQ(UIExtensions::GetRectHeight(img), 30);

  auto* group = canvas->gameObject()->AddComponent<engine::CanvasGroup>();
  auto* outline = img->gameObject()->AddComponent<engine::Outline>();
  auto* shadow = MakeImage("S", img->transform(), {0, 0}, {5, 5}, {1, 1, 1, 1})->gameObject()->AddComponent<engine::Shadow>();
  // The group sits on the canvas, and the call reaches both the outline on its child and the
  // shadow one level deeper.
  UIExtensions::SetOutlineEnabled(group, false);
  EXPECT_FALSE(outline->Enabled());
  EXPECT_FALSE(shadow->Enabled());

  auto* ddGo = MakeRect("DD", canvas->transform(), {0, 0}, {100, 20});
  auto* dd = ddGo->gameObject()->AddComponent<engine::Dropdown>();
  dd->templateRect = MakeRect("Template", ddGo, {0, 0}, {100, 150});
  // Called on the canvas, this finds the dropdown below it and changes only the template's height,
  // from 150 to 300; the width stays 100.
  UIExtensions::SetChildDropdownSize(canvas, 300);
  EXPECT_EQ(dd->templateRect->SizeDelta(), Vector2(100, 300));

  auto sprite = engine::Sprite::Create(std::make_shared<engine::Texture>(4, 4), {0, 0, 4, 4});
  UIExtensions::SetSprite(nullptr, sprite);  // nothing happens
  UIExtensions::SetSprite(img, sprite);
  EXPECT_EQ(img->GetSprite(), sprite);
}

TEST_F(UiExt, UpdateLayoutPlacesGridCellsAtOnce) {
  auto* canvas = MakeCanvas();
  auto* g = MakeRect("Grid", canvas->transform(), {0, 0}, {100, 100});
  auto* grid = g->gameObject()->AddComponent<engine::GridLayoutGroup>();
  grid->cellSize = {50, 50};
  auto* a = MakeRect("A", g, {0, 0}, {1, 1});
  auto* b = MakeRect("B", g, {0, 0}, {1, 1});
  UIExtensions::UpdateLayout(grid);  // no frame needed
  EXPECT_EQ(a->SizeDelta(), Vector2(50, 50));
  // A 100 wide grid holds two 50 wide cells per row, so B is in the second column: its centre lies
  // 50 + 25 = 75 from the left and 25 below the top.
  EXPECT_EQ(b->AnchoredPosition(), Vector2(75, -25));
}

}  // namespace
