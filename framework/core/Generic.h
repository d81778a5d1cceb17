#pragma once
// Construction of a type given as a type argument. The constructor is chosen
// by the parameter types given as type arguments, not by the arguments' own
// types: Construct<Point, int, float>(grid, second).
#include <type_traits>
#include <utility>
#include <vector>

class Generic {
 public:
  Generic() = delete;

  template <class T, class... P>
    requires std::is_constructible_v<T, P...>
  static T Construct(std::type_identity_t<P>... p) {
    return T(std::forward<P>(p)...);
  }

  // With the constructor that takes one array of P1.
  template <class T, class P1>
    requires std::is_constructible_v<T, std::vector<P1>>
  static T Construct(std::vector<P1> p1) {
    return T(std::move(p1));
  }
};
