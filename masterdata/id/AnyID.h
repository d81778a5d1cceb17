#pragma once
// A value of any ID type, with its type: what the interfaces of the ID types
// are at run time (`ID.IID` as a result of TypeID::CreateInstance, the
// constructor caches, per-value asset owners). Dispatches through the type's
// registry row; a default AnyID has no type and is never valid.
#include <cstdint>
#include <optional>
#include <string>

#include "masterdata/id/IDTypeInfo.h"

namespace ID {

class AnyID {
 public:
  AnyID() = default;
  AnyID(const IDTypeInfo& type, std::int32_t value) : type_(&type), value_(value) {}
  template <class T>
    requires requires(T t) {
      { T::StaticIDType() } -> std::same_as<const IDTypeInfo&>;
      t.IntValue();
    }
  AnyID(T id) : AnyID(T::StaticIDType(), id.IntValue()) {}

  const IDTypeInfo* Type() const { return type_; }
  std::int32_t IntValue() const { return value_; }
  void IntValue(std::int32_t value) { value_ = value; }
  bool IsValid() const;
  std::string EnumName() const;
  std::string ToString() const;
  void Clamp();
  void SetClampValue(std::int32_t value);
  // Same type and number.
  bool Equals(const AnyID& other) const { return type_ != nullptr && type_ == other.type_ && value_ == other.value_; }
  std::int32_t GetHashCode() const { return value_; }

  // Whether the type declares the interface (or one deriving from it).
  template <class Tag>
  bool Is() const {
    return type_ != nullptr && type_->Implements(Tag::Info());
  }
  // The type's operations for the interface; none when it does not declare it.
  template <class Tag>
  const typename Tag::Ops* Ops() const {
    return type_ ? static_cast<const typename Tag::Ops*>(type_->FindOps(Tag::Info())) : nullptr;
  }
  // The value as the concrete type T, when it is one.
  template <class T>
  std::optional<T> As() const {
    if (type_ != &T::StaticIDType()) return std::nullopt;
    return T(value_);
  }

 private:
  const IDTypeInfo* type_ = nullptr;
  std::int32_t value_ = 0;
};

}  // namespace ID
