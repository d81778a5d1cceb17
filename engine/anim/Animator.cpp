/*
 * Runs a controller as one small state machine per layer. Prepare builds the layers' run state and
 * the parameter values from the controller, and the public methods that use them go through it
 * first, so a parameter can be set before the first step. Advance then tests transitions, moves
 * the state's time on, samples the bound clip and raises its events. Play and fired transitions
 * both switch states through Enter, which also drops the cached binding so that the next Advance
 * fetches it again.
 */
#include "engine/anim/Animator.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/AnimationSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/TypeInfo.h"

namespace engine {

TW_DEFINE_TYPE(Animator, "engine.Animator") { TW_FIELD(controller); }

bool AnimatorStateInfo::IsName(std::string_view name) const {
  int h = Animator::StringToHash(name);
  return h == shortNameHash || h == fullPathHash;
}

// The run state and bindings are left out because they belong to the source's object; the copy
// builds its own on first use.
Animator::Animator(const Animator& other) : Behaviour(other), controller(other.controller), speed_(other.speed_) {}

// Compares controller pointers only: layers or parameters edited inside the same controller are
// not picked up until Restart. With no controller both pointers are null and the lists stay empty.
void Animator::Prepare() const {
  if (prepared_ == controller) return;
  prepared_ = controller;
  layers_.clear();
  values_.clear();
  if (!controller) return;
  // A trigger starts unset even when its defaultBool is true; that field counts for bools alone.
  for (const auto& p : controller->parameters)
    values_.push_back({StringToHash(p.name), p.type == AnimatorParameterType::Bool && p.defaultBool});
  for (const auto& l : controller->layers) {
    LayerRun run;
    run.state = l.DefaultStateIndex();
    layers_.push_back(run);
  }
}

void Animator::Restart() {
  // Without this reset Prepare would see an unchanged controller, return early and leave the lists
  // just cleared empty.
  prepared_.reset();
  layers_.clear();
  values_.clear();
  Prepare();
}

void Animator::OnEnable() {
  Behaviour::OnEnable();
  Restart();
  AnimationSystem::Get().Add(this);
}

void Animator::OnDisable() {
  Behaviour::OnDisable();
  // Find rather than Get, so that disabling during shutdown neither creates the system nor throws
  // when there is no runtime.
  if (auto* system = AnimationSystem::Find()) system->Remove(this);
}

Animator::ParameterValue* Animator::FindValue(int hash) {
  Prepare();
  for (auto& v : values_)
    if (v.hash == hash) return &v;
  return nullptr;
}

const Animator::ParameterValue* Animator::FindValue(int hash) const {
  Prepare();
  for (auto& v : values_)
    if (v.hash == hash) return &v;
  return nullptr;
}

void Animator::SetTrigger(int id) {
  if (auto* v = FindValue(id)) v->value = true;
}
void Animator::ResetTrigger(int id) {
  if (auto* v = FindValue(id)) v->value = false;
}
void Animator::SetBool(int id, bool value) {
  if (auto* v = FindValue(id)) v->value = value;
}
bool Animator::GetBool(int id) const {
  const ParameterValue* v = FindValue(id);
  return v && v->value;
}

int Animator::LayerCount() const {
  Prepare();
  return static_cast<int>(layers_.size());
}

// Unlike Play, a negative layer is not a search over all layers here; it gives false.
bool Animator::HasState(int layer, int stateHash) const {
  Prepare();
  if (!controller || layer < 0 || layer >= static_cast<int>(controller->layers.size())) return false;
  const AnimatorLayer& l = controller->layers[static_cast<size_t>(layer)];
  for (const auto& s : l.states)
    if (StringToHash(s.name) == stateHash || StringToHash(l.name + "." + s.name) == stateHash) return true;
  return false;
}

// Needs a controller and indexes already checked by the caller. The result is unscaled by any
// speed.
float Animator::StateLength(int layer, int state) const {
  const AnimatorState& s = controller->layers[static_cast<size_t>(layer)].states[static_cast<size_t>(state)];
  if (!s.clip) return 1.0f;
  return s.clip->Length();
}

// Marking the run fresh lets an event placed exactly at the start time be raised by the next step.
void Animator::Enter(int layer, int state, float time) {
  LayerRun& run = layers_[static_cast<size_t>(layer)];
  run.state = state;
  run.time = time;
  run.fresh = true;
  run.bound = nullptr;
}

void Animator::Play(std::string_view stateName, int layer, float normalizedTime) {
  Play(StringToHash(stateName), layer, normalizedTime);
}

void Animator::Play(int stateNameHash, int layer, float normalizedTime) {
  Prepare();
  if (!controller) {
    Log::Warning("Animator on '" + gameObject()->Name() + "' has no controller to play");
    return;
  }
  // Any negative layer searches them all. A layer past the end skips the loop and ends in the
  // warning below.
  int first = layer < 0 ? 0 : layer;
  int last = layer < 0 ? static_cast<int>(layers_.size()) - 1 : layer;
  for (int li = first; li <= last && li < static_cast<int>(layers_.size()); ++li) {
    const AnimatorLayer& l = controller->layers[static_cast<size_t>(li)];
    for (size_t si = 0; si < l.states.size(); ++si) {
      const std::string& name = l.states[si].name;
      if (StringToHash(name) != stateNameHash && StringToHash(l.name + "." + name) != stateNameHash) continue;
      int state = static_cast<int>(si);
      LayerRun& run = layers_[static_cast<size_t>(li)];
      // kKeepTime is negative infinity, so every finite start time, negative ones included,
      // remains usable. With a 2 second clip, 0.25 starts at 0.5 seconds.
      if (normalizedTime == kKeepTime) {
        if (run.state != state) Enter(li, state, 0);
      } else {
        Enter(li, state, normalizedTime * StateLength(li, state));
      }
      return;
    }
  }
  Log::Warning("Animator on '" + gameObject()->Name() + "': no state to play");
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
  Prepare();
  AnimatorStateInfo info;
  if (!controller || layer < 0 || layer >= static_cast<int>(layers_.size())) return info;
  const LayerRun& run = layers_[static_cast<size_t>(layer)];
  const AnimatorLayer& l = controller->layers[static_cast<size_t>(layer)];
  if (run.state < 0 || run.state >= static_cast<int>(l.states.size())) return info;
  const AnimatorState& s = l.states[static_cast<size_t>(run.state)];
  info.shortNameHash = StringToHash(s.name);
  info.fullPathHash = StringToHash(l.name + "." + s.name);
  info.length = StateLength(layer, run.state);
  // Not wrapped for loops: 3 seconds into a 2 second clip gives 1.5. A clip of zero length counts
  // as finished.
  info.normalizedTime = info.length > 0 ? run.time / info.length : 1.0f;
  info.speed = s.speed;
  info.loop = s.clip && s.clip->loop;
  return info;
}

// An unknown parameter reads as false, so If fails on it and IfNot holds. An empty list holds.
bool Animator::ConditionsHold(const AnimatorTransition& t) const {
  for (const auto& c : t.conditions) {
    bool v = GetBool(c.parameter);
    if ((c.mode == AnimatorConditionMode::If) != v) return false;
  }
  return true;
}

// Bools keep their value; only parameters declared as triggers are reset.
void Animator::ConsumeTriggers(const AnimatorTransition& t) {
  for (const auto& c : t.conditions) {
    int p = controller->FindParameter(c.parameter);
    if (p >= 0 && controller->parameters[static_cast<size_t>(p)].type == AnimatorParameterType::Trigger)
      ResetTrigger(c.parameter);
  }
}

bool Animator::TryTransitions(int layer) {
  const AnimatorLayer& l = controller->layers[static_cast<size_t>(layer)];
  LayerRun& run = layers_[static_cast<size_t>(layer)];
  auto fire = [&](const AnimatorTransition& t, bool fromAny) {
    if (t.conditions.empty() && !t.hasExitTime) return false;
    int dest = l.FindState(t.destination);
    if (dest < 0) return false;
    // This limit covers transitions from any state. One in the state's own list may name that same
    // state and restarts it whatever the flag says.
    if (fromAny && dest == run.state && !t.canTransitionToSelf) return false;
    if (!ConditionsHold(t)) return false;
    // An exitTime of 0.75 on a 2 second clip is reached at 1.5 seconds. Without a current state
    // there is no time to compare, so the transition cannot fire.
    if (t.hasExitTime) {
      if (run.state < 0) return false;
      float length = StateLength(layer, run.state);
      float normalized = length > 0 ? run.time / length : 1.0f;
      if (normalized < t.exitTime) return false;
    }
    // Triggers are used up only after every test has passed, so one set too early for the exit
    // time stays set until the transition can fire.
    ConsumeTriggers(t);
    Enter(layer, dest, 0);
    return true;
  };
  for (const auto& t : l.anyStateTransitions)
    if (fire(t, true)) return true;
  if (run.state < 0 || run.state >= static_cast<int>(l.states.size())) return false;
  for (const auto& t : l.states[static_cast<size_t>(run.state)].transitions)
    if (fire(t, false)) return true;
  return false;
}

void Animator::Advance(float deltaTime) {
  Prepare();
  if (!controller) return;
  // Event handlers run inside this loop and may destroy this animator; the handle tells us before
  // a member is touched again.
  Ptr<Animator> self(this);
  for (int li = 0; li < static_cast<int>(layers_.size()); ++li) {
    if (li >= static_cast<int>(controller->layers.size())) break;
    // Tested before time moves, so a state entered here is already stepped from 0 and sampled in
    // the same frame.
    TryTransitions(li);
    LayerRun& run = layers_[static_cast<size_t>(li)];
    const AnimatorLayer& l = controller->layers[static_cast<size_t>(li)];
    if (run.state < 0 || run.state >= static_cast<int>(l.states.size())) continue;
    const AnimatorState& s = l.states[static_cast<size_t>(run.state)];
    float from = run.time;
    run.time += deltaTime * speed_ * s.speed;
    // Cleared even for a state without a clip, and before events run, so a handler that calls Play
    // can set it again.
    bool fresh = std::exchange(run.fresh, false);
    if (!s.clip) continue;
    // Fetched once per entry into a state. Going through Get also retries targets that were
    // missing or have died since.
    if (!run.bound) run.bound = bindings_.Get(s.clip, gameObject());
    run.bound->Sample(run.time);
    RaiseClipEvents(*s.clip, gameObject(), from, run.time, fresh);
    // An event may have disabled or destroyed the object.
    if (!self || !IsActiveAndEnabled()) return;
  }
}

}  // namespace engine
