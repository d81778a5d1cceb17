/*
 * Draws a movable, scalable window in the debug GUI and turns mouse input into moves, scaling,
 * minimising and closing. The position is the top-left corner in screen pixels with y up, while
 * ImGui counts y down, so values are flipped between the two. Each LateUpdate lays out the
 * children and then calls Draw, which submits the ImGui window, records where its controls lie and
 * passes the hover state to HandlePointer. A press only stores a drag mode in pending_; it takes
 * effect in param_.DrugMode once the pointer has really been dragged.
 */
#include "debug/window/WindowBase.h"

#include <imgui.h>

#include <algorithm>

#include "debug/window/WindowExtension.h"
#include "engine/core/GameObject.h"
#include "engine/debugui/DebugUI.h"
#include "engine/input/Input.h"
#include "engine/render/RenderSystem.h"

namespace Window {
namespace {

ImVec4 ToIm(engine::Color c) { return ImVec4(c.r, c.g, c.b, c.a); }
ImU32 ToU32(engine::Color c) { return ImGui::GetColorU32(ToIm(c)); }

engine::Vector2 ScreenSize() {
  auto& render = engine::RenderSystem::Get();
  return {static_cast<float>(render.ScreenWidth()), static_cast<float>(render.ScreenHeight())};
}

// A GUI point (y down) as a screen point (y up).
engine::Vector2 ToScreen(ImVec2 p) { return {p.x, ScreenSize().y - p.y}; }
engine::Vector2 Centre(ImVec2 min, ImVec2 max) { return ToScreen(ImVec2((min.x + max.x) / 2, (min.y + max.y) / 2)); }
engine::Vector2 Centre(const WindowEdge::Button& b) { return ToScreen(ImVec2(b.Hot().x, b.Hot().y)); }

}  // namespace

float WindowBase::ChildHeight() const {
  float height = 0;
  for (const WindowElementBase* child : param_.ChildList)
    if (child) height += child->Height();
  return height;
}

std::string WindowBase::RestoreName() const { return gameObject() ? gameObject()->Name() : std::string(); }

// OnRestore runs before the minimised flag and position are used, so values it changes take effect
// here. SetMinimaize then brings the children's active flags in line with the flag.
void WindowBase::Start() {
  engine::DebugUI::Get();  // the GUI is made on first use
  restore_ = AutoRestoration();
  OnRestore();
  param_.DrugMode = DrugModeID::None;
  edge_.SetColors(param_.Colors.Bound, param_.Colors.Corner);
  SetMinimaize(param_.IsMinimaize);
  // A move by zero changes nothing but still clamps the starting position to the screen.
  Move({0, 0});
  Layout();
}

void WindowBase::OnRestore() {
  restore_.Add(&param_, "IsMinimaize", "");
  restore_.Add(this, "position", "");
  restore_.Add(this, "localScale", "");
}

// A CloseAction replaces the destruction entirely, so whoever sets one decides what becomes of the
// object.
void WindowBase::OnClose() {
  if (CloseAction) CloseAction();
  else engine::Object::Destroy(gameObject());
}

void WindowBase::OnEnable() {
  if (OnEnableCallback) OnEnableCallback();
}
void WindowBase::OnDisable() {
  if (OnDisableCallback) OnDisableCallback();
}
void WindowBase::OnDestroy() {
  if (OnDestroyCallback) OnDestroyCallback();
}

void WindowBase::SetWindowMode(WindowModeID mode) { param_.WindowMode = mode; }

// Expanding sets every child active, including one that was switched off separately before.
void WindowBase::SetMinimaize(bool isMinimaize) {
  param_.IsMinimaize = isMinimaize;
  for (WindowElementBase* child : param_.ChildList)
    if (child) child->active = !isMinimaize;
}

void WindowBase::Move(engine::Vector2 delta) {
  engine::Vector2 screen = ScreenSize();
  float height = param_.IsMinimaize ? kHeaderHeight : Height();
  // Upper bounds win, so a window larger than the screen keeps its top-left on it.
  position.x = std::min(std::max(position.x + delta.x, 0.0f), screen.x - Width() * scale.x);
  // As y is the top edge, its lower bound is the window's height: 200 units at scale 1 on a
  // 1080-pixel screen allow 200 to 1080. While minimised only the header has to fit.
  position.y = std::min(std::max(position.y + delta.y, height * scale.y), screen.y);
}

// Each factor comes to scale + delta / size. With scale 1, a size of 400 by 200 and a drag of 40
// right and 40 down (delta.y -40), x gives 1.1 and y 1.2. The position is untouched, so the
// top-left corner stays in place.
void WindowBase::Scaling(engine::Vector2 delta) {
  engine::Vector2 size = Size();
  float x = scale.x * (scale.x * size.x + delta.x) / (scale.x * size.x);
  float y = scale.y * (scale.y * size.y - delta.y) / (scale.y * size.y);  // dragging down grows
  x = std::clamp(x, 0.25f, 4.0f);
  y = std::clamp(y, 0.25f, 4.0f);
  // One factor serves both axes and the larger wins, so shrinking needs a drag inwards on both
  // axes: 0.9 and 1 give 1.
  scale.x = scale.y = std::max(x, y);
}

void WindowBase::SetColorPreset(const WindowParam::ColorSet& colors) {
  param_.Colors = colors;
  edge_.SetColors(colors.Bound, colors.Corner);
}

// Tests against the rectangle kept by the last Draw, in GUI coordinates. The right and bottom
// edges are exclusive, so a minimised window, whose rectangle has no height, never overlaps the
// mouse.
bool WindowBase::IsMouseOverlap() const {
  if (!backgroundDrawn_ || !IsActiveAndEnabled()) return false;
  engine::Vector3 mouse = engine::Input::MousePosition();
  engine::Vector2 p{mouse.x, ScreenSize().y - mouse.y};
  return p.x >= backgroundMin_.x && p.x < backgroundMax_.x && p.y >= backgroundMin_.y && p.y < backgroundMax_.y;
}

// The corner is worked out from the lower-right handle; the other centres are those the last Draw
// stored.
engine::Vector2 WindowBase::ControlCentre(Control control) const {
  if (control == Control::Corner) return HandleCentre(WindowEdge::CornerEdgeID::RightDown);
  return controls_[static_cast<int>(control)];
}

engine::Vector2 WindowBase::HandleCentre(WindowEdge::BoundEdgeID id) const {
  return backgroundDrawn_ ? Centre(edge_.Bound(id)) : engine::Vector2{0, 0};
}

engine::Vector2 WindowBase::HandleCentre(WindowEdge::CornerEdgeID id) const {
  return backgroundDrawn_ ? Centre(edge_.Corner(id)) : engine::Vector2{0, 0};
}

void WindowBase::Layout() { WindowExtension::AllignmentVertical(param_.ChildList, kHeaderHeight + ChildHeightMargin()); }

void WindowBase::LateUpdate() {
  // Comes before Draw, which places each child by the localY set here.
  Layout();
  if (IsDrawn() && engine::DebugUI::IsDrawing()) Draw();
}

void WindowBase::Draw() {
  engine::Vector2 screen = ScreenSize();
  const float s = scale.x;
  const float height = param_.IsMinimaize ? kHeaderHeight : Height();
  // Position and size are forced every frame because this class owns them; the flags below switch
  // off ImGui's own moving, resizing and saving.
  ImGui::SetNextWindowPos(ImVec2(position.x, screen.y - position.y), ImGuiCond_Always);
  ImGui::SetNextWindowSize(ImVec2(Width() * s, height * scale.y), ImGuiCond_Always);
  ImGuiWindowFlags flags = ImGuiWindowFlags_NoTitleBar | ImGuiWindowFlags_NoResize | ImGuiWindowFlags_NoMove |
                           ImGuiWindowFlags_NoCollapse | ImGuiWindowFlags_NoScrollbar |
                           ImGuiWindowFlags_NoScrollWithMouse | ImGuiWindowFlags_NoSavedSettings;
  engine::Color back = param_.Colors.BackGround;
  // Only the fill turns transparent; the border, header and handles are still drawn.
  if (param_.WindowMode == WindowModeID::NoBack) back.a = 0;
  ImGui::PushStyleColor(ImGuiCol_WindowBg, ToIm(back));
  ImGui::PushStyleColor(ImGuiCol_Border, ToIm(param_.Colors.Bound));
  ImGui::PushStyleColor(ImGuiCol_Text, ImVec4(0.08f, 0.08f, 0.12f, 1));
  ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, ImVec2(0, 0));
  ImGui::PushStyleVar(ImGuiStyleVar_WindowBorderSize, 2.0f);
  ImGui::PushStyleVar(ImGuiStyleVar_WindowRounding, 0.0f);
  // The instance ID keeps two windows with the same label from merging into one ImGui window; text
  // after ## is not displayed.
  std::string title = label + "##window" + std::to_string(GetInstanceID());
  ImGui::Begin(title.c_str(), nullptr, flags);
  ImGui::SetWindowFontScale(s);
  ImDrawList* draw = ImGui::GetWindowDrawList();
  ImVec2 origin = ImGui::GetWindowPos();
  // The button side is the header less 4 units above and below: a header 40 high at scale 1 would
  // give 32.
  const float w = Width() * s, header = kHeaderHeight * scale.y, button = header - 8 * s;

