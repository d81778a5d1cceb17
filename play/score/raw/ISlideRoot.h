#pragma once
// A slide as its vertices see it.
#include <vector>

namespace Score::Raw {

class ISlideVertex;

class ISlideRoot {
 public:
  virtual ~ISlideRoot() = default;

  virtual std::vector<ISlideVertex*> IVertexList() const = 0;
  virtual bool IsValid() const = 0;
  virtual ISlideVertex* First() const = 0;
  virtual ISlideVertex* Last() const = 0;
  virtual std::vector<ISlideVertex*> StartBetweenList() const = 0;
  virtual ISlideVertex* GetNext(int index) const = 0;
  virtual ISlideVertex* GetBefore(int index) const = 0;
  virtual int IndexOfVertex(const ISlideVertex* vertex) const = 0;
  virtual bool IsFlowTapSlide() const = 0;
  // The slide's own grid and second: its vertices' are relative to them.
  virtual int RootGrid() const = 0;
  virtual float RootSecond() const = 0;

 protected:
  ISlideRoot() = default;
  ISlideRoot(const ISlideRoot&) = default;
  ISlideRoot& operator=(const ISlideRoot&) = default;
};

}  // namespace Score::Raw
