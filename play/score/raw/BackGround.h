/*
 * Plain data whose copies are all member-wise, so a field added here reaches Copy and Clone
 * without further work.
 */
#pragma once
// A change of background picture, with its transition.
#include <memory>

#include "engine/core/Enum.h"
#include "play/score/raw/Base.h"

namespace Score::Raw {

class BackGround : public Base {
 public:
  TW_NESTED_ENUM(eTransitType, Fade = 0, End = 1)

  int Index = 0;  // the background picture
  eTransitType TransitType = eTransitType::Fade;
  int TransitionGrid = 0;  // ticks

  BackGround() = default;
  explicit BackGround(int grid) : Base(grid, 0.0f) {}
  BackGround(const BackGround& orig) = default;
  BackGround& operator=(const BackGround&) = default;

  void Copy(const BackGround& data) { *this = data; }
  // Not virtual: called on an editable background through this type, it returns a plain one
  // without selection or layer.
  std::shared_ptr<BackGround> Clone() const { return std::make_shared<BackGround>(*this); }

  std::string ToString() const override;
};

}  // namespace Score::Raw
