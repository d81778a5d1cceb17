/*
 * Makes the label texts of speeds, rhythms and flicks, and steps a flick's direction and animation
 * through their choices. Speed and Rhythm leave the HGrid label to DefaultLabel and otherwise show
 * their own values.
 */
#include <cmath>

#include "framework/core/DisplayText.h"
#include "play/score/edit/Flick.h"
#include "play/score/edit/Rhythm.h"
#include "play/score/edit/Speed.h"

namespace Score::Edit {

namespace {

// The custom number form "#.##": at most two decimals, no trailing zeros and
// no zero before the point (0.5 gives ".5", 0 gives "").
std::string UpToTwoDecimals(float value) {
  // Rounding to whole hundredths first leaves only integer work: 1.5 becomes 150 and prints as
  // "1.5", -0.5 becomes -50 and prints as "-.5".
  long long cents = std::llround(static_cast<double>(value) * 100.0);
  std::string sign = cents < 0 ? "-" : "";
  long long magnitude = cents < 0 ? -cents : cents;
  std::string text = magnitude / 100 ? std::to_string(magnitude / 100) : "";
  long long fraction = magnitude % 100;
  if (fraction) {
    // The padding zero keeps 0.05 (".05") apart from 0.5, whose 50 loses its last zero and gives
    // ".5".
    std::string digits = (fraction < 10 ? "0" : "") + std::to_string(fraction);
    if (digits.back() == '0') digits.pop_back();
    text += "." + digits;
  }
  return text.empty() ? text : sign + text;
}

}  // namespace

std::string Speed::ItemLabel(ItemLabelID labelID) const {
  if (labelID == ItemLabelID::HGrid) return DefaultLabel(*this, labelID);
  return UpToTwoDecimals(Magnification);
}

std::string Rhythm::ItemLabel(ItemLabelID labelID) const {
  if (labelID == ItemLabelID::HGrid) return DefaultLabel(*this, labelID);
  return DisplayText(Bpm) + " " + std::to_string(Molecule) + "/" + std::to_string(Denominator);
}

void Flick::IncrementDirection() {
  // Because each direction other than Up leads to Up, repeated calls swap between Up and the one
  // side the lane gives.
  if (Direction == ID::Direction4ID::Up)
    Direction = LaneID() == ID::LaneID::Left ? ID::Direction4ID::Right : ID::Direction4ID::Left;
  else
    Direction = ID::Direction4ID::Up;
}

void Flick::IncrementAnimType() {
  int t = (static_cast<int>(AnimType) + 1) % 4;
  if (t == static_cast<int>(eAnimType::None)) t = (t + 1) % 4;
  // Tested last, so that an Auto reached by skipping None is replaced as well.
  if (t == static_cast<int>(eAnimType::Auto)) t = static_cast<int>(eAnimType::Ready);
  AnimType = static_cast<eAnimType>(t);
}

std::string Flick::ItemLabel(ItemLabelID labelID) const {
  if (labelID == ItemLabelID::Default)
    return engine::EnumName(AnimType) + ", " + std::to_string(AnimGrid) + " " + std::to_string(DispIndex);
  return Direction.EnumName().substr(0, 1) + " " + DefaultLabel(*this, labelID);
}

}  // namespace Score::Edit
