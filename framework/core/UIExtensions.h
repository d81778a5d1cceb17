#pragma once
// Alpha, sizes, dropdowns, text fields, grid layout and sprites of UI
// elements. (The fades of canvas groups join this class with the tweens.)
#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Enum.h"
#include "engine/core/Math.h"
#include "engine/ui/Dropdown.h"

namespace engine {
class Behaviour;
class CanvasGroup;
class Graphic;
class GridLayoutGroup;
class Image;
class InputField;
class Sprite;
}  // namespace engine

class UIExtensions {
 public:
  static void SetAlpha(engine::Graphic* graphic, float alpha);
  static engine::Vector2 GetRectSize(engine::Graphic* graphic);
  static float GetRectWidth(engine::Graphic* graphic);
  static float GetRectHeight(engine::Graphic* graphic);

  static void SetOutlineEnabled(engine::CanvasGroup* group, bool isEnable);
  static void SetChildDropdownSize(engine::Behaviour* obj, float height);
  // Options for the values of E at positions min .. min + count - 1 in
  // ascending unsigned order (so negative values come last); count -1 takes
  // the rest.
  template <engine::NamedEnum E>
  static void MakeEnumOptions(engine::Dropdown* dropdown, int min, int count = -1) {
    std::vector<std::string> names;
    for (E v : SortedValues<E>()) names.push_back(engine::EnumName(v));
    MakeOptions(dropdown, names, min, count);
  }

  static bool IsVaildInt(engine::InputField* field);
  static bool IsVaildFloat(engine::InputField* field);
  static void CheckValidInt(engine::InputField* field, int defaultValue);
  static void CheckValidFloat(engine::InputField* field, float defaultValue);
  static void SetDefaultText(engine::InputField* obj, const std::string& text);

  static void UpdateLayout(engine::GridLayoutGroup* gridLayout);
  static void SetSprite(engine::Image* image, std::shared_ptr<engine::Sprite> sprite);

  // The parsers the validity checks use: a 32-bit integer and a
  // single-precision number as the platform reads them (surrounding blanks
  // and a sign allowed).
  static bool TryParseInt(const std::string& text, std::int32_t& out);
  static bool TryParseFloat(const std::string& text, float& out);
  // The platform's default text of a float (shortest round trip, "1E-05").
  static std::string FloatText(float value);

 private:
  template <engine::NamedEnum E>
  static std::vector<E> SortedValues() {
    std::vector<E> v = engine::EnumValues<E>();
    std::stable_sort(v.begin(), v.end(), [](E a, E b) {
      return static_cast<std::uint32_t>(static_cast<std::int32_t>(a)) <
             static_cast<std::uint32_t>(static_cast<std::int32_t>(b));
    });
    return v;
  }
  static void MakeOptions(engine::Dropdown* dropdown, const std::vector<std::string>& names, int min, int count);
};
