#pragma once
// Gives a class a typed shallow copy: members are copied, and what they point
// to is shared.
#include <typeinfo>

template <class TClass>
class CloneableClass {
 public:
  CloneableClass() = default;
  virtual ~CloneableClass() = default;

  // Fails with std::bad_cast when the object is not a TClass.
  TClass Clone() const {
    const auto* self = dynamic_cast<const TClass*>(this);
    if (!self) throw std::bad_cast();
    return *self;
  }

 protected:
  CloneableClass(const CloneableClass&) = default;
  CloneableClass& operator=(const CloneableClass&) = default;
};
