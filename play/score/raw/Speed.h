#pragma once
// A change of scroll speed.
#include <memory>

#include "play/score/Initial.h"
#include "play/score/raw/Base.h"

namespace Score::Raw {

class Speed : public Base {
 public:
  float Magnification = Initial::Speed;
  // Run time only: the list neighbours (made by preparation).
  Speed* Next = nullptr;
  Speed* Before = nullptr;

  Speed() = default;
  Speed(int grid, float magnification) : Base(grid, 0.0f), Magnification(magnification) {}
  // Grid, second and magnification; not the links.
  Speed(const Speed& orig) : Base(orig), Magnification(orig.Magnification) {}
  Speed& operator=(const Speed&) = delete;

  void Copy(const Speed& data) {
    Base::Copy(data);
    Magnification = data.Magnification;
  }
  std::shared_ptr<Speed> Clone() const { return std::make_shared<Speed>(*this); }

  Speed* Primary() { return Next ? this : Before; }
  Speed* Secondary() { return Next ? Next : this; }
  bool IsFirst() const { return Before == nullptr; }
  bool IsEnd() const { return Next == nullptr; }

  std::string ToString() const override;
};

}  // namespace Score::Raw
