/*
 * Builds two aids side by side: a push button watched by ButtonTest, and a plain box that logs its
 * UI callbacks. The components are joined through their fields while the root is hidden, so the
 * links exist before anything wakes.
 */
#include "debug/leftovers/UiAidsPanel.h"

#include "debug/leftovers/ButtonTest.h"
#include "debug/leftovers/PanelParts.h"
#include "debug/leftovers/UIBehaviourTest.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/ui/AnimButton.h"

using PanelParts::Box;
using PanelParts::Label;

engine::GameObject* UiAidsPanel::Make(engine::Transform& parent) {
  auto* root = PanelParts::Root("UiAids", parent);
  auto* back = PanelParts::Backing("Back", root->transform(), {0, -120}, {560, 260});

  auto* button = Box("PushButton", back->transform(), {-120, 0}, {220, 100});
  auto* face = button->AddComponent<engine::Image>();
  face->SetColor({0.36f, 0.44f, 1, 1});
  auto* anim = button->AddComponent<ValsetEngine::UI::AnimButton>();
  // One image serves as both the button's target graphic and its collision graphic, so what is
  // seen and what is pressed have the same bounds.
  anim->targetGraphic = face;
  anim->CollisionGraphic = face;
  auto* caption = Label(Box("Label", button->transform(), {0, 0}, {220, 100}), 40, engine::Color::White());
  caption->SetText("Push");
  // The caption is as large as the button and lies over it, so it must not catch the presses
  // itself.
  caption->raycastTarget = false;
  // The test sits on the backing, not on the button, and reaches the button through this field.
  back->AddComponent<ButtonTest>()->Button = anim;

  auto* callbacks = Box("Callbacks", back->transform(), {150, 0}, {180, 100});
  callbacks->AddComponent<engine::Image>()->SetColor({0.95f, 0.7f, 0.3f, 1});
  // Sits on the box itself, since it logs the callbacks of the object it is on.
  callbacks->AddComponent<UIBehaviourTest>();
  auto* note = Label(Box("Label", callbacks->transform(), {0, 0}, {180, 100}), 28, {0.1f, 0.1f, 0.15f, 1});
  note->SetText("Callbacks");
  note->raycastTarget = false;
  return root;
}
