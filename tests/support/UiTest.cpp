/*
 * Builds small UI trees in code on a screen of fixed size and reads back the pixels drawn.
 * MakeImage builds on MakeRect, and Capture's texture is what PixelAt expects.
 */
#include "tests/support/UiTest.h"

#include "engine/render/RenderSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace tw::test {

void UiTest::SetUp() {
  RuntimeTest::SetUp();
  // The runtime has to be up first. A fixture that wants another size must change width and height
  // before this runs.
  engine::RenderSystem::Get().SetScreenSize(width, height);
}

engine::Canvas* UiTest::MakeCanvas(const std::string& name) {
  auto* go = engine::GameObject::Create<engine::RectTransform>(name);
  return go->AddComponent<engine::Canvas>();
}

engine::RectTransform* UiTest::MakeRect(const std::string& name, engine::Transform* parent, engine::Vector2 position,
                                        engine::Vector2 size) {
  auto* go = engine::GameObject::Create<engine::RectTransform>(name, parent);
  // The cast holds because Create was asked for a RectTransform as the object's transform.
  auto* rt = static_cast<engine::RectTransform*>(go->transform());
  // The size delta equals the size only while the anchors coincide.
  rt->SetSizeDelta(size);
  rt->SetAnchoredPosition(position);
  return rt;
}

engine::Image* UiTest::MakeImage(const std::string& name, engine::Transform* parent, engine::Vector2 position,
                                 engine::Vector2 size, engine::Color color) {
  auto* rt = MakeRect(name, parent, position, size);
  auto* img = rt->gameObject()->AddComponent<engine::Image>();
  img->SetColor(color);
  return img;
}

std::shared_ptr<engine::Texture> UiTest::Capture() { return engine::RenderSystem::Get().Capture(); }

engine::Color32 UiTest::PixelAt(const engine::Texture& frame, int x, int y) {
  // Texture rows count from the top, screen points from the bottom: in a 240-pixel frame y = 0
  // reads row 239 and y = 239 reads row 0.
  return frame.GetPixel(x, frame.Height() - 1 - y);
}

}  // namespace tw::test
