/*
 * Helpers for UI elements: fading groups in and out, filling dropdowns, and checking and
 * formatting numbers in input fields. The two switch functions share the lists of ids fading in
 * and out and one FadeBook, all keyed by the game object's instance id. Starting a switch first
 * supersedes an earlier fade of the same object, and each fade's completion removes its own
 * entries. The input field checks rest on the TryParse functions, and FloatText writes text that
 * TryParseFloat accepts.
 */
#include "framework/core/UIExtensions.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>

#include "engine/anim/Tweens.h"
#include "engine/core/Exceptions.h"
#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Shadow.h"
#include "framework/core/FadeBook.h"
#include "framework/core/TransformExtensions.h"

using engine::NotNull;

// Reads the colour first so that red, green and blue stay as they are.
void UIExtensions::SetAlpha(engine::Graphic* graphic, float alpha) {
  engine::Color c = NotNull(graphic)->GetColor();
  c.a = alpha;
  graphic->SetColor(c);
}

engine::Vector2 UIExtensions::GetRectSize(engine::Graphic* graphic) {
  engine::Rect r = NotNull(graphic)->rectTransform()->GetRect();
  return {r.width, r.height};
}
float UIExtensions::GetRectWidth(engine::Graphic* graphic) { return GetRectSize(graphic).x; }
float UIExtensions::GetRectHeight(engine::Graphic* graphic) { return GetRectSize(graphic).y; }

namespace {
FadeBook& Fades() {
  // Built on first use, so it does not depend on the order in which static objects are set up.
  static FadeBook book;
  return book;
}
}  // namespace

// The lists and the book are emptied together because they describe the same fades: an id left in
// _inObjectList would keep a later fade-out from deactivating its object.
void UIExtensions::Init() {
  _inObjectList.clear();
  _outObjectList.clear();
  Fades().Clear();
}

// Does nothing for a group that is gone, whereas SwicthActiveOne raises on null.
void UIExtensions::SwicthActiveFade(engine::CanvasGroup* group, bool isActive, float second) {
  if (!engine::IsAlive(group)) return;
  engine::GameObject* go = group->gameObject();
  int id = go->GetInstanceID();
  Fades().Supersede(id, _inObjectList, _outObjectList);
  // The completion runs later, when the group may have been destroyed, so it tests this handle
  // instead of using the raw pointer.
  engine::Ptr<engine::CanvasGroup> held(group);
  // Passed to both Track and Forget, so a completion names the very fade it belongs to and not
  // just the object.
  int ticket = Fades().NewTicket();
  engine::Tween tween;
  if (isActive) {
    _inObjectList.push_back(id);
    // The object is activated before the fade so that the rise in alpha is visible; input is
    // enabled only once the fade completes.
    TransformExtensions::SetActiveSelf(go, true);
    tween = engine::Tweens::Fade(group, 1, second).OnComplete([id, held, ticket] {
      FadeBook::RemoveFirst(_inObjectList, id);
      if (held) held->SetInteractable(true);
      Fades().Forget(id, ticket);
    });
  } else {
    // Input stops at the start of a fade-out, not at its end.
    group->SetInteractable(false);
    _outObjectList.push_back(id);
    tween = engine::Tweens::Fade(group, 0, second).OnComplete([id, held, ticket] {
      // The object stays active if a fade-in for the same id is listed by now.
      if (held && !FadeBook::Contains(_inObjectList, id)) TransformExtensions::SetActiveSelf(held->gameObject(), false);
      FadeBook::RemoveFirst(_outObjectList, id);
      Fades().Forget(id, ticket);
    });
  }
  Fades().Track(id, tween, isActive, ticket);
}

void UIExtensions::SwicthActiveOne(engine::CanvasGroup* group, bool isActive) {
  NotNull(group);
  engine::GameObject* go = group->gameObject();
  // Supersede stands first in the condition because it must run when hiding too; the other way
  // round, && would skip it.
  int id = go->GetInstanceID();
  // A fade cut short leaves a group that is now shown at full alpha.
  if (Fades().Supersede(id, _inObjectList, _outObjectList) && isActive) group->SetAlpha(1);
  FadeBook::RemoveFirst(_inObjectList, id);
  FadeBook::RemoveFirst(_outObjectList, id);
  TransformExtensions::SetActiveSelf(go, isActive);
}

void UIExtensions::SetOutlineEnabled(engine::CanvasGroup* group, bool isEnable) {
  // Outline effects are shadow effects too.
  for (engine::Shadow* s : NotNull(group)->gameObject()->GetComponentsInChildren<engine::Shadow>()) s->SetEnabled(isEnable);
}

void UIExtensions::SetChildDropdownSize(engine::Behaviour* obj, float height) {
  for (engine::Dropdown* d : NotNull(obj)->gameObject()->GetComponentsInChildren<engine::Dropdown>()) {
    engine::RectTransform* t = d->templateRect.Get();
    // A dropdown without a template is passed over; the others keep their width.
    if (!t) continue;
    t->SetSizeDelta({t->SizeDelta().x, height});
  }
}

