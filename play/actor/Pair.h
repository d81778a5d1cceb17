#pragma once
// Actor.Pair<T>: one value for the left and one for the right side of the
// stage (left: the main character, right: the partner). Index 0 is Left and
// 1 is Right; any other index reads the type's default and writes nothing.
// A pair reads and writes as {"Left": ..., "Right": ...}, so a pair field
// can be filled in scene content.
#include <array>
#include <nlohmann/json_fwd.hpp>

#include "engine/core/Serialize.h"

namespace Actor {

template <class T>
class Pair {
 public:
  Pair() = default;
  Pair(T left, T right) : Left(std::move(left)), Right(std::move(right)) {}
  virtual ~Pair() = default;
  Pair(const Pair&) = default;
  Pair& operator=(const Pair&) = default;

  T Left{};
  T Right{};

  static constexpr int Count() { return 2; }
  // A new array: left, then right.
  std::array<T, 2> Array() const { return {Left, Right}; }

  T operator[](int index) const { return Get(index); }
  T Get(int index) const {
    switch (index) {
      case 0: return Left;
      case 1: return Right;
      default: return T{};
    }
  }
  void Set(int index, T value) {
    switch (index) {
      case 0: Left = std::move(value); break;
      case 1: Right = std::move(value); break;
      default: break;
    }
  }

  // Left, then right; nothing for an empty action.
  template <class F>
  void Each(F&& action) const {
    if (!IsCallable(action)) return;
    action(Left);
    action(Right);
  }
  // (Left, 0), then (Right, 1); nothing for an empty action.
  template <class F>
  void Indexed(F&& action) const {
    if (!IsCallable(action)) return;
    action(Left, 0);
    action(Right, 1);
  }

  // Both sides back to the type's default.
  void Reset() {
    Left = T{};
    Right = T{};
  }

 private:
  template <class F>
  static bool IsCallable(const F& action) {
    if constexpr (requires { static_cast<bool>(action); }) return static_cast<bool>(action);
    else return true;
  }
};

template <class T>
void ReadJson(const nlohmann::json& j, Pair<T>& out, engine::SerializeContext& ctx) {
  namespace jd = engine::json_detail;
  if (jd::KindOf(j) != jd::Kind::Object) return jd::WrongKind(j, "object", ctx);
  using engine::ReadJson;
  if (const nlohmann::json* left = jd::Find(j, "Left")) ReadJson(*left, out.Left, ctx);
  if (const nlohmann::json* right = jd::Find(j, "Right")) ReadJson(*right, out.Right, ctx);
}

template <class T>
void WriteJson(nlohmann::json& j, const Pair<T>& v) {
  namespace jd = engine::json_detail;
  jd::SetObject(j);
  using engine::WriteJson;
  WriteJson(jd::Member(j, "Left"), v.Left);
  WriteJson(jd::Member(j, "Right"), v.Right);
}

}  // namespace Actor
