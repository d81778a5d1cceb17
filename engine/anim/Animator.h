#pragma once
// Plays an animator controller on its object: per layer one current state
// whose clip is sampled each frame in the animate phase, and transitions
// driven by triggers, bools and exit times.
//
// Each frame, per layer: transitions are tested (those from any state first,
// then the current state's in order; at most one fires), then the state's time
// advances by the frame time times the animator's and the state's speed, the
// clip is sampled and the events passed are raised. Enabling the object (again)
// restarts every layer at its entry state and resets the parameters.
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimatorController.h"
#include "engine/anim/ClipBinding.h"
#include "engine/core/Component.h"

namespace engine {

// What the current state of a layer is and how far it has played.
struct AnimatorStateInfo {
  int shortNameHash = 0;  // hash of the state's name
  int fullPathHash = 0;   // hash of "Layer.State"
  // Played time over the clip's length: 1 at the end of the first pass, and
  // counting on (looping or not); negative when played backwards past the start.
  float normalizedTime = 0;
  float length = 0;  // seconds of one pass
  float speed = 1;   // the state's speed
  bool loop = false;

  bool IsName(std::string_view name) const;
};

class Animator : public Behaviour {
  TW_TYPE(Animator, Behaviour)
 public:
  Animator() = default;
  Animator(const Animator& other);

  std::shared_ptr<AnimatorController> controller;

  // The identifier of a parameter or state name (32-bit FNV-1a).
  static constexpr int StringToHash(std::string_view name) {
    std::uint32_t h = 2166136261u;
    for (char c : name) h = (h ^ static_cast<unsigned char>(c)) * 16777619u;
    return static_cast<int>(h);
  }

  // Parameters by name or identifier; an unknown one is ignored (false on read).
  void SetTrigger(std::string_view name) { SetTrigger(StringToHash(name)); }
  void SetTrigger(int id);
  void ResetTrigger(std::string_view name) { ResetTrigger(StringToHash(name)); }
  void ResetTrigger(int id);
  void SetBool(std::string_view name, bool value) { SetBool(StringToHash(name), value); }
  void SetBool(int id, bool value);
  bool GetBool(std::string_view name) const { return GetBool(StringToHash(name)); }
  bool GetBool(int id) const;

  // Makes the state current at once. layer -1: the first layer that has it.
  // normalizedTime given: start there (also when the state is current);
  // left out: start at 0, or go on when the state is current already.
  static constexpr float kKeepTime = -std::numeric_limits<float>::infinity();
  void Play(std::string_view stateName, int layer = -1, float normalizedTime = kKeepTime);
  void Play(int stateNameHash, int layer = -1, float normalizedTime = kKeepTime);
  bool HasState(int layer, int stateHash) const;

  AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;
  int LayerCount() const;

  // Multiplies every state's speed; negative plays backwards.
  float Speed() const { return speed_; }
  void SetSpeed(float speed) { speed_ = speed; }

  // One animation step of deltaTime seconds (the animate phase calls it).
  void Advance(float deltaTime);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  struct LayerRun {
    int state = -1;
    float time = 0;      // seconds played in the state
    bool fresh = true;   // the state has not stepped yet
    BoundClip* bound = nullptr;
  };
  struct ParameterValue {
    int hash;
    bool value;
  };

  // (Re)builds the run state when the controller changed.
  void Prepare() const;
  void Restart();
  void Enter(int layer, int state, float time);
  bool TryTransitions(int layer);
  bool ConditionsHold(const AnimatorTransition& t) const;
  void ConsumeTriggers(const AnimatorTransition& t);
  ParameterValue* FindValue(int hash);
  const ParameterValue* FindValue(int hash) const;
  float StateLength(int layer, int state) const;

  float speed_ = 1;
  mutable std::shared_ptr<AnimatorController> prepared_;
  mutable std::vector<LayerRun> layers_;
  mutable std::vector<ParameterValue> values_;
  ClipBindings bindings_;
};

}  // namespace engine
