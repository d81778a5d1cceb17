#pragma once
// What every chart event offers: its place in time (grid ticks, seconds) and
// across its lane (units of the width resolution).
#include "masterdata/ids/LaneID.h"

namespace Score::Raw {

class IBase {
 public:
  virtual ~IBase() = default;

  virtual int Grid() const = 0;
  virtual void Grid(int value) = 0;
  virtual float Second() const = 0;
  virtual void Second(float value) = 0;
  virtual int StartPos() const = 0;
  virtual void StartPos(int value) = 0;
  virtual int Width() const = 0;
  virtual void Width(int value) = 0;
  virtual int EndPos() const = 0;
  virtual float StartRatio() const = 0;
  virtual float WidthRatio() const = 0;
  virtual float EndRatio() const = 0;
  virtual ID::LaneID LaneID() const = 0;
  virtual int Mirror() = 0;

 protected:
  IBase() = default;
  IBase(const IBase&) = default;
  IBase& operator=(const IBase&) = default;
};

}  // namespace Score::Raw
