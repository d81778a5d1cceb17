#pragma once
// An animation clip: curves that drive float properties of components under
// the animated object, and events that call a method by name.
//
// A curve names the object by a "/"-separated child path relative to the
// animated object ("" is the object itself), the component by its registered
// type name ("CanvasGroup", "engine.Transform"; "GameObject" for the object's
// own "activeSelf"), and the property by its registered property name
// ("alpha", "localPosition.x"). Int and bool properties take the float
// (their setters round it); sprite indexes are int properties.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationCurve.h"
#include "engine/core/Asset.h"
#include "engine/core/Reflectable.h"

namespace engine {

class SerializeContext;

struct AnimationClipCurve : Reflectable {
  TW_TYPE(AnimationClipCurve, Reflectable)
  std::string path;
  std::string type;
  std::string property;
  AnimationCurve curve;  // JSON "keys"
};

// At time, calls the method functionName (a registered method without
// arguments) on every behaviour of the animated object that has one.
struct AnimationEvent : Reflectable {
  TW_TYPE(AnimationEvent, Reflectable)
  float time = 0;
  std::string functionName;
};

class AnimationClip : public Asset {
  TW_TYPE(AnimationClip, Asset)
 public:
  float length = 0;  // seconds; 0 or less: the latest key or event
  bool loop = false;
  std::vector<AnimationClipCurve> curves;
  std::vector<AnimationEvent> events;

  float Length() const;

  // Reads a clip from JSON text; none (and a logged error) when the text is
  // not a JSON object. Clip references inside are resolved through ctx.
  static std::shared_ptr<AnimationClip> FromJson(std::string_view text, SerializeContext& ctx,
                                                 const std::string& source = "");
};

}  // namespace engine
