/*
 * Builds a demo panel for BackGroundTester entirely in code. Make creates the backing, puts the
 * tester on it and gives it two images whose textures Pattern computes pixel by pixel. A slider
 * built from plain boxes then writes its value into the tester's Fader, which the tester reads on
 * its next update.
 */
#include "debug/leftovers/BackGroundTesterPanel.h"

#include <cmath>
#include <memory>

#include "debug/leftovers/BackGroundTester.h"
#include "debug/leftovers/PanelParts.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"



namespace {

constexpr int kTextureWidth = 256, kTextureHeight = 96;

engine::Color32 Mix(engine::Color32 a, engine::Color32 b, float t) {
  auto lerp = [t](std::uint8_t x, std::uint8_t y) {
    return static_cast<std::uint8_t>(std::lround(x + (y - x) * t));
  };
  return {lerp(a.r, b.r), lerp(a.g, b.g), lerp(a.b, b.b), 255};
}

// A repeating picture: a sky from top to horizon with a row of hills (main),
// or a dusk sky with a row of lanterns (sub), so that scrolling shows.
std::shared_ptr<engine::Texture> Pattern(bool sub) {
  auto texture = std::make_shared<engine::Texture>(kTextureWidth, kTextureHeight);
  // Repeat lets the tester push the texture offset past the picture's edge and still find pixels
  // there.
  texture->wrapMode = engine::TextureWrapMode::Repeat;
  const engine::Color32 top = sub ? engine::Color32{60, 30, 90, 255} : engine::Color32{60, 130, 230, 255};
  const engine::Color32 low = sub ? engine::Color32{250, 150, 80, 255} : engine::Color32{190, 225, 255, 255};
  const engine::Color32 mark = sub ? engine::Color32{255, 230, 120, 255} : engine::Color32{70, 160, 90, 255};
  constexpr float kTau = 6.2831853f;
  for (int y = 0; y < kTextureHeight; ++y)
    for (int x = 0; x < kTextureWidth; ++x) {
      // Dividing by 95, the last row's index, makes row 0 exactly the top colour and the last row
      // exactly the low one.
      engine::Color32 c = Mix(top, low, static_cast<float>(y) / (kTextureHeight - 1));
      const float u = static_cast<float>(x) / kTextureWidth;
      if (!sub) {
        // Two hills a width, whole periods so the picture joins where it repeats.
        const float hill = kTextureHeight * (0.72f - 0.14f * std::sin(u * 2 * kTau));
        // The edge swings between 0.58 and 0.86 of the height, about rows 56 to 83, and rows
        // beyond it take the hill colour.
        if (static_cast<float>(y) > hill) c = mark;
      } else {
        // Four lanterns a width on one line.
        const float dx = std::fmod(u * 4, 1.0f) - 0.5f, dy = (static_cast<float>(y) / kTextureHeight) - 0.45f;
        // An ellipse around the middle of each 64-pixel cell: dx stays below about 0.177 of a cell
        // (11 pixels) and dy below about 0.088 of the height (8.5 pixels).
        if (dx * dx * 16 + dy * dy * 64 < 0.5f) c = mark;
      }
      texture->SetPixel(x, y, c);
    }
  return texture;
}

engine::Image* Background(const char* name, engine::Transform* parent, bool sub) {
  // 720 by 270 enlarges the 256 by 96 picture by 2.8125 both ways, so its proportions are kept.
  auto* object = PanelParts::Box(name, parent, {0, 50}, {720, 270});
  auto* image = object->AddComponent<engine::Image>();
  image->SetSprite(engine::Sprite::Create(Pattern(sub), {0, 0, kTextureWidth, kTextureHeight}));
  // Its own material: the tester moves each one's texture offset.
  image->SetMaterial(std::make_shared<engine::Material>());
  image->raycastTarget = false;
  return image;
}

}  // namespace

engine::GameObject* BackGroundTesterPanel::Make(engine::Transform& parent) {
  auto* root = PanelParts::Root("BackGroundTester", parent);
  auto* back = PanelParts::Backing("Back", root->transform(), {0, -40}, {760, 440});
  auto* tester = back->AddComponent<BackGroundTester>();
  tester->MainSprite = Background("MainSprite", back->transform(), false);
  tester->SubSprite = Background("SubSprite", back->transform(), true);

  auto* caption = PanelParts::Label(PanelParts::Box("Caption", back->transform(), {-300, -140}, {120, 40}), 28,
                                    {0.85f, 0.88f, 1, 1});
  caption->SetText("Fader");
  // The fader: dragging along it moves Fader from 0 (main) to 1 (sub).
  auto* track = PanelParts::Box("Fader", back->transform(), {60, -140}, {560, 28});
  track->AddComponent<engine::Image>()->SetColor({0.3f, 0.32f, 0.42f, 1});
  auto* slider = track->AddComponent<engine::Slider>();
  auto* area = PanelParts::Rect(PanelParts::Box("FillArea", track->transform(), {0, 0}, {0, 0}));
  // Anchors at opposite corners stretch the zero-sized area over the whole track, giving the fill
  // its room.
  area->SetAnchorMin({0, 0});
  area->SetAnchorMax({1, 1});
  auto* fill = PanelParts::Box("Fill", area, {0, 0}, {0, 0});
  fill->AddComponent<engine::Image>()->SetColor({0.36f, 0.44f, 1, 1});
  slider->SetFillRect(PanelParts::Rect(fill));
  // Takes over the tester's starting Fader so that handle and picture agree from the beginning,
  // without raising a change.
  slider->SetValueWithoutNotify(tester->Fader);
  // The listener belongs to the slider, so it checks that the tester still exists before writing
  // to it.
  engine::Ptr<BackGroundTester> target(tester);
  slider->onValueChanged.AddListener([target](float value) {
    if (target) target->Fader = value;
  });
  return root;
}
