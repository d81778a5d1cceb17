#include "debug/leftovers/FontTestPanel.h"

#include "debug/leftovers/FontPerformanceTest.h"
#include "debug/leftovers/FontTest.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace {

engine::RectTransform* Rect(engine::GameObject* object) { return static_cast<engine::RectTransform*>(object->transform()); }

engine::GameObject* Box(const char* name, engine::Transform* parent, engine::Vector2 position, engine::Vector2 size) {
  auto* object = engine::GameObject::Create<engine::RectTransform>(name, parent);
  Rect(object)->SetSizeDelta(size);
  Rect(object)->SetAnchoredPosition(position);
  return object;
}

engine::Text* Label(engine::GameObject* object, int size, engine::Color color) {
  auto* text = object->AddComponent<engine::Text>();
  text->SetFontSize(size);
  text->SetAlignment(engine::TextAnchor::MiddleCenter);
  text->SetColor(color);
  return text;
}

}  // namespace

engine::GameObject* FontTestPanel::Make(engine::Transform& parent) {
  auto* root = engine::GameObject::Create<engine::RectTransform>("FontTest", &parent);
  root->SetActive(false);
  root->AddComponent<engine::Canvas>()->sortingOrder = 100;
  auto* back = Box("Back", root->transform(), {0, -60}, {760, 420});
  back->AddComponent<engine::Image>()->SetColor({0.12f, 0.13f, 0.2f, 0.92f});

  auto* rich = Box("RichText", back->transform(), {-180, 130}, {340, 100});
  auto* plain = Box("NormalText", back->transform(), {180, 130}, {340, 100});
  auto* test = back->AddComponent<FontTest>();
  test->Text = Label(rich, 60, {1, 0.8f, 0.3f, 1});
  test->Text->SetSupportRichText(true);
  test->NormalText = Label(plain, 60, engine::Color::White());
  test->OutlineThickness = 0.15f;
  test->SetShader();

  // The copies, in a grid below the counters.
  auto* grid = Box("Copies", back->transform(), {0, -50}, {720, 260});
  auto* layout = grid->AddComponent<engine::GridLayoutGroup>();
  layout->cellSize = {90, 40};
  layout->constraint = engine::GridConstraint::FixedColumnCount;
  layout->constraintCount = 8;
  // The template stays hidden through its holder; its copies are shown.
  auto* templates = Box("Templates", root->transform(), {0, 0}, {0, 0});
  templates->SetActive(false);
  auto* original = Box("Original", templates->transform(), {0, 0}, {90, 40});
  Label(original, 20, {0.75f, 0.8f, 1, 1})->SetText("テキスト");
  auto* copies = grid->AddComponent<FontPerformanceTest>();
  copies->Original = original;
  copies->Count = kCopies;
  return root;
}
