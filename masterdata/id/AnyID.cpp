/*
 * Answers validity, naming and clamping through the registry row the value carries, so the count
 * and names are those of its run-time type. Without a type the value is invalid, is named from an
 * empty list and is clamped with a count of 0.
 */
#include "masterdata/id/AnyID.h"

#include "masterdata/id/IDValue.h"

namespace ID {

bool AnyID::IsValid() const { return type_ != nullptr && detail::IsInDomain(value_, type_->Count()); }

std::string AnyID::EnumName() const {
  if (!type_) return detail::EnumNameOf({}, value_);
  return detail::EnumNameOf(type_->EnumNames(), value_);
}

std::string AnyID::ToString() const { return detail::ToStringOf(value_, EnumName()); }

void AnyID::Clamp() { value_ = detail::Clamped(value_, type_ ? type_->Count() : 0); }

void AnyID::SetClampValue(std::int32_t value) {
  value_ = value;
  Clamp();
}

}  // namespace ID
