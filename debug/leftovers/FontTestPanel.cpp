/*
 * Builds two independent aids on one backing: the counter pair driven by FontTest, and a grid that
 * FontPerformanceTest fills with copies. The root is hidden throughout, so the fields can be set
 * after the components are added and are in place when these wake.
 */
#include "debug/leftovers/FontTestPanel.h"

#include "debug/leftovers/FontPerformanceTest.h"
#include "debug/leftovers/FontTest.h"
#include "debug/leftovers/PanelParts.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/RectTransform.h"

using PanelParts::Box;
using PanelParts::Label;

engine::GameObject* FontTestPanel::Make(engine::Transform& parent) {
  auto* root = PanelParts::Root("FontTest", parent);
  auto* back = PanelParts::Backing("Back", root->transform(), {0, -60}, {760, 420});

  auto* rich = Box("RichText", back->transform(), {-180, 130}, {340, 100});
  auto* plain = Box("NormalText", back->transform(), {180, 130}, {340, 100});
  auto* test = back->AddComponent<FontTest>();
  test->Text = Label(rich, 60, {1, 0.8f, 0.3f, 1});
  test->Text->SetSupportRichText(true);
  test->NormalText = Label(plain, 60, engine::Color::White());
  test->OutlineThickness = 0.15f;
  // Called after Text and the thickness are set, since it does nothing without a text and reads
  // the fields only at the call.
  test->SetShader();

  // The copies, in a grid below the counters.
  auto* grid = Box("Copies", back->transform(), {0, -50}, {720, 260});
  auto* layout = grid->AddComponent<engine::GridLayoutGroup>();
  // Eight columns of 90 fill the grid's width of 720, and 48 copies make 6 rows of 40, 240 of its
  // 260 height.
  layout->cellSize = {90, 40};
  layout->constraint = engine::GridConstraint::FixedColumnCount;
  layout->constraintCount = 8;
  // The template stays hidden through its holder; its copies are shown.
  auto* templates = Box("Templates", root->transform(), {0, 0}, {0, 0});
  // Only the holder is switched off. The original stays active in itself, so a copy placed under
  // the grid is visible with it.
  templates->SetActive(false);
  auto* original = Box("Original", templates->transform(), {0, 0}, {90, 40});
  Label(original, 20, {0.75f, 0.8f, 1, 1})->SetText("テキスト");
  auto* copies = grid->AddComponent<FontPerformanceTest>();
  // Both fields are read once, in the component's Awake, so they must be set before the panel is
  // first shown.
  copies->Original = original;
  copies->Count = kCopies;
  return root;
}
