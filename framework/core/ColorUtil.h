/*
 * Static helpers of two kinds: those taking a Color by value return a changed copy, while those
 * taking a SpriteRenderer write one channel into it. Nothing is clamped, so results can leave the
 * range 0 to 1.
 */
#pragma once
// Colour arithmetic and tinting of sprite renderers.
#include "engine/core/Math.h"

namespace engine {
class SpriteRenderer;
}

class ColorUtil {
 public:
  static engine::Color SetR(engine::Color color, float value) { return {value, color.g, color.b, color.a}; }
  static engine::Color SetG(engine::Color color, float value) { return {color.r, value, color.b, color.a}; }
  static engine::Color SetB(engine::Color color, float value) { return {color.r, color.g, value, color.a}; }
  static engine::Color SetA(engine::Color color, float value) { return {color.r, color.g, color.b, value}; }
  // Alpha is kept: 0.5 on (0.8, 0.4, 0.2, 1) gives (0.4, 0.2, 0.1, 1).
  static engine::Color MultiRGB(engine::Color color, float value) {
    return {color.r * value, color.g * value, color.b * value, color.a};
  }
  // Moves red, green and blue by ratio of their distance to 1 and keeps alpha: 0.2 at ratio 0.5
  // gives 0.2 + 0.8 * 0.5 = 0.6.
  static engine::Color BlendWhite(engine::Color color, float ratio) {
    return {color.r + (1 - color.r) * ratio, color.g + (1 - color.g) * ratio, color.b + (1 - color.b) * ratio, color.a};
  }
  // Unclamped, every channel alike.
  static engine::Color Between(engine::Color color, engine::Color target, float ratio) {
    return {color.r + (target.r - color.r) * ratio, color.g + (target.g - color.g) * ratio,
            color.b + (target.b - color.b) * ratio, color.a + (target.a - color.a) * ratio};
  }
  static void SetRed(engine::SpriteRenderer* renderer, float value);
  static void SetGreen(engine::SpriteRenderer* renderer, float value);
  static void SetBlue(engine::SpriteRenderer* renderer, float value);
  static void SetAlpha(engine::SpriteRenderer* renderer, float value);
};
