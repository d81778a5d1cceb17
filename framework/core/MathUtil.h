#pragma once

class MathUtil {
 public:
  // 0.5 sin(t - pi/2) with t the scaled seconds since start: a wave between
  // -0.5 and 0.5 of period 2 pi, -0.5 at the start. val takes no part.
  static float TimeCurve(float val);
};
