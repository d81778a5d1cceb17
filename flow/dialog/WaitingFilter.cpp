/*
 * Keeps a list of running waits and fades an input-blocking overlay in and out to match it. Both
 * Wait forms take an ID from OnWaitStart and give it back through a Token, and those two calls
 * pick the state: the first wait starts In, the last one to end starts Out. In moves on to Display
 * and Out to Idle by themselves once the alpha reaches its limit.
 */
#include "flow/dialog/WaitingFilter.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "framework/statemachine/Yield.h"

TW_DEFINE_TYPE(WaitingFilter, "WaitingFilter") {
  TW_FIELD(CanvasGroup);
  TW_FIELD(IconImage);
  TW_FIELD(IconList);
  TW_METHOD(EnterIdle);
  TW_METHOD(ExecuteIdle);
  TW_METHOD(ExecuteIn);
  TW_METHOD(ExecuteDisplay);
  TW_METHOD(ExecuteOut);
}

void WaitingFilter::Token::Release() {
  // The ID becomes -1 after the first release, so the destructor's second call does nothing.
  if (id < 0) return;
  if (owner) owner->OnWaitEnd(id);
  id = -1;
}

void WaitingFilter::Awake() {
  SingletonStateInScene<WaitingFilter, eState>::Awake();
  SetAlpha(0);
}

engine::Routine WaitingFilter::Wait(engine::Routine routine, float securitySeconds) {
  // The token goes back also when the routine fails and this one is dropped.
  Token token{engine::Ptr<WaitingFilter>(this), OnWaitStart()};
  const float start = engine::Time::TimeSinceStart();
  co_yield std::move(routine);
  const float elapsed = engine::Time::TimeSinceStart() - start;
  // A routine that took 0.2 s with securitySeconds 0.5 keeps the overlay 0.3 s longer.
  if (elapsed < securitySeconds) co_yield Yield::Wait(securitySeconds - elapsed);
  token.Release();
}

engine::Routine WaitingFilter::Wait(std::function<bool()> condition, float securitySeconds) {
  Token token{engine::Ptr<WaitingFilter>(this), OnWaitStart()};
  const float start = engine::Time::TimeSinceStart();
  while (condition && condition()) co_yield nullptr;
  const float elapsed = engine::Time::TimeSinceStart() - start;
  if (elapsed < securitySeconds) co_yield Yield::Wait(securitySeconds - elapsed);
  token.Release();
}

int WaitingFilter::OnWaitStart() {
  const int id = LastWaitingID++;
  WaitingList.push_back(id);
  // A wait that begins during Out turns the fade round from the current alpha; in In or Display
  // the overlay is already up.
  if (State() == eState::Idle || State() == eState::Out) GoNext(eState::In);
  return id;
}

void WaitingFilter::OnWaitEnd(int id) {
  if (auto it = std::find(WaitingList.begin(), WaitingList.end(), id); it != WaitingList.end()) WaitingList.erase(it);
  // With waits 3 and 4 listed, ending 3 leaves the overlay up and ending 4 starts the fade out.
  if (WaitingList.empty() && (State() == eState::In || State() == eState::Display)) GoNext(eState::Out);
}

void WaitingFilter::SetBlocking(bool on) {
  if (CanvasGroup) CanvasGroup->SetBlocksRaycasts(on);
}

void WaitingFilter::TurnIcon() {
  if (!IconImage) return;
  engine::Vector3 e = IconImage->LocalEulerAngles();
  // One turn per second, wrapped at 360: 350 degrees and a 0.05 s frame give 368, so 8.
  e.y = std::fmod(e.y + 360.0f * engine::Time::DeltaTime(), 360.0f);
  if (e.y < 0) e.y += 360.0f;
  IconImage->SetLocalEulerAngles(e);
}

void WaitingFilter::EnterIdle() {
  SetBlocking(false);
  SetAlpha(0);
}

void WaitingFilter::ExecuteIdle() {}

engine::Routine WaitingFilter::ExecuteIn() {
  if (!IconList.empty()) {
    const int chosen = engine::Random::Range(0, static_cast<int>(IconList.size()));
    for (int i = 0; i < static_cast<int>(IconList.size()); ++i)
      if (engine::GameObject* icon = IconList[static_cast<std::size_t>(i)].Get()) icon->SetActive(i == chosen);
  }
  SetBlocking(true);
  while (true) {
    if (Alpha() >= 1.0f) {
      SetAlpha(1);
      GoNext(eState::Display);
      co_return;
    }
    SetAlpha(Alpha() + 5.0f * engine::Time::DeltaTime());
    TurnIcon();
    co_yield nullptr;
  }
}

void WaitingFilter::ExecuteDisplay() { TurnIcon(); }

engine::Routine WaitingFilter::ExecuteOut() {
  // Input is let through as soon as the fade out begins, not at its end.
  SetBlocking(false);
  while (true) {
    if (Alpha() <= 0.0f) {
      SetAlpha(0);
      GoNext(eState::Idle);
      co_return;
    }
    SetAlpha(Alpha() - 5.0f * engine::Time::DeltaTime());
    TurnIcon();
    co_yield nullptr;
  }
}
