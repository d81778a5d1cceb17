#pragma once
// An animator controller: parameters (triggers and bools) and layers of states
// joined by transitions. Content, read from JSON like any data asset.
//
// A transition fires when all its conditions hold and, with hasExitTime, once
// the state's normalised time has reached exitTime. Transitions switch at once
// (there is no cross-fade). Triggers that a firing transition tests are used
// up. A transition with neither a condition nor an exit time never fires.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/core/Asset.h"
#include "engine/core/Enum.h"
#include "engine/core/Reflectable.h"

namespace engine {

class SerializeContext;

TW_ENUM(AnimatorParameterType, Bool, Trigger)
TW_ENUM(AnimatorConditionMode, If, IfNot)

struct AnimatorParameter : Reflectable {
  TW_TYPE(AnimatorParameter, Reflectable)
  std::string name;
  AnimatorParameterType type = AnimatorParameterType::Trigger;
  bool defaultBool = false;
};

// If: the trigger is set or the bool is true; IfNot: the bool is false.
struct AnimatorCondition : Reflectable {
  TW_TYPE(AnimatorCondition, Reflectable)
  std::string parameter;
  AnimatorConditionMode mode = AnimatorConditionMode::If;
};

struct AnimatorTransition : Reflectable {
  TW_TYPE(AnimatorTransition, Reflectable)
  std::string destination;
  std::vector<AnimatorCondition> conditions;
  bool hasExitTime = false;
  float exitTime = 1;
  // For transitions from any state: whether it may restart the current state.
  bool canTransitionToSelf = true;
};

// A state plays its clip (an address, or the clip written in place) at speed
// times the animator's speed. A state without a clip lasts one second.
struct AnimatorState : Reflectable {
  TW_TYPE(AnimatorState, Reflectable)
  std::string name;
  std::shared_ptr<AnimationClip> clip;
  float speed = 1;
  std::vector<AnimatorTransition> transitions;
};

// Layers run in order; a later layer's values win where two drive one property.
struct AnimatorLayer : Reflectable {
  TW_TYPE(AnimatorLayer, Reflectable)
  std::string name = "Base Layer";
  std::string defaultState;  // the entry state; the first state when empty
  std::vector<AnimatorState> states;
  std::vector<AnimatorTransition> anyStateTransitions;

  int FindState(std::string_view stateName) const;  // -1 when absent
  int DefaultStateIndex() const;                    // -1 without states
};

class AnimatorController : public Asset {
  TW_TYPE(AnimatorController, Asset)
 public:
  std::vector<AnimatorParameter> parameters;
  std::vector<AnimatorLayer> layers;

  int FindParameter(std::string_view name) const;  // -1 when absent

  static std::shared_ptr<AnimatorController> FromJson(std::string_view text, SerializeContext& ctx,
                                                      const std::string& source = "");
};

// A state's clip in JSON: an address (loaded through the context) or an object
// holding the clip itself.
void ReadJson(const nlohmann::json& j, std::shared_ptr<AnimationClip>& out, SerializeContext& ctx);
void WriteJson(nlohmann::json& j, const std::shared_ptr<AnimationClip>& v);

}  // namespace engine
