/*
 * Registers the controller's data types with their fields, resolves states and parameters by name,
 * and reads and writes controllers as JSON. FromJson hands the text to the shared asset reader. A
 * state's clip has its own ReadJson and WriteJson, because it may be either an address or a clip
 * written in place.
 */
#include "engine/anim/AnimatorController.h"

#include <nlohmann/json.hpp>

#include "engine/anim/JsonText.h"
#include "engine/core/TypeInfo.h"

namespace engine {

TW_DEFINE_TYPE(AnimatorParameter, "engine.AnimatorParameter") {
  TW_FIELD(name);
  TW_FIELD(type);
  TW_FIELD(defaultBool);
}

TW_DEFINE_TYPE(AnimatorCondition, "engine.AnimatorCondition") {
  TW_FIELD(parameter);
  TW_FIELD(mode);
}

TW_DEFINE_TYPE(AnimatorTransition, "engine.AnimatorTransition") {
  TW_FIELD(destination);
  TW_FIELD(conditions);
  TW_FIELD(hasExitTime);
  TW_FIELD(exitTime);
  TW_FIELD(canTransitionToSelf);
}

TW_DEFINE_TYPE(AnimatorState, "engine.AnimatorState") {
  TW_FIELD(name);
  TW_FIELD(clip);
  TW_FIELD(speed);
  TW_FIELD(transitions);
}

TW_DEFINE_TYPE(AnimatorLayer, "engine.AnimatorLayer") {
  TW_FIELD(name);
  TW_FIELD(defaultState);
  TW_FIELD(states);
  TW_FIELD(anyStateTransitions);
}

TW_DEFINE_TYPE(AnimatorController, "engine.AnimatorController") {
  TW_FIELD(parameters);
  TW_FIELD(layers);
}

// With duplicate names the first state wins, so a later one cannot be reached by a transition's
// destination.
int AnimatorLayer::FindState(std::string_view stateName) const {
  for (size_t i = 0; i < states.size(); ++i)
    if (states[i].name == stateName) return static_cast<int>(i);
  return -1;
}

// A defaultState that names no state falls back to the first one, so the result is a valid index
// whenever the layer has states.
int AnimatorLayer::DefaultStateIndex() const {
  if (states.empty()) return -1;
  int i = defaultState.empty() ? 0 : FindState(defaultState);
  return i < 0 ? 0 : i;
}

int AnimatorController::FindParameter(std::string_view name) const {
  for (size_t i = 0; i < parameters.size(); ++i)
    if (parameters[i].name == name) return static_cast<int>(i);
  return -1;
}

std::shared_ptr<AnimatorController> AnimatorController::FromJson(std::string_view text, SerializeContext& ctx,
                                                                 const std::string& source) {
  return ReadAssetJson<AnimatorController>(text, ctx, source);
}

void ReadJson(const nlohmann::json& j, std::shared_ptr<AnimationClip>& out, SerializeContext& ctx) {
  if (j.is_object()) {
    auto clip = std::make_shared<AnimationClip>();
    ReadFields(j, *clip, clip->GetTypeInfo(), ctx);
    // The name is handled apart from the reflected fields, here and in WriteJson, so both sides
    // must stay in step.
    if (auto it = j.find("name"); it != j.end() && it->is_string()) clip->SetName(it->get<std::string>());
    out = std::move(clip);
    return;
  }
  if (j.is_null()) {
    out.reset();
    return;
  }
  // On a wrong kind, out is not assigned here.
  if (!j.is_string()) return json_detail::WrongKind(j, "clip address or clip object", ctx);
  // The cast gives null when the loaded asset is not an animation clip.
  out = std::dynamic_pointer_cast<AnimationClip>(ctx.LoadAsset(j.get<std::string>(), AnimationClip::StaticType()));
}

void WriteJson(nlohmann::json& j, const std::shared_ptr<AnimationClip>& v) {
  if (!v) {
    j = nullptr;
  } else if (!v->Address().empty()) {
    // A clip with an address is written as that address alone, so changes made to its contents in
    // memory are not stored with the controller.
    j = v->Address();
  } else {
    WriteFields(j, *v, v->GetTypeInfo());
    if (!v->Name().empty()) j["name"] = v->Name();
  }
}

}  // namespace engine
