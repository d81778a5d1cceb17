#pragma once
// Quaternion and Matrix4x4 complete, with glm's operators on them.
#include <glm/ext/quaternion_float.hpp>
#include <glm/mat4x4.hpp>

#include "engine/core/Math.h"

namespace engine {

// A rotation kept where the quaternion type is only declared (x, y, z, w).
inline Vector4 ToXyzw(const Quaternion& q) { return {q.x, q.y, q.z, q.w}; }
inline Quaternion FromXyzw(const Vector4& v) { return Quaternion(v.w, v.x, v.y, v.z); }

}  // namespace engine
