/*
 * Listens to the play sequence's judgements and turns the timing gap of each accepted tap note
 * into a short text that rises and disappears. OnJudge filters, Create fixes the text, colour and
 * start point once, and Update ages, removes and draws the pop-ups.
 */
#include "debug/play/JudgeTimingViewer.h"

#include <imgui.h>

#include <cmath>
#include <cstdio>

#include "debug/play/PlayDebugMenu.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/debugui/DebugUI.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "masterdata/ids/JudgeLimitID.h"
#include "masterdata/ids/NoteID.h"
#include "masterdata/settings/LaneSO.h"
#include "play/note/INoteBase.h"
#include "play/sequence/PlaySequence.h"

namespace {
// Eases out: fast at first, then slowing, with 0 giving 0, 0.5 giving 0.875 and 1 giving 1.
float OutCubic(float t) {
  float u = t - 1;
  return u * u * u + 1;
}
}  // namespace

JudgeTimingViewer* JudgeTimingViewer::Ins() { return engine::FindObjectOfType<JudgeTimingViewer>(true); }

engine::Vector2 JudgeTimingViewer::Item::Position() const {
  float t = age >= kLife ? 1 : age / kLife;
  return {start.x, start.y + 100 * OutCubic(t)};
}

// Only reserves room, then waits one step of the routine. Create drops pop-ups while isLoading is
// set. The count must not be negative, since it is cast to an unsigned size.
engine::Routine JudgeTimingViewer::Initialize(int count) {
  isLoading = true;
  items_.reserve(static_cast<std::size_t>(count));
  reserved_ = static_cast<std::size_t>(count);
  co_yield nullptr;
  isLoading = false;
}

void JudgeTimingViewer::Start() {
  engine::DebugUI::Get();
  PlayDebugMenu* menu = PlayDebugMenu::Ins();
  if (menu && menu->JudgeToggle) StartCoroutine(Initialize(30));
  // Subscribed even when the switch is off, because OnJudge checks the switch at each judgement.
  // The handler is kept in a field so that OnDestroy can remove the same one.
  handler_ = engine::ActionOf<Score::Objects::INoteBase*, ID::JudgeID, float>(
      [this](Score::Objects::INoteBase* note, ID::JudgeID judge, float gap) { OnJudge(note, judge, gap); });
  if (PlaySequence* sequence = PlaySequence::Ins()) sequence->OnJudge += handler_;
}

void JudgeTimingViewer::OnDestroy() {
  if (PlaySequence* sequence = PlaySequence::Ins()) sequence->OnJudge -= handler_;
}

void JudgeTimingViewer::OnJudge(Score::Objects::INoteBase* note, ID::JudgeID /*judge*/, float gap) {
  PlayDebugMenu* menu = PlayDebugMenu::Ins();
  if (!menu || !menu->JudgeToggle || !note || note->NoteID() != ID::NoteID::Tap) return;
  auto limit = ID::JudgeLimitID::GetJudgeLimit(gap, false);
  // An exact hit and a gap in the BadLate range show nothing.
  if (gap == 0 || limit == ID::JudgeLimitID::Enum::BadLate) return;
  engine::Transform* t = note->transform();
  Create(t ? t->Position() : engine::Vector3{0, 0, 0}, gap);
}

void JudgeTimingViewer::Create(engine::Vector3 worldPos, float gap) {
  if (isLoading) return;
  Item item;
  // Without a lane camera the world x and y are used as screen pixels unchanged.
  engine::Vector3 screen{worldPos.x, worldPos.y, 0};
  SO::LaneSO* lane = SO::LaneSO::Ins();
  if (lane && lane->LaneCamera) screen = lane->LaneCamera->WorldToScreenPoint({worldPos.x, worldPos.y, 0});
  item.start = {screen.x, screen.y + Distance};
  char text[32];
  // The gap is in seconds and the sign is dropped: -0.0123 shows as 12.3, and the colour tells
  // early from late.
  std::snprintf(text, sizeof text, "%.1f", static_cast<double>(std::fabs(gap * 1000)));
  item.Text = text;
  engine::Color c = gap <= 0 ? FastColor : LateColor;
  int limit = static_cast<int>(ID::JudgeLimitID::GetJudgeLimit(gap, false));
  if (limit >= 2 && limit <= 5) {
    // Limits 2 to 5 move the colour 80 percent towards white, so red (1, 0, 0) becomes (1, 0.8,
    // 0.8).
    c = {c.r + 0.8f * (1 - c.r), c.g + 0.8f * (1 - c.g), c.b + 0.8f * (1 - c.b), 1};
  }
  item.Color = c;
  items_.push_back(std::move(item));
}

void JudgeTimingViewer::Update() {
  float dt = engine::Time::DeltaTime();
  for (Item& item : items_) item.age += dt;
  // Ageing and removal come before the drawing check, so old pop-ups also go in frames that draw
  // nothing.
  std::erase_if(items_, [](const Item& item) { return item.age >= kLife; });
  if (!engine::DebugUI::IsDrawing() || items_.empty()) return;
  const float height = static_cast<float>(engine::RenderSystem::Get().ScreenHeight());
  ImDrawList* draw = ImGui::GetForegroundDrawList();
  for (const Item& item : items_) {
    engine::Vector2 p = item.Position();
    ImU32 color = ImGui::GetColorU32(ImVec4(item.Color.r, item.Color.g, item.Color.b, item.Color.a));
    // Positions have y up and ImGui has y down, hence the subtraction.
    draw->AddText(ImGui::GetFont(), 28, ImVec2(p.x, height - p.y), color, item.Text.c_str());
  }
}
