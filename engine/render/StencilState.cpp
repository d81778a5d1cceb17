/*
 * Evaluates the stencil rule for a single pixel value, keeping to the low 8 bits for the
 * comparison and for what is written.
 */
#include "engine/render/StencilState.h"

namespace engine {

bool StencilState::Passes(int value) const {
  if (!enabled) return true;
  // The reference stands on the left: Less passes for reference 1 against a stored 2, not the
  // reverse.
  int r = reference & readMask & 255, v = value & readMask & 255;
  switch (compare) {
    case CompareFunction::Never:
      return false;
    case CompareFunction::Less:
      return r < v;
    case CompareFunction::Equal:
      return r == v;
    case CompareFunction::LessEqual:
      return r <= v;
    case CompareFunction::Greater:
      return r > v;
    case CompareFunction::NotEqual:
      return r != v;
    case CompareFunction::GreaterEqual:
      return r >= v;
    case CompareFunction::Disabled:
    case CompareFunction::Always:
    default:
      return true;
  }
}

int StencilState::Apply(int value) const {
  if (!Writes()) return value;
  int target = pass == StencilOp::Replace ? reference : 0;
  int m = writeMask & 255;
  // Bits outside the write mask survive: 0x35 replaced by 0xA2 under mask 0x0F leaves 0x32.
  return ((value & ~m) | (target & m)) & 255;
}

}  // namespace engine
