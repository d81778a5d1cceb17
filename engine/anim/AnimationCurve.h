#pragma once
// A float function of time given by keys. Between two keys the curve is a
// cubic Hermite segment, or a cubic Bezier in (time, value) when either side
// is weighted. Before the first key and after the last the value is held.
// A key side with an infinite tangent makes its segment a step (the earlier
// key's value holds until the next key).
#include <nlohmann/json_fwd.hpp>
#include <vector>

#include "engine/anim/Keyframe.h"

namespace engine {

class SerializeContext;

class AnimationCurve {
 public:
  AnimationCurve() = default;
  explicit AnimationCurve(std::vector<Keyframe> keys) : keys_(std::move(keys)) {}

  const std::vector<Keyframe>& Keys() const { return keys_; }
  // Replaces the keys as given (keys of equal time are allowed: a jump).
  void SetKeys(std::vector<Keyframe> keys) { keys_ = std::move(keys); }
  int Length() const { return static_cast<int>(keys_.size()); }
  const Keyframe& operator[](int index) const { return keys_.at(static_cast<size_t>(index)); }

  // Inserts in time order; -1 (and nothing added) when a key has that time already.
  int AddKey(const Keyframe& key);
  int AddKey(float time, float value) { return AddKey(Keyframe(time, value)); }
  // Replaces the key at index and keeps the keys ordered; returns its new index.
  int MoveKey(int index, const Keyframe& key);
  void RemoveKey(int index);

  float Evaluate(float time) const;

  // Sets both tangents of a key from the slopes to its neighbours: weight 0
  // takes their mean, -1 the incoming slope only, 1 the outgoing one.
  void SmoothTangents(int index, float weight);

  // Time of the first and last key (0 for an empty curve).
  float StartTime() const { return keys_.empty() ? 0.0f : keys_.front().time; }
  float EndTime() const { return keys_.empty() ? 0.0f : keys_.back().time; }

  friend bool operator==(const AnimationCurve&, const AnimationCurve&) = default;

 private:
  std::vector<Keyframe> keys_;
};

// A curve is a JSON array of keys.
void ReadJson(const nlohmann::json& j, AnimationCurve& out, SerializeContext& ctx);
void WriteJson(nlohmann::json& j, const AnimationCurve& v);

}  // namespace engine
