// Judgement by timing window, and the millisecond offset texts.
#include "masterdata/ids/JudgeLimitID.h"

#include <cmath>

#include "masterdata/ids/JudgeLimitRecord.h"

namespace ID {
namespace {

// The bound is signed: GetJudgeLimit compares the Fast bounds with negative gaps, so they have to
// be negative for those windows to match.
float Bound(JudgeLimitID::Enum window) { return JudgeLimitID::GetRecord(window).Second; }

}  // namespace

// A gap of exactly 0 is tested on the late side. With example bounds of 0.03 for JustPlusLate and
// 0.05 for JustLate, a gap of 0.03 gives JustLate.
JudgeLimitID::Enum JudgeLimitID::GetJudgeLimit(float gap, bool allowOutRange) {
  // Each window is tested against its own bound only, inner windows first;
  // every comparison is strict, so a gap on a bound belongs outward.
  if (gap >= 0.0f) {
    if (gap < Bound(Enum::JustPlusLate)) return Enum::JustPlusLate;
    if (gap < Bound(Enum::JustLate)) return Enum::JustLate;
    if (gap < Bound(Enum::GoodLate)) return Enum::GoodLate;
    if (gap < Bound(Enum::BadLate)) return Enum::BadLate;
    // Past the last bound the caller chooses: Invalid when out of range is allowed, else the
    // outermost window on that side.
    return allowOutRange ? Enum::Invalid : Enum::BadLate;
  }
  if (gap < 0.0f) {
    if (gap > Bound(Enum::JustPlusFast)) return Enum::JustPlusFast;
    if (gap > Bound(Enum::JustFast)) return Enum::JustFast;
    if (gap > Bound(Enum::GoodFast)) return Enum::GoodFast;
    if (gap > Bound(Enum::BadFast)) return Enum::BadFast;
    return allowOutRange ? Enum::Invalid : Enum::BadFast;
  }
  return Enum::Invalid;  // not a number
}

JudgeID::Enum JudgeLimitID::GetJudgeID(float gap, bool allowOutRange) {
  Enum window = GetJudgeLimit(gap, allowOutRange);
  // Leaves before the record lookup, so a gap without a window never takes its judge from a row.
  if (window == Enum::Invalid) return ::ID::JudgeID::Enum::Invalid;
  return GetRecord(window).JudgeID.Value;
}

void JudgeLimitID::GetDispFormat(std::string& builder, int ms, std::string_view text, bool isColorFlip) {
  // The flip affects the colour only, since the text is appended as given: ms 5 flipped becomes -5
  // and turns blue.
  int sign = isColorFlip ? -ms : ms;
  if (sign == 0) {
    builder += text;
    return;
  }
  builder += sign < 0 ? "<color=#6666bb>" : "<color=#bb6666>";
  builder += text;
  builder += "</color>";
}

std::string JudgeLimitID::GetDispFormat(int ms, std::string_view text) {
  std::string builder;
  GetDispFormat(builder, ms, text, false);
  return builder;
}

void JudgeLimitID::GetDispFormat(std::string& builder, int ms, bool unit, bool color, bool isColorFlip) {
  if (ms == 0) {
    builder += unit ? "0ms" : "0";
    return;
  }
  const char* blue = "<color=#6666ff>";
  const char* red = "<color=#ff6666>";
  // The inequality acts as an exclusive or: -12 is blue unflipped and red flipped.
  if (color) builder += (ms < 0) != isColorFlip ? blue : red;
  // to_string writes the minus itself, so only the plus is added: 12 with unit reads +12ms, -12
  // reads -12ms.
  if (ms > 0) builder += "+";
  builder += std::to_string(ms);
  if (unit) builder += "ms";
  if (color) builder += "</color>";
}

std::string JudgeLimitID::GetDispFormat(int ms, bool unit, bool color) {
  std::string builder;
  GetDispFormat(builder, ms, unit, color, false);
  return builder;
}

}  // namespace ID
