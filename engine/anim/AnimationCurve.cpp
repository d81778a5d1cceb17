/*
 * Stores keyframes in time order and evaluates the curve between them. Evaluate finds the two keys
 * around a time and holds, blends by a Hermite cubic, or solves a weighted Bezier, depending on
 * their tangents and weights. Its binary search relies on the order, which AddKey, MoveKey and
 * ReadJson each keep.
 */
#include "engine/anim/AnimationCurve.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/core/Serialize.h"

namespace engine {

namespace {

// x and y of a cubic Bezier with end points 0 and 1 in x.
float Bezier(float p0, float p1, float p2, float p3, float u) {
  float r = 1.0f - u;
  return r * r * r * p0 + 3.0f * r * r * u * p1 + 3.0f * r * u * u * p2 + u * u * u * p3;
}

float BezierSlope(float p0, float p1, float p2, float p3, float u) {
  float r = 1.0f - u;
  return 3.0f * r * r * (p1 - p0) + 6.0f * r * u * (p2 - p1) + 3.0f * u * u * (p3 - p2);
}

// The parameter at which the segment's normalised time x(u) = s. With both
// handles inside [0, 1] x is monotonic, so a guarded Newton iteration
// (falling back to bisection) always converges.
float SolveBezierTime(float x1, float x2, float s) {
  // The root stays between lo and hi, and each pass moves one of them to u.
  float lo = 0.0f, hi = 1.0f, u = s;
  for (int i = 0; i < 32; ++i) {
    float x = Bezier(0.0f, x1, x2, 1.0f, u) - s;
    if (std::fabs(x) < 1e-7f) break;
    if (x > 0)
      hi = u;
    else
      lo = u;
    float d = BezierSlope(0.0f, x1, x2, 1.0f, u);
    // A flat slope would throw the step far off: with x1 = 1 and x2 = 0 it is 0 at u = 0.5.
    // Bisection takes over there, and also when the step leaves the bracket.
    float next = d > 1e-6f ? u - x / d : 0.5f * (lo + hi);
    if (!(next > lo && next < hi)) next = 0.5f * (lo + hi);
    u = next;
  }
  return u;
}

}  // namespace

int AnimationCurve::AddKey(const Keyframe& key) {
  auto it = std::lower_bound(keys_.begin(), keys_.end(), key.time,
                             [](const Keyframe& k, float t) { return k.time < t; });
  // A second key at the same time is refused with -1 and the curve is unchanged.
  if (it != keys_.end() && it->time == key.time) return -1;
  it = keys_.insert(it, key);
  return static_cast<int>(it - keys_.begin());
}

int AnimationCurve::MoveKey(int index, const Keyframe& key) {
  // Throws on a bad index before anything changes. Unlike AddKey, a time already taken is accepted
  // and the key goes after its equals, so the returned index may differ from the old one.
  RemoveKey(index);
  auto it = std::upper_bound(keys_.begin(), keys_.end(), key.time,
                             [](float t, const Keyframe& k) { return t < k.time; });
  it = keys_.insert(it, key);
  return static_cast<int>(it - keys_.begin());
}

void AnimationCurve::RemoveKey(int index) {
  if (index < 0 || index >= Length()) throw std::out_of_range("AnimationCurve key index out of range");
  keys_.erase(keys_.begin() + index);
}

float AnimationCurve::Evaluate(float time) const {
  if (keys_.empty()) return 0.0f;
  // NaN fails both range tests below, and the search would then return the end iterator.
  if (std::isnan(time)) return keys_.front().value;
  if (time <= keys_.front().time) return keys_.front().value;
  if (time >= keys_.back().time) return keys_.back().value;

  // The segment whose end is the first key later than time.
  auto next = std::upper_bound(keys_.begin(), keys_.end(), time,
                               [](float t, const Keyframe& k) { return t < k.time; });
  // The range tests guarantee a key on both sides, and dt is above 0 because k0.time <= time <
  // k1.time. Where two keys share a time, the later one starts the next segment, which makes a
  // jump.
  const Keyframe& k1 = *next;
  const Keyframe& k0 = *(next - 1);
  float dt = k1.time - k0.time;
  // One infinite tangent on either side makes a step: the value holds until k1's time.
  if (std::isinf(k0.outTangent) || std::isinf(k1.inTangent)) return k0.value;
  float s = (time - k0.time) / dt;

  if (!k0.OutWeighted() && !k1.InWeighted()) {
    // Slopes are per second while s runs from 0 to 1, hence the factor dt. From 0 to 1 with flat
    // tangents, s = 0.25 gives 0.15625.
    float m0 = k0.outTangent * dt;
    float m1 = k1.inTangent * dt;
    float s2 = s * s, s3 = s2 * s;
    return (2 * s3 - 3 * s2 + 1) * k0.value + (s3 - 2 * s2 + s) * m0 + (-2 * s3 + 3 * s2) * k1.value +
           (s3 - s2) * m1;
  }

  // Clamping keeps both handles inside the segment, as SolveBezierTime needs. An unweighted side
  // takes the default weight.
  float w0 = k0.OutWeighted() ? std::clamp(k0.outWeight, 0.0f, 1.0f) : Keyframe::kDefaultWeight;
  float w1 = k1.InWeighted() ? std::clamp(k1.inWeight, 0.0f, 1.0f) : Keyframe::kDefaultWeight;
  // A handle lies on its key's tangent, weight times dt away: value 2, slope 0.5, weight 0.5 and
  // dt 4 give 3.
  float y1 = k0.value + k0.outTangent * w0 * dt;
  float y2 = k1.value - k1.inTangent * w1 * dt;
  float u = SolveBezierTime(w0, 1.0f - w1, s);
  return Bezier(k0.value, y1, y2, k1.value, u);
}

void AnimationCurve::SmoothTangents(int index, float weight) {
  if (index < 0 || index >= Length()) throw std::out_of_range("AnimationCurve key index out of range");
  Keyframe& k = keys_[static_cast<size_t>(index)];
  bool hasPrev = index > 0, hasNext = index + 1 < Length();
  float in = 0, out = 0;
  if (hasPrev) {
    const Keyframe& p = keys_[static_cast<size_t>(index - 1)];
    float dt = k.time - p.time;
    in = dt != 0 ? (k.value - p.value) / dt : 0.0f;
  }
  if (hasNext) {
    const Keyframe& n = keys_[static_cast<size_t>(index + 1)];
    float dt = n.time - k.time;
    out = dt != 0 ? (n.value - k.value) / dt : 0.0f;
  }
  // An end key has one neighbour and uses that slope for both sides; a lone key gets 0.
  if (!hasPrev) in = out;
  if (!hasNext) out = in;
  float w = std::clamp(weight, -1.0f, 1.0f);
  // Weight -1 takes only the incoming slope, 1 only the outgoing, 0 their mean: slopes 1 and 2
  // give 1.5, or 1.75 at weight 0.5.
  float tangent = 0.5f * (1.0f - w) * in + 0.5f * (1.0f + w) * out;
  k.inTangent = tangent;
  k.outTangent = tangent;
}

void ReadJson(const nlohmann::json& j, AnimationCurve& out, SerializeContext& ctx) {
  std::vector<Keyframe> keys;
  ReadJson(j, keys, ctx);
  // Anything but an array leaves out as it was.
  if (!j.is_array()) return;
  // Stable, so keys that share a time keep their order in the text, which decides the direction of
  // the jump.
  std::stable_sort(keys.begin(), keys.end(), [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
  out.SetKeys(std::move(keys));
}

void WriteJson(nlohmann::json& j, const AnimationCurve& v) { WriteJson(j, v.Keys()); }

}  // namespace engine
