/*
 * Connects clips to the objects they animate and raises their events. Rebind resolves each curve's
 * path, type and property to a live target once, so that Sample only has to evaluate curves and
 * write values. ClipBindings keeps one BoundClip per clip and rebinds it on request when a target
 * is missing or has died. ClipLocalTime folds played time into the clip for sampling, while
 * RaiseClipEvents works on the unfolded time to tell which events a step has passed.
 */
#include "engine/anim/ClipBinding.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "engine/core/QuaternionMatrix.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeInfo.h"

namespace engine {

namespace {
constexpr std::string_view kEulerPrefix = "localEulerAngles.";
}

BoundClip::BoundClip(std::shared_ptr<AnimationClip> clip, GameObject* root) : clip_(std::move(clip)), root_(root) {
  Rebind();
}

// A miss keeps this true, so each later Get tries again and finds a child or component that was
// added in the meantime.
bool BoundClip::NeedsRebind() const {
  if (missing_) return true;
  for (const auto& t : targets_)
    if (!t.object) return true;
  for (const auto& e : eulers_)
    if (!e.transform) return true;
  return false;
}

void BoundClip::Rebind() {
  targets_.clear();
  eulers_.clear();
  missing_ = false;
  GameObject* root = root_.Get();
  if (!root || !clip_) return;
  std::vector<std::string> misses;
  for (const AnimationClipCurve& c : clip_->curves) {
    Transform* node = root->transform()->Find(c.path);
    const TypeInfo* type = TypeRegistry::Find(c.type);
    Object* object = nullptr;
    if (node && type) {
      // A curve on the GameObject type drives the node itself; any other type is looked up among
      // the node's components.
      if (type->IsSubclassOf(GameObject::StaticType()))
        object = node->gameObject();
      else
        object = node->gameObject()->GetComponent(*type);
    }
    if (!object) {
      misses.push_back("no " + c.type + " at '" + c.path + "'");
      continue;
    }
    auto* transform = dynamic_cast<Transform*>(object);
    if (transform && c.property.size() == kEulerPrefix.size() + 1 && c.property.starts_with(kEulerPrefix)) {
      // The last letter picks the axis: x gives 0, y 1 and z 2. Any other letter falls through to
      // the ordinary property lookup.
      int axis = c.property.back() - 'x';
      if (axis >= 0 && axis < 3) {
        auto it = std::find_if(eulers_.begin(), eulers_.end(),
                               [&](const EulerTarget& e) { return e.transform.Get() == transform; });
        if (it == eulers_.end()) {
          eulers_.push_back({transform, {}});
          it = eulers_.end() - 1;
        }
        // Points into the clip's own curve list, which clip_ keeps alive; adding or removing
        // curves there calls for a Rebind. A second curve for the same axis replaces the first.
        it->axis[axis] = &c.curve;
        continue;
      }
    }
    const PropertyInfo* property = object->GetTypeInfo().FindProperty(c.property);
    if (!property) {
      misses.push_back(object->GetTypeInfo().Name() + " at '" + c.path + "' has no property '" + c.property + "'");
      continue;
    }
    targets_.push_back({&c.curve, object, property});
  }
  missing_ = !misses.empty();
  // Warned about once per BoundClip, since a lasting miss would otherwise log again on every
  // rebind.
  if (missing_ && !reported_) {
    reported_ = true;
    for (const auto& m : misses)
      Log::Warning("animation clip '" + (clip_->Name().empty() ? clip_->Address() : clip_->Name()) + "' on '" +
                   root->Name() + "': " + m);
  }
}

void BoundClip::Sample(float time) {
  if (!clip_) return;
  float t = ClipLocalTime(*clip_, time);
  for (const Target& target : targets_) {
    Object* o = target.object.Get();
    if (!o) continue;
    target.property->set(*o, target.curve->Evaluate(t));
  }
  for (EulerTarget& e : eulers_) {
    Transform* tr = e.transform.Get();
    if (!tr) continue;
    // One rotation can be written as several sets of Euler angles, so reading them back could
    // change the axes that have no curve. While nobody else has turned the transform since the
    // last sample, the angles set then are reused.
    Vector3 angles = e.hasLast && ToXyzw(tr->LocalRotation()) == e.lastRotation ? e.lastAngles : tr->LocalEulerAngles();
    for (int i = 0; i < 3; ++i)
      if (e.axis[i]) angles[i] = e.axis[i]->Evaluate(t);
    tr->SetLocalEulerAngles(angles);
    e.hasLast = true;
    e.lastAngles = angles;
    e.lastRotation = ToXyzw(tr->LocalRotation());
  }
}

// Bindings are looked up by clip alone and root matters only on creation, so one ClipBindings must
// serve a single root object.
BoundClip* ClipBindings::Get(const std::shared_ptr<AnimationClip>& clip, GameObject* root) {
  if (!clip) return nullptr;
  for (auto& b : bound_) {
    if (b->Clip() != clip) continue;
    if (b->NeedsRebind()) b->Rebind();
    return b.get();
  }
  // Held by pointer so that the address returned stays valid when the list grows; Animator keeps
  // it between frames.
  bound_.push_back(std::make_unique<BoundClip>(clip, root));
  return bound_.back().get();
}

float ClipLocalTime(const AnimationClip& clip, float time) {
  float length = clip.Length();
  if (length <= 0) return 0;
  if (!clip.loop) return std::clamp(time, 0.0f, length);
  // fmod keeps the sign of the time. For a 2 second clip, 5 gives 1, and -0.5 gives -0.5, which
  // becomes 1.5 below. A time of exactly 2 gives 0.
  float t = std::fmod(time, length);
  if (t < 0) t += length;
  return t;
}

namespace {

void CallEvent(const std::string& name, GameObject* root) {
  // Handles are collected first because a handler may add or destroy components while the list is
  // being walked.
  std::vector<Ptr<Behaviour>> receivers;
  for (const auto& c : root->Components())
    if (auto* b = dynamic_cast<Behaviour*>(c.get())) receivers.emplace_back(b);
  bool received = false;
  for (auto& r : receivers) {
    Behaviour* b = r.Get();
    if (!b) continue;
    const MethodInfo* m = b->GetTypeInfo().FindMethod(name);
    if (!m) continue;
    // Set before the call: having the method is what counts as receiving, not how the call ends.
    received = true;
    if (m->returnsRoutine)
      RunGuarded([&] { b->StartCoroutine(m->InvokeRoutine(*b)); });
    else
      RunGuarded([&] { m->Invoke(*b); });
  }
  if (!received) Log::Warning("animation event '" + name + "' on '" + root->Name() + "' has no receiver");
}

}  // namespace

void RaiseClipEvents(const AnimationClip& clip, GameObject* root, float from, float to, bool includeFrom) {
  if (clip.events.empty() || !root) return;
  Ptr<GameObject> life(root);
  float length = clip.Length();
  bool forward = to >= from;
  // The start is left out because the previous step already raised events there; a fresh state
  // includes it. The end is included, so neighbouring steps neither skip nor repeat an event.
  auto passes = [&](float at) {
    if (forward) return (at > from || (includeFrom && at == from)) && at <= to;
    return (at < from || (includeFrom && at == from)) && at >= to;
  };
  // Events in playing order: cycle by cycle, and within a cycle by time.
  std::vector<const AnimationEvent*> order;
  for (const auto& e : clip.events) order.push_back(&e);
  // Events with equal times keep the clip's order in both directions.
  std::stable_sort(order.begin(), order.end(), [&](auto* a, auto* b) { return forward ? a->time < b->time : a->time > b->time; });

  long first = 0, last = 0;
  if (clip.loop && length > 0) {
    // With a 2 second loop, a step from 1.5 to 2.5 spans cycles 0 and 1. An event at 0.25 is tried
    // at 0.25 and 2.25, and only the second lies in the step. A clip that does not loop stays at
    // cycle 0, so each event is passed once as time runs on beyond the end.
    first = static_cast<long>(std::floor(std::min(from, to) / length));
    last = static_cast<long>(std::floor(std::max(from, to) / length));
    first = std::max(first, last - 1000);  // a huge step on a tiny clip raises the last cycles only
  }
  for (long k = 0; k <= last - first; ++k) {
    long cycle = forward ? first + k : last - k;
    for (const AnimationEvent* e : order) {
      float at = static_cast<float>(static_cast<double>(cycle) * length) + e->time;
      if (!passes(at)) continue;
      CallEvent(e->functionName, root);
      if (!life) return;  // an event destroyed the object
    }
  }
}

}  // namespace engine