  // Header: the bar toggles minimised; two buttons at its right end.
  draw->AddRectFilled(origin, ImVec2(origin.x + w, origin.y + header), ToU32(param_.Colors.Bound));
  ImGui::SetCursorScreenPos(origin);
  // The bar stops short of the two buttons so that it does not take their clicks. The minimum of 1
  // keeps a very narrow window from passing a width that is zero or negative.
  ImGui::InvisibleButton("##header", ImVec2(std::max(1.0f, w - 2 * (button + 4 * s) - 4 * s), header));
  bool headerHovered = ImGui::IsItemHovered();
  bool headerClicked = ImGui::IsItemClicked(ImGuiMouseButton_Left);
  (void)headerClicked;
  // True on the frame the mouse is released over the bar. Whether that was a click or the end of a
  // drag is decided after HandlePointer.
  bool headerReleased = ImGui::IsItemDeactivated() && headerHovered;
  controls_[static_cast<int>(Control::Header)] = Centre(ImGui::GetItemRectMin(), ImGui::GetItemRectMax());
  draw->AddText(ImVec2(origin.x + 8 * s, origin.y + (header - ImGui::GetFontSize()) / 2), IM_COL32(255, 255, 255, 255),
                label.c_str());
  ImGui::SetCursorScreenPos(ImVec2(origin.x + w - 2 * (button + 4 * s), origin.y + 4 * s));
  bool modePressed = ImGui::Button("o##mode", ImVec2(button, button));
  controls_[static_cast<int>(Control::WindowMode)] = Centre(ImGui::GetItemRectMin(), ImGui::GetItemRectMax());
  ImGui::SameLine(0, 4 * s);
  bool closePressed = ImGui::Button("x##close", ImVec2(button, button));
  controls_[static_cast<int>(Control::Close)] = Centre(ImGui::GetItemRectMin(), ImGui::GetItemRectMax());

