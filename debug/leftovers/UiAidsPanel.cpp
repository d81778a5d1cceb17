#include "debug/leftovers/UiAidsPanel.h"

#include "debug/leftovers/ButtonTest.h"
#include "debug/leftovers/UIBehaviourTest.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/ui/AnimButton.h"

namespace {

engine::GameObject* Box(const char* name, engine::Transform* parent, engine::Vector2 position, engine::Vector2 size) {
  auto* object = engine::GameObject::Create<engine::RectTransform>(name, parent);
  auto* rect = static_cast<engine::RectTransform*>(object->transform());
  rect->SetSizeDelta(size);
  rect->SetAnchoredPosition(position);
  return object;
}

}  // namespace

engine::GameObject* UiAidsPanel::Make(engine::Transform& parent) {
  auto* root = engine::GameObject::Create<engine::RectTransform>("UiAids", &parent);
  root->SetActive(false);
  root->AddComponent<engine::Canvas>()->sortingOrder = 100;
  auto* back = Box("Back", root->transform(), {0, -120}, {560, 260});
  back->AddComponent<engine::Image>()->SetColor({0.12f, 0.13f, 0.2f, 0.92f});

  auto* button = Box("PushButton", back->transform(), {-120, 0}, {220, 100});
  auto* face = button->AddComponent<engine::Image>();
  face->SetColor({0.36f, 0.44f, 1, 1});
  auto* anim = button->AddComponent<ValsetEngine::UI::AnimButton>();
  anim->targetGraphic = face;
  anim->CollisionGraphic = face;
  auto* caption = Box("Label", button->transform(), {0, 0}, {220, 100})->AddComponent<engine::Text>();
  caption->SetFontSize(40);
  caption->SetAlignment(engine::TextAnchor::MiddleCenter);
  caption->SetColor(engine::Color::White());
  caption->SetText("Push");
  caption->raycastTarget = false;
  back->AddComponent<ButtonTest>()->Button = anim;

  auto* callbacks = Box("Callbacks", back->transform(), {150, 0}, {180, 100});
  callbacks->AddComponent<engine::Image>()->SetColor({0.95f, 0.7f, 0.3f, 1});
  callbacks->AddComponent<UIBehaviourTest>();
  auto* note = Box("Label", callbacks->transform(), {0, 0}, {180, 100})->AddComponent<engine::Text>();
  note->SetFontSize(28);
  note->SetAlignment(engine::TextAnchor::MiddleCenter);
  note->SetColor({0.1f, 0.1f, 0.15f, 1});
  note->SetText("Callbacks");
  note->raycastTarget = false;
  return root;
}
