#pragma once
// Markers that the table editor reads off record fields and enumerations:
// how a field is edited and labelled. Each is a small value; a tool keeps
// them beside the field they describe.
#include <cstdint>
#include <string>
#include <utility>

// The base of the markers (the editor's field-attribute kind).
class PropertyAttribute {
 public:
  virtual ~PropertyAttribute() = default;
};

// The field is edited as an enumeration.
class EnumAttribute : public PropertyAttribute {};

namespace ID {

// The column label of a record field.
class ColumnLabelAttribute : public PropertyAttribute {
 public:
  explicit ColumnLabelAttribute(std::string name) : Name(std::move(name)) {}
  std::string Name;
};

// An array field of fixed length.
class FixArrayAttribute : public PropertyAttribute {
 public:
  explicit FixArrayAttribute(std::int32_t length) : Length(length) {}
  std::int32_t Length;
};

// The field that labels a row.
class IDLabelAttribute : public PropertyAttribute {};

// The primary label field of a row.
class IDPrimaryLabelAttribute : public PropertyAttribute {};

// A string field that holds rich text.
class RichTextAttribute : public PropertyAttribute {};

}  // namespace ID