  // The header's own buttons keep the bound strips under them.
  const bool headerButtonHovered = ImGui::IsAnyItemHovered() && !headerHovered;
  bool itemHovered = false;
  if (!param_.IsMinimaize) {
    draw->AddLine(ImVec2(origin.x, origin.y + header), ImVec2(origin.x + w, origin.y + header),
                  ToU32(param_.Colors.Corner), 2 * s);
    for (WindowElementBase* child : param_.ChildList) {
      if (!child || !child->active) continue;
      // localY runs negative downwards from the window's top: -50 at scale 2 puts the child 100
      // pixels below it.
      ImGui::SetCursorScreenPos(ImVec2(origin.x + 8 * s, origin.y - child->localY * scale.y));
      // The child's address scopes its ImGui IDs, so two children may use the same control label.
      ImGui::PushID(child);
      child->Draw(s);
      ImGui::PopID();
      itemHovered = itemHovered || ImGui::IsAnyItemHovered();
    }
    DrawContent(s);
    itemHovered = itemHovered || (ImGui::IsAnyItemHovered() && !headerHovered);
  }
  // The handles frame the window, or its header alone while minimised.
  const ImVec2 bottomRight(origin.x + w, origin.y + height * scale.y);
  // Placed after the content, so the handles are painted over whatever was added to this draw list
  // before.
  edge_.Place({origin.x, origin.y}, {bottomRight.x, bottomRight.y}, 4 * s, 16 * s);
  for (const WindowEdge::Button& b : edge_.BoundEdgeButtons)
    draw->AddRectFilled(ImVec2(b.min.x, b.min.y), ImVec2(b.max.x, b.max.y), ToU32(b.color));
  for (const WindowEdge::Button& b : edge_.CornerEdgeButtons) {
    // The two arms: along the top or bottom, and along the left or right side.
    const float y0 = b.corner.y == b.min.y ? b.min.y : b.max.y - b.band;
    // An arm lies against the side its corner is on. For a handle from x 100 to 116 with a band of
    // 4, a left corner gives x0 = 100 and a right one 112.
    const float x0 = b.corner.x == b.min.x ? b.min.x : b.max.x - b.band;
    draw->AddRectFilled(ImVec2(b.min.x, y0), ImVec2(b.max.x, y0 + b.band), ToU32(b.color));
    draw->AddRectFilled(ImVec2(x0, b.min.y), ImVec2(x0 + b.band, b.max.y), ToU32(b.color));
  }
  const ImVec2 mouse = ImGui::GetIO().MousePos;
  // The handles lie round the header's buttons; over them the buttons win.
  const bool onWindow = ImGui::IsWindowHovered(ImGuiHoveredFlags_AllowWhenBlockedByActiveItem);
  const bool cornerHovered = onWindow && !headerButtonHovered && edge_.CornerAt({mouse.x, mouse.y}).has_value();
  const bool boundHovered = onWindow && !headerButtonHovered && edge_.BoundAt({mouse.x, mouse.y}).has_value();
  // The background: the whole window, of height 0 while minimised.
  backgroundMin_ = {origin.x, origin.y};
  backgroundMax_ = {bottomRight.x, param_.IsMinimaize ? origin.y : bottomRight.y};
  backgroundDrawn_ = true;
  controls_[static_cast<int>(Control::Body)] =
      Centre(ImVec2(origin.x, origin.y + header), ImVec2(origin.x + w, origin.y + height * scale.y));

