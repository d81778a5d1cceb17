#pragma once
// ID.RecordBase: the base class of every master-data row (`ID.<Stem>Record`).
// Rows are plain objects whose fields are registered with TW_FIELD, so a
// table file gives them by name; a missing key keeps the field's default.
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <type_traits>

#include "engine/core/Serialize.h"
#include "engine/core/TypeInfo.h"

namespace ID {

class RecordBase : public engine::Reflectable {
  TW_TYPE(RecordBase, engine::Reflectable)
 public:
  RecordBase() = default;
};

template <class T>
concept RecordClass = std::is_base_of_v<RecordBase, T>;

// A run-time copy of a row, of the row's own class.
template <RecordClass T>
std::shared_ptr<T> CopyRecord(const std::shared_ptr<T>& row) {
  if (!row) return nullptr;
  if (std::unique_ptr<engine::Reflectable> copy = row->GetTypeInfo().Copy(*row))
    if (auto* typed = dynamic_cast<T*>(copy.get())) {
      copy.release();
      return std::shared_ptr<T>(typed);
    }
  return std::make_shared<T>(*row);
}

// Rows in a table file: an object of fields, or null for an empty row.
template <RecordClass T>
void ReadJson(const nlohmann::json& j, std::shared_ptr<T>& out, engine::SerializeContext& ctx) {
  using engine::json_detail::Kind;
  switch (engine::json_detail::KindOf(j)) {
    case Kind::Null: out.reset(); return;
    case Kind::Object: {
      auto row = std::make_shared<T>();
      engine::ReadFields(j, *row, row->GetTypeInfo(), ctx);
      out = std::move(row);
      return;
    }
    default: engine::json_detail::WrongKind(j, "record object or null", ctx);
  }
}
template <RecordClass T>
void WriteJson(nlohmann::json& j, const std::shared_ptr<T>& row) {
  if (!row) return;  // stays null
  engine::WriteFields(j, *row, row->GetTypeInfo());
}

}  // namespace ID
