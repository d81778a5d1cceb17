#pragma once
// How a draw item takes part in the stencil: the test of the frame's
// stencil value against a reference (through a read mask), what a passing
// pixel writes (through a write mask), and which colour channels it draws.
//
// Coverage is the item's own alpha: a pixel counts as drawn where the item's
// drawn alpha is above zero, so a sprite's shape (not its box) writes the
// stencil. The off-screen software device keeps an exact 8-bit stencil; a
// window's renderer has none and falls back to the box clip of the masks.
#include "engine/core/Enum.h"

namespace engine {

TW_ENUM(StencilOp, Keep, Zero, Replace)
TW_ENUM(CompareFunction, Disabled, Never, Less, Equal, LessEqual, Greater, NotEqual, GreaterEqual, Always)

namespace ColorWriteMask {
constexpr int None = 0;
constexpr int Alpha = 1;
constexpr int Blue = 2;
constexpr int Green = 4;
constexpr int Red = 8;
constexpr int All = 15;
}  // namespace ColorWriteMask

struct StencilState {
  bool enabled = false;
  int reference = 0;
  StencilOp pass = StencilOp::Keep;
  CompareFunction compare = CompareFunction::Always;
  int readMask = 255;
  int writeMask = 255;
  int colorWriteMask = ColorWriteMask::All;

  // Whether a pixel holding `value` passes the test.
  bool Passes(int value) const;
  // The value a passing pixel holding `value` is left with.
  int Apply(int value) const;
  bool Writes() const { return enabled && pass != StencilOp::Keep && (writeMask & 255) != 0; }
  bool Tests() const {
    return enabled && compare != CompareFunction::Always && compare != CompareFunction::Disabled;
  }
  friend bool operator==(const StencilState&, const StencilState&) = default;
};

}  // namespace engine
