#pragma once
// Checks the menu-scene tests share: that a captured frame shows a picture
// (not one flat colour), and the texts a scene's canvas shows.
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/Texture.h"
#include "engine/ui/Text.h"

namespace tw::test {

// Distinct colours on a coarse grid of the frame.
inline std::size_t DistinctColours(const engine::Texture& frame) {
  std::set<unsigned> colours;
  for (int y = 0; y < frame.Height(); y += 16)
    for (int x = 0; x < frame.Width(); x += 16) {
      engine::Color32 c = frame.GetPixel(x, y);
      colours.insert(unsigned(c.r) << 16 | unsigned(c.g) << 8 | c.b);
    }
  return colours.size();
}

// The texts of the active labels under root.
inline std::vector<std::string> ShownTexts(const engine::GameObject* root) {
  std::vector<std::string> texts;
  for (const engine::Text* text : root->GetComponentsInChildren<engine::Text>(false))
    if (text->Enabled() && !text->GetText().empty()) texts.push_back(text->GetText());
  return texts;
}

}  // namespace tw::test
