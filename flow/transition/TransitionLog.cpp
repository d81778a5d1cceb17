/*
 * Refreshes the overlay's texts each frame from the loading manager and the running time.
 * SetActiveFromPrefs switches the whole object by the debug flag.
 */
#include "flow/transition/TransitionLog.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/ui/Retarget.h"
#include "flow/FlowDebugFlags.h"
#include "flow/loading/LoadingManager.h"
#include "framework/core/NetFormat.h"

TW_DEFINE_TYPE(TransitionLog, "TransitionLog") {
  TW_FIELD(LabelText);
  TW_FIELD(ProgressText);
  TW_FIELD(LogText);
  TW_FIELD(IsOpenable);
}

void TransitionLog::SetActiveFromPrefs() { gameObject()->SetActive(FlowDebugFlags::IsDisplayLoadingLog()); }

void TransitionLog::DispProgress() {
  LoadingManager* manager = LoadingManager::Ins();
  // Without a manager the texts keep their last content.
  if (!manager) return;
  if (LogText) LogText->SetText(manager->Log + "\n" + manager->CurrentFactorStatus);
  // F1 keeps one decimal, so a progress of 0.423 reads "42.3%".
  if (ProgressText) ProgressText->SetText(NetFormat::Composite("{0:F1}%", {manager->TotalProgress() * 100.0f}));
}

std::string TransitionLog::LabelFor(float t) {
  // Repeats every half second: t = 1.2 leaves 0.2, and 6 x 0.2 = 1.2 gives one dot. The remainder
  // stays below 0.5, so three dots are never reached. t must not be negative, as the count is cast
  // to an unsigned size.
  const int dots = static_cast<int>(std::floor(6.0f * std::fmod(t, 0.5f)));
  return "Loading" + std::string(static_cast<std::size_t>(dots), '.');
}

void TransitionLog::Update() {
  engine::Behaviour::Update();
  DispProgress();
  if (LabelText) LabelText->SetText(LabelFor(engine::Time::TimeSinceStart()));
}

void TransitionLog::OnCloned(const engine::CloneMap& map) {
  engine::Behaviour::OnCloned(map);
  engine::Retarget(LabelText, map);
  engine::Retarget(ProgressText, map);
  engine::Retarget(LogText, map);
}