  // The edge strips are passed as header, so dragging one moves the window; only the corners scale
  // it.
  HandlePointer(cornerHovered, headerHovered || boundHovered, itemHovered);
  // Must follow HandlePointer, which sets dragged_. That flag survives the release and is cleared
  // by the next press on the window, so letting go after a drag does not toggle.
  if (headerReleased && !dragged_) SetMinimaize(!param_.IsMinimaize);
  if (modePressed)
    SetWindowMode(param_.WindowMode == WindowModeID::Opacity ? WindowModeID::NoBack : WindowModeID::Opacity);
  ImGui::End();
  // The counts must match the three style variables and three colours pushed before Begin, or the
  // styles would leak into later windows.
  ImGui::PopStyleVar(3);
  ImGui::PopStyleColor(3);
  if (closePressed) OnClose();
}

void WindowBase::HandlePointer(bool cornerHovered, bool headerHovered, bool itemHovered) {
  ImGuiIO& io = ImGui::GetIO();
  // A pressed item becomes ImGui's active item, and without this flag the window would then no
  // longer count as hovered, losing presses on the header bar.
  bool hovered = ImGui::IsWindowHovered(ImGuiHoveredFlags_AllowWhenBlockedByActiveItem);
  // Only a press that starts on this window sets pressed_. The later drag steps test that flag
  // instead of the hover, so a fast pointer may leave the window without dropping it.
  if (hovered && ImGui::IsMouseClicked(ImGuiMouseButton_Left)) {
    pressed_ = true;
    dragged_ = false;
    // A drag from a control of its own (a slider, a button) leaves the window alone.
    pending_ = cornerHovered ? DrugModeID::Scaling
                             : ((headerHovered || !itemHovered) ? DrugModeID::Move : DrugModeID::None);
    // A double click on the background resets the scale.
    if (ImGui::IsMouseDoubleClicked(ImGuiMouseButton_Left) && !itemHovered && !headerHovered && !cornerHovered)
      scale = {1, 1};
  }
  // ImGui reports a drag only past its own distance threshold, so a slightly shaky click on the
  // header still toggles it.
  if (pressed_ && ImGui::IsMouseDragging(ImGuiMouseButton_Left)) {
    engine::Vector2 delta{io.MouseDelta.x, -io.MouseDelta.y};
    if (param_.DrugMode == DrugModeID::None && pending_ != DrugModeID::None && !dragged_) {
      // The drag begins past the threshold: its first step covers the way from the press.
      ImVec2 from = io.MouseClickedPos[ImGuiMouseButton_Left];
      // Without this the distance covered before the threshold would be lost and the window would
      // trail the pointer. Later steps use the per-frame delta.
      delta = {io.MousePos.x - from.x, -(io.MousePos.y - from.y)};
      param_.DrugMode = pending_;
      dragged_ = true;
      ImGui::SetWindowFocus();
    }
    if (param_.DrugMode == DrugModeID::Move) Move(delta);
    if (param_.DrugMode == DrugModeID::Scaling) Scaling(delta);
  }
  // Not tied to the hover, so a release outside the window also ends the drag.
  if (pressed_ && !ImGui::IsMouseDown(ImGuiMouseButton_Left)) {
    pressed_ = false;
    param_.DrugMode = DrugModeID::None;
  }
  if (hovered && ImGui::IsMouseClicked(ImGuiMouseButton_Right)) {
    if (auto* gui = engine::DebugUI::Find()) gui->TakeSecondaryClick();
    SetMinimaize(!param_.IsMinimaize);
  }
  // Goes through OnClose like the close button, so a CloseAction or a subclass's override applies
  // here too.
  if (hovered && ImGui::IsMouseClicked(ImGuiMouseButton_Middle)) OnClose();
}

}  // namespace Window
