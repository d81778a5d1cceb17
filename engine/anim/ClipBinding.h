#pragma once
// Binds a clip's curves to the properties they drive under one animated
// object, samples the clip onto them and raises its events. Shared by the
// animator and the named-clip player.
#include <memory>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/core/Math.h"
#include "engine/core/Ptr.h"

namespace engine {

class GameObject;
class Transform;
struct PropertyInfo;

class BoundClip {
 public:
  BoundClip(std::shared_ptr<AnimationClip> clip, GameObject* root);

  const std::shared_ptr<AnimationClip>& Clip() const { return clip_; }
  // A bound object has gone, or a curve found nothing to drive when bound.
  bool NeedsRebind() const;
  // Resolves every curve again; misses are logged the first time only.
  void Rebind();
  // Sets every bound property to the clip's value at time (seconds since the
  // clip started: wrapped when the clip loops, held at the ends otherwise).
  void Sample(float time);

 private:
  struct Target {
    const AnimationCurve* curve;
    Ptr<Object> object;
    const PropertyInfo* property;
  };
  // Local Euler angles are set together, and axes without a curve keep the
  // angles last set while the rotation is unchanged: a rotation has several
  // Euler forms, and re-reading one would turn the others.
  struct EulerTarget {
    Ptr<Transform> transform;
    const AnimationCurve* axis[3] = {nullptr, nullptr, nullptr};
    bool hasLast = false;
    Vector3 lastAngles{0, 0, 0};
    Vector4 lastRotation{0, 0, 0, 1};  // x, y, z, w
  };
  std::shared_ptr<AnimationClip> clip_;
  Ptr<GameObject> root_;
  std::vector<Target> targets_;
  std::vector<EulerTarget> eulers_;
  bool missing_ = false;
  bool reported_ = false;
};

// The bindings one animated object has made, one per clip, kept across plays.
class ClipBindings {
 public:
  BoundClip* Get(const std::shared_ptr<AnimationClip>& clip, GameObject* root);
  void Clear() { bound_.clear(); }

 private:
  std::vector<std::unique_ptr<BoundClip>> bound_;
};

// The clip's time at a playing time (wrapped or held as Sample does).
float ClipLocalTime(const AnimationClip& clip, float time);

// Raises the events that the playing time passes on its way from `from` to
// `to` (either direction; looping clips repeat their events each cycle). The
// event at `from` itself is raised only when includeFrom is set, which a
// clip's first step does.
void RaiseClipEvents(const AnimationClip& clip, GameObject* root, float from, float to, bool includeFrom);

}  // namespace engine
