#pragma once
// Alpha, sizes, fades, dropdowns, text fields, grid layout and sprites of
// UI elements.
//
// Fades of canvas groups keep two lists of the scene objects with a fade-in
// or a fade-out pending, which fade completions read. The latest fade or
// switch of a group wins: it ends the group's fade in flight first.
#include <algorithm>
#include <cstdint>
#include <memory>
#include <ranges>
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

  // Fades the group in (on at once, alpha to 1, interactable at the end) or
  // out (not interactable at once, alpha to 0, off at the end); an absent
  // group does nothing.
  static void SwicthActiveFade(engine::CanvasGroup* group, bool isActive, float second);
  // Fades in exactly the element that is group, and fades the others out.
  template <std::ranges::input_range Groups>
  static void SwicthActiveFade(const Groups& groups, engine::CanvasGroup* group, float second) {
    for (const auto& g : groups) SwicthActiveFade(ToGroup(g), ToGroup(g) == group, second);
  }
  // Turns exactly the element that is group on and the others off, at once,
  // ending their pending fades.
  template <std::ranges::input_range Groups>
  static void SwicthActive(const Groups& groups, engine::CanvasGroup* group) {
    for (const auto& g : groups) SwicthActiveOne(ToGroup(g), ToGroup(g) == group);
  }
  // Empties both fade lists (once at start-up, after the first scene loaded).
  static void Init();

  // Scene-object ids with a fade-in / fade-out pending, one entry per fade.
  static inline std::vector<int> _inObjectList;
  static inline std::vector<int> _outObjectList;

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
  template <class G>
  static engine::CanvasGroup* ToGroup(const G& g) {
    return static_cast<engine::CanvasGroup*>(g);
  }
  static void SwicthActiveOne(engine::CanvasGroup* group, bool isActive);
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
