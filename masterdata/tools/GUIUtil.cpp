/*
 * Draws the tools' labels, checkboxes, tooltips, sliders and number fields through ImGui. An edit
 * lands in the caller's variable, or in IntSlider's result, and raises the GUI's changed flag
 * through MarkChanged. GUIChanged reads that flag, so it belongs after the widgets it watches in
 * the same pass. IntSlider ends in IntField, whose text goes through ReadTypedNumber. FoldOut and
 * Indent are forwarded to GUILayoutUtil, which sends its IntField here.
 */
#include "masterdata/tools/GUIUtil.h"

#include <imgui.h>
#include <imgui_stdlib.h>

#include <cctype>
#include <charconv>
#include <cmath>
#include <exception>

#include "engine/debugui/DebugUI.h"
#include "engine/render/Texture.h"
#include "masterdata/tools/GUILayoutUtil.h"

namespace Rekkon {

bool detail::Drawing() { return engine::DebugUI::IsDrawing(); }

void detail::MarkChanged() {
  if (engine::DebugUI* gui = engine::DebugUI::Find()) gui->SetChanged(true);
}

using detail::Drawing;
using detail::MarkChanged;

namespace {

// Undoes a GUI state change on the way out, also when act throws.
struct Restore {
  // A plain function pointer, so the undo step has to be a lambda without captures.
  void (*undo)();
  ~Restore() { undo(); }
};

// Padding counts on both sides: content of 100 x 20 with the default padding of 4 and 2 gives 108
// x 24.
ImVec2 BoxSize(ImVec2 content, const GUIStyle& style) {
  return ImVec2(content.x + 2 * style.padding.x, content.y + 2 * style.padding.y);
}

// The box's top-left corner for a bottom corner at (x + 4, y).
ImVec2 BoxOrigin(float x, float y, ImVec2 size, bool isReverseX) {
  // For x = 200 and a width of 108 the left edge is 204, or 96 when reversed. y is the bottom
  // edge, hence the subtracted height.
  return ImVec2(isReverseX ? x + 4 - size.x : x + 4, y - size.y);
}

void DrawBox(ImDrawList* draw, ImVec2 min, ImVec2 size) {
  // The fill comes before the border, which would otherwise be partly covered.
  ImVec2 max(min.x + size.x, min.y + size.y);
  draw->AddRectFilled(min, max, ImGui::GetColorU32(ImGuiCol_PopupBg));
  draw->AddRect(min, max, ImGui::GetColorU32(ImGuiCol_Border));
}

}  // namespace

void GUIUtil::GUIChanged(const std::function<void()>& act, bool isReset) { GUIChanged(true, act, isReset); }

void GUIUtil::GUIChanged(bool additionalCondition, const std::function<void()>& act, bool isReset) {
  engine::DebugUI* gui = engine::DebugUI::Find();
  if (!gui || !gui->Changed() || !additionalCondition) return;
  if (act) act();
  // Overwrites the flag after act, so with isReset a change made inside act is cleared too. The
  // early return above leaves the flag untouched.
  gui->SetChanged(!isReset);
}

void GUIUtil::EnableField(bool isEnable, const std::function<void()>& act) {
  // act still runs without a frame, but no ImGui state is pushed around it.
  if (!Drawing()) {
    if (act) act();
    return;
  }
  ImGui::BeginDisabled(!isEnable);
  Restore restore{[] { ImGui::EndDisabled(); }};
  if (act) act();
}

void GUIUtil::SelectableGrayoutField(const std::function<void()>& act) {
  if (!Drawing()) {
    if (act) act();
    return;
  }
  ImGui::PushStyleColor(ImGuiCol_Text,
                        ImVec4(GrayoutTextColor.r, GrayoutTextColor.g, GrayoutTextColor.b, GrayoutTextColor.a));
  Restore restore{[] { ImGui::PopStyleColor(); }};
  if (act) act();
}

void GUIUtil::SelectableGrayoutField(bool isDisable, const std::function<void()>& act) {
  if (isDisable) SelectableGrayoutField(act);
  else if (act) act();
}

float GUIUtil::GetWidth(const GUIStyle& style, std::span<const std::string> objects) {
  float sum = 0;
  // Each text brings its own padding, so two texts count it four times.
  for (const std::string& text : objects) sum += GetWidth(style, text);
  return sum;
}

float GUIUtil::GetWidth(const GUIStyle& style, std::string_view text) {
  if (!Drawing()) return 0;
  ImVec2 size = ImGui::CalcTextSize(text.data(), text.data() + text.size());
  // Only the text is scaled: 50 pixels at scale 2 with padding 4 give 108.
  return size.x * style.fontScale + 2 * style.padding.x;
}

void GUIUtil::Tooltip(float x, float y, std::string_view text, const GUIStyle& style, bool isReverseX) {
  if (!Drawing()) return;
  const float fontSize = ImGui::GetFontSize() * style.fontScale;
  ImVec2 textSize = ImGui::CalcTextSize(text.data(), text.data() + text.size());
  // CalcTextSize measures at the current font size, so its result is scaled to match the fontSize
  // passed to AddText.
  ImVec2 size = BoxSize(ImVec2(textSize.x * style.fontScale, textSize.y * style.fontScale), style);
  ImVec2 min = BoxOrigin(x, y, size, isReverseX);
  // The foreground list draws over the windows and doesn't move the layout cursor.
  ImDrawList* draw = ImGui::GetForegroundDrawList();
  DrawBox(draw, min, size);
  draw->AddText(ImGui::GetFont(), fontSize, ImVec2(min.x + style.padding.x, min.y + style.padding.y),
                ImGui::GetColorU32(ImGuiCol_Text), text.data(), text.data() + text.size());
}

void GUIUtil::Tooltip(float x, float y, const engine::Texture& texture, const GUIStyle& style) {
  if (!Drawing()) return;
  ImVec2 picture(static_cast<float>(texture.Width()), static_cast<float>(texture.Height()));
  ImVec2 size = BoxSize(picture, style);
  ImVec2 min = BoxOrigin(x, y, size, false);
  ImDrawList* draw = ImGui::GetForegroundDrawList();
  DrawBox(draw, min, size);
  ImVec2 at(min.x + style.padding.x, min.y + style.padding.y);
  // The texture's address itself is the image id kept in the draw list, so the texture must
  // outlive this frame's rendering.
  draw->AddImage(const_cast<engine::Texture*>(&texture), at, ImVec2(at.x + picture.x, at.y + picture.y));
}

void GUIUtil::Toggle(bool& isOn, std::string_view label, float width) { Toggle(isOn, label, false, width); }

void GUIUtil::Toggle(bool& isOn, std::string_view label, bool isReverse, float width) {
  if (!Drawing()) return;
  // A label 60 pixels wide gives 60 + 8 of padding + 20 = 88.
  if (width == 0) width = GetWidth(GUIStyle{}, label) + 20;
  bool shown = isReverse ? !isOn : isOn;
  ImGui::BeginGroup();
  std::string id(label);
  if (ImGui::Checkbox(id.c_str(), &shown)) {
    // Reversed, a true isOn shows an empty box, and ticking it stores false.
    isOn = isReverse ? !shown : shown;
    MarkChanged();
  }
  float drawn = ImGui::GetItemRectSize().x;
  // Width is a minimum: a narrower checkbox is padded with an empty item, a wider one is not cut.
  if (drawn < width) {
    ImGui::SameLine(0, 0);
    ImGui::Dummy(ImVec2(width - drawn, 0));
  }
  ImGui::EndGroup();
}

void GUIUtil::FoldOut(bool& isOpen, std::string_view label, const std::function<void()>& act,
                      const std::function<void()>& labelAct) {
  GUILayoutUtil::FoldOut(isOpen, label, act, labelAct);
}

void GUIUtil::Indent(const std::function<void()>& act) { GUILayoutUtil::Indent(16, act); }

void GUIUtil::Labels(float labelWidth, float bodyWidth, std::span<const std::string> texts) {
  if (!Drawing()) return;
  const float start = ImGui::GetCursorPosX();
  for (std::size_t i = 0; i < texts.size(); i += 2) {
    // Positions are absolute, so a long text can't push later pairs along. With widths 80 and 120,
    // the second pair starts at start + 200 and its value at start + 280.
    const float pair = start + static_cast<float>(i / 2) * (labelWidth + bodyWidth);
    if (i > 0) ImGui::SameLine(pair);
    ImGui::TextUnformatted(texts[i].c_str());
    ImGui::SameLine(pair + labelWidth);
    // With an odd number of texts the last name gets an empty value.
    std::string body = ": " + (i + 1 < texts.size() ? texts[i + 1] : std::string());
    ImGui::TextUnformatted(body.c_str());
  }
}

void GUIUtil::IntField(int& value, std::string_view label, float width, bool isUseFlexibleSpace) {
  if (!Drawing()) return;
  ImGui::PushID(&value);
  if (!label.empty()) {
    std::string text(label);
    ImGui::TextUnformatted(text.c_str());
    ImGui::SameLine();
  }
  if (width != 0) ImGui::SetNextItemWidth(width);
  std::string typed = std::to_string(value);
  // Text that holds no number, such as an emptied field, leaves value as it was.
  if (ImGui::InputText("##value", &typed))
    if (std::optional<int> number = ReadTypedNumber(typed); number && *number != value) {
      value = *number;
      MarkChanged();
    }
  // The rows of this layer fill their line by themselves: the flexible
  // space after the field needs nothing drawn.
  (void)isUseFlexibleSpace;
  ImGui::PopID();
}

int GUIUtil::IntSlider(int param, int leftValue, int rightValue, std::string_view label, float labelWidth,
                       float sliderWidth) {
  if (!Drawing()) return param;
  std::string id(label);
  ImGui::PushID(id.c_str());
  const float start = ImGui::GetCursorPosX();
  if (!label.empty()) {
    ImGui::TextUnformatted(id.c_str());
    ImGui::SameLine(start + labelWidth);
  }
  ImGui::SetNextItemWidth(sliderWidth);
  float position = static_cast<float>(param);
  // The empty format hides the slider's own number, which the field beside it shows.
  if (ImGui::SliderFloat("##slider", &position, static_cast<float>(leftValue), static_cast<float>(rightValue), "")) {
    // To the nearest int, a half to the even one.
    int moved = static_cast<int>(std::nearbyint(position));
    // Dragging from 4 to 4.3 rounds back to 4 and doesn't count as a change.
    if (moved != param) {
      param = moved;
      MarkChanged();
    }
  }
  ImGui::SameLine();
  // A typed number is not held to leftValue and rightValue, so the result can lie outside them.
  IntField(param, "", 50, true);
  ImGui::PopID();
  return param;
}

std::optional<int> GUIUtil::ReadTypedNumber(std::string_view text) {
  // The sign is noted first because the filter below drops every "-".
  bool negative = text.find('-') != std::string_view::npos;
  std::string kept;
  // Letters are kept so that "12a" is refused further down instead of being read as 12.
  for (char c : text)
    if (std::isalnum(static_cast<unsigned char>(c)) || c == ' ') kept += c;
  // Blanks around the number are allowed, as a decimal reader allows them.
  std::size_t first = kept.find_first_not_of(' '), last = kept.find_last_not_of(' ');
  if (first == std::string::npos) return std::nullopt;
  std::string_view digits(kept.data() + first, last - first + 1);
  long long n = 0;
  auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), n);
  // The whole rest must be digits: "1 2" stops at the blank and gives none.
  if (ec != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
  if (negative) n = -n;
  // The wider type lets "-2147483648" through: its digits exceed an int until negated.
  // "2147483648" is refused.
  if (n < INT32_MIN || n > INT32_MAX) return std::nullopt;
  return static_cast<int>(n);
}

}  // namespace Rekkon
