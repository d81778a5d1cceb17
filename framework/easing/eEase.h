#pragma once
// The easing shapes, in table order (Linear and Step included).
#include "engine/core/Enum.h"

TW_ENUM(eEase, EaseInQuad = 0, EaseOutQuad = 1, EaseInOutQuad = 2, EaseInCubic = 3, EaseOutCubic = 4,
        EaseInOutCubic = 5, EaseInQuart = 6, EaseOutQuart = 7, EaseInOutQuart = 8, EaseInQuint = 9,
        EaseOutQuint = 10, EaseInOutQuint = 11, EaseInSine = 12, EaseOutSine = 13, EaseInOutSine = 14,
        EaseInExpo = 15, EaseOutExpo = 16, EaseInOutExpo = 17, EaseInCirc = 18, EaseOutCirc = 19,
        EaseInOutCirc = 20, Linear = 21, Spring = 22, EaseInBounce = 23, EaseOutBounce = 24,
        EaseInOutBounce = 25, EaseInBack = 26, EaseOutBack = 27, EaseInOutBack = 28, EaseInElastic = 29,
        EaseOutElastic = 30, EaseInOutElastic = 31, Step = 32)

// Number of shapes; values 0 .. kEaseCount - 1 are defined.
inline constexpr int kEaseCount = 33;
