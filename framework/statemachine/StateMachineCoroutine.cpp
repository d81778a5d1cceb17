#include "framework/statemachine/StateMachineCoroutine.h"

#include "engine/core/Time.h"

namespace {

// Polls a custom wait; finishes once it no longer keeps waiting.
engine::Routine PollWait(std::shared_ptr<engine::CustomYieldInstruction> wait) {
  while (wait->KeepWaiting()) co_yield nullptr;
}

// Records the scaled clock at its first step; finishes once seconds have passed.
engine::Routine SecondsWait(float seconds) {
  float start = engine::Time::TimeSinceStart();
  co_yield nullptr;
  while (!(seconds <= engine::Time::TimeSinceStart() - start)) co_yield nullptr;
}

}  // namespace

void StateMachineCoroutine::Start(engine::Routine routine) {
  Stop();
  Push(std::move(routine));
}

void StateMachineCoroutine::Stop() {
  for (auto& r : stack_) dropped_.push_back(std::move(r));
  stack_.clear();
}

void StateMachineCoroutine::Push(engine::Routine routine) {
  stack_.push_back(std::make_unique<engine::Routine>(std::move(routine)));
}

void StateMachineCoroutine::Update() {
  if (depth_ == 0) dropped_.clear();
  ++depth_;
  struct Leave {
    int& d;
    ~Leave() { --d; }
  } leave{depth_};

  while (!stack_.empty()) {
    engine::Routine* r = stack_.back().get();
    bool more = r->MoveNext();
    if (!more) {
      if (stack_.size() < 2) return;  // a finished bottom routine stays
      dropped_.push_back(std::move(stack_.back()));
      stack_.pop_back();
      return;
    }
    const engine::YieldValue& v = r->Current();
    if (auto* c = std::get_if<std::shared_ptr<engine::CustomYieldInstruction>>(&v)) {
      Push(PollWait(*c));
      continue;
    }
    if (std::holds_alternative<engine::Routine*>(v)) {
      Push(r->TakeNested());
      continue;
    }
    if (auto* w = std::get_if<engine::WaitForSeconds>(&v)) {
      Push(SecondsWait(w->seconds));
      continue;
    }
    return;  // nothing, or any other value: resume next frame
  }
}
