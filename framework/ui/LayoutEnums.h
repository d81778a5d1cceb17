#pragma once
// The enumerations the layout fitters share. ePadding, eLayoutBehavior and
// (for the screen-size and parent-layout fitters) eAxis are read as flags;
// "all" is every bit set (-1).
#include "engine/core/Enum.h"

namespace ValsetEngine::UI {

TW_ENUM(ePadding, Top = 1, Bottom = 2, Left = 4, Right = 8)
TW_ENUM(eAxis, Vertical = 1, Horizontal = 2)
TW_ENUM(eLayoutBehavior, SelfController = 1, LayoutElement = 2)

template <class E>
constexpr E AllFlags() {
  return static_cast<E>(-1);
}

template <class E>
constexpr bool HasFlag(E value, E flag) {
  return (static_cast<int>(value) & static_cast<int>(flag)) != 0;
}

}  // namespace ValsetEngine::UI