void UIExtensions::MakeOptions(engine::Dropdown* dropdown, const std::vector<std::string>& names, int min, int count) {
  NotNull(dropdown);
  int n = static_cast<int>(names.size());
  // -1 means all names from min on: with 5 names and min 2, count becomes 3 and positions 2, 3 and
  // 4 are used.
  if (count == -1) count = n - min;
  std::vector<engine::Dropdown::OptionData> options;
  for (int i = min; i < min + count; ++i) {
    // Checked while the new list is still being built, so a bad range throws before the dropdown's
    // present options are cleared.
    if (i < 0 || i >= n) throw std::out_of_range("MakeEnumOptions: position out of the enumeration's values");
    options.emplace_back(names[static_cast<size_t>(i)]);
  }
  dropdown->ClearOptions();
  dropdown->AddOptions(options);
}

namespace {
// Blanks inside the text stay; a text of blanks only becomes empty. The casts matter because
// isspace is undefined for negative char values.
std::string Trim(const std::string& s) {
  size_t a = 0, b = s.size();
  while (a < b && std::isspace(static_cast<unsigned char>(s[a]))) ++a;
  while (b > a && std::isspace(static_cast<unsigned char>(s[b - 1]))) --b;
  return s.substr(a, b - a);
}
bool EqualsNoCase(const std::string& a, const char* b) {
  size_t n = std::char_traits<char>::length(b);
  if (a.size() != n) return false;
  for (size_t i = 0; i < n; ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
  return true;
}
}  // namespace

// Accepts blanks around and one sign. out is meaningful only when the result is true: "12abc"
// fails but may already have stored 12.
bool UIExtensions::TryParseInt(const std::string& text, std::int32_t& out) {
  std::string s = Trim(text);
  if (s.empty()) return false;
  size_t start = s[0] == '+' ? 1 : 0;
  // from_chars takes a minus but no plus, so the plus is skipped by hand; without this test "+-5"
  // would then read as -5.
  if (start == 1 && (s.size() == 1 || s[1] == '-')) return false;
  auto r = std::from_chars(s.data() + start, s.data() + s.size(), out);
  return r.ec == std::errc() && r.ptr == s.data() + s.size();
}

// Writes out only on success. The sign is taken off first and applied at the end, so the named
// values and the digits share one path for it.
bool UIExtensions::TryParseFloat(const std::string& text, float& out) {
  std::string s = Trim(text);
  if (s.empty()) return false;
  bool negative = false;
  std::string body = s;
  if (body[0] == '+' || body[0] == '-') {
    negative = body[0] == '-';
    body = body.substr(1);
  }
  if (EqualsNoCase(body, "infinity") || body == "\xE2\x88\x9E") {
    out = negative ? -std::numeric_limits<float>::infinity() : std::numeric_limits<float>::infinity();
    return true;
  }
  if (EqualsNoCase(body, "nan")) {
    out = std::numeric_limits<float>::quiet_NaN();
    return true;
  }
  // A second sign is refused here, since from_chars would accept the minus left over from "--1".
  if (body.empty() || body[0] == '+' || body[0] == '-') return false;
  float v = 0;
  // The whole text must be used up: "1.5x" stops at the x and fails.
  auto r = std::from_chars(body.data(), body.data() + body.size(), v, std::chars_format::general);
  if (r.ec == std::errc::result_out_of_range) {
    // Too large reads as infinity, too small as zero.
    double d = std::strtod(body.c_str(), nullptr);
    v = static_cast<float>(d);
  } else if (r.ec != std::errc() || r.ptr != body.data() + body.size()) {
    return false;
  }
  out = negative ? -v : v;
  return true;
}

std::string UIExtensions::FloatText(float value) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
  char buf[64];
  // Gives the shortest digits that read back as the same float, so 0.1f becomes "0.1" and 1e20f
  // becomes "1E+20" after the loop below. The buffer is ample for that form.
  auto r = std::to_chars(buf, buf + sizeof buf, value);
  std::string s(buf, r.ptr);
  for (char& c : s)
    if (c == 'e') c = 'E';
  return s;
}

bool UIExtensions::IsVaildInt(engine::InputField* field) {
  std::int32_t v;
  return TryParseInt(NotNull(field)->GetText(), v);
}

bool UIExtensions::IsVaildFloat(engine::InputField* field) {
  float v;
  return TryParseFloat(NotNull(field)->GetText(), v);
}

// An empty field is not a valid number either, so it receives the default as well. Valid text
// stays exactly as typed, blanks included.
void UIExtensions::CheckValidInt(engine::InputField* field, int defaultValue) {
  if (!IsVaildInt(field)) field->SetText(std::to_string(defaultValue));
}

void UIExtensions::CheckValidFloat(engine::InputField* field, float defaultValue) {
  if (!IsVaildFloat(field)) field->SetText(FloatText(defaultValue));
}

void UIExtensions::SetDefaultText(engine::InputField* obj, const std::string& text) {
  // Only a truly empty text is replaced; a single blank counts as content.
  if (NotNull(obj)->GetText().empty()) obj->SetText(text);
}

void UIExtensions::UpdateLayout(engine::GridLayoutGroup* gridLayout) {
  NotNull(gridLayout);
  // Runs the layout at once instead of waiting for the next pass. The inputs come first because
  // the two set calls place children from them.
  gridLayout->CalculateLayoutInputHorizontal();
  gridLayout->CalculateLayoutInputVertical();
  gridLayout->SetLayoutVertical();
  gridLayout->SetLayoutHorizontal();
}

void UIExtensions::SetSprite(engine::Image* image, std::shared_ptr<engine::Sprite> sprite) {
  // A missing image is ignored here, not raised as in most of these helpers.
  if (!image) return;
  image->SetSprite(std::move(sprite));
}
