/*
 * Abstract view through which a vertex gives its slide, its index and its neighbours without
 * exposing the concrete class.
 */
#pragma once
// A slide vertex as its neighbours see it.

namespace Score::Raw {

// A forward declaration is enough for pointers, and it keeps this header and ISlideRoot.h from
// including each other.
class ISlideRoot;

class ISlideVertex {
 public:
  virtual ~ISlideVertex() = default;

  virtual ISlideRoot* Root() const = 0;
  virtual void Root(ISlideRoot* value) = 0;
  virtual int Index() const = 0;
  virtual ISlideVertex* Next() const = 0;
  virtual ISlideVertex* Before() const = 0;
  virtual const ISlideVertex* Primary() const = 0;
  virtual const ISlideVertex* Secondary() const = 0;
  virtual bool IsFirst() const = 0;
  virtual bool IsEnd() const = 0;

 protected:
  ISlideVertex() = default;
  ISlideVertex(const ISlideVertex&) = default;
  ISlideVertex& operator=(const ISlideVertex&) = default;
};

}  // namespace Score::Raw
