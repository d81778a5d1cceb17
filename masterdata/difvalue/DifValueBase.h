#pragma once
// DifValue::DifValueBase<T>: one value of T per difficulty, entry i for the
// difficulty whose number is i (ID::DifficultID). It lives beside the
// difficulty type because its size and its enumeration index come from it.
//
// Content gives {"Value": [...]}, kept with the stored length.
#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Serialize.h"
#include "engine/core/TypeInfo.h"
#include "masterdata/ids/DifficultID.h"

namespace DifValue {

namespace detail {

// The text of one entry in ToString: decimal numbers, True or False, the string itself.
std::string EntryText(std::int32_t v);
std::string EntryText(float v);
std::string EntryText(bool v);
std::string EntryText(const std::string& v);

// The entries as JSON, whatever T is (std::vector<bool> has no element references).
template <class T>
struct Entries {
  std::vector<T> items;
};
template <class T>
void ReadJson(const nlohmann::json& j, Entries<T>& out, engine::SerializeContext& ctx) {
  if (engine::json_detail::KindOf(j) != engine::json_detail::Kind::Array)
    return engine::json_detail::WrongKind(j, "array", ctx);
  std::vector<T> items;
  for (std::size_t i = 0; i < engine::json_detail::Size(j); ++i) {
    T item{};
    using engine::ReadJson;
    ReadJson(engine::json_detail::At(j, i), item, ctx);
    items.push_back(std::move(item));
  }
  out.items = std::move(items);
}
template <class T>
void WriteJson(nlohmann::json& j, const Entries<T>& v) {
  engine::json_detail::SetArray(j);
  for (const T& item : v.items) {
    using engine::WriteJson;
    WriteJson(engine::json_detail::Append(j), T(item));
  }
}

}  // namespace detail

template <class T>
class DifValueBase : public engine::Reflectable {
 public:
  using Self = DifValueBase;
  using Super = engine::Reflectable;
  static const engine::TypeInfo& StaticType() {
    static const engine::TypeInfo& info =
        engine::TypeBuilder<DifValueBase>::Build("DifValue.DifValueBase", &engine::Reflectable::StaticType, false);
    return info;
  }
  const engine::TypeInfo& GetTypeInfo() const override { return StaticType(); }
  static void ReflectMembers(engine::TypeBuilder<DifValueBase>& t) {
    t.template Field<detail::Entries<T>>(
        "Value", [](const DifValueBase& o) { return detail::Entries<T>{o.Value}; },
        [](DifValueBase& o, detail::Entries<T> e) { o.Value = std::move(e.items); });
  }

  // Four default entries (0, 0.0, false, empty).
  DifValueBase() : Value(static_cast<std::size_t>(ID::DifficultID::Count())) {}
  // Four entries, then Set with args.
  explicit DifValueBase(const std::vector<T>& args) : DifValueBase() { Set(args); }
  // Four entries, then the source's entries at the same positions (a shorter
  // source leaves the rest at their defaults; a longer one does not fit).
  DifValueBase(const DifValueBase& other) : DifValueBase() {
    if (other.Value.size() > Value.size())
      throw std::invalid_argument("DifValue: a source of " + std::to_string(other.Value.size()) +
                                  " entries does not fit " + std::to_string(Value.size()));
    std::copy(other.Value.begin(), other.Value.end(), Value.begin());
  }
  DifValueBase(DifValueBase&&) noexcept = default;
  DifValueBase& operator=(const DifValueBase& other) {
    DifValueBase copy(other);
    Value = std::move(copy.Value);
    return *this;
  }
  DifValueBase& operator=(DifValueBase&&) noexcept = default;
  ~DifValueBase() override = default;

  // Entry index of Value; an index outside it fails with std::out_of_range.
  typename std::vector<T>::reference operator[](int index) { return Value.at(Checked(index)); }
  typename std::vector<T>::const_reference operator[](int index) const { return Value.at(Checked(index)); }
  T Get(ID::DifficultID::Enum difficulty) const { return (*this)[static_cast<int>(difficulty)]; }
  void Set(ID::DifficultID::Enum difficulty, T value) { (*this)[static_cast<int>(difficulty)] = std::move(value); }
  // Copies the first min(args, entries) values; the entries behind keep theirs.
  void Set(const std::vector<T>& args) {
    for (std::size_t i = 0; i < args.size() && i < Value.size(); ++i) Value[i] = args[i];
  }

  // Each entry's text followed by ",".
  virtual std::string ToString() const {
    std::string out;
    for (std::size_t i = 0; i < Value.size(); ++i) out += detail::EntryText(T(Value[i])) + ",";
    return out;
  }

  std::vector<T> Value;

 private:
  static std::size_t Checked(int index) {
    if (index < 0) throw std::out_of_range("DifValue: index " + std::to_string(index));
    return static_cast<std::size_t>(index);
  }
};

// The four kinds of entry, compiled once in DifValueBase.cpp (their type
// records and virtual members would otherwise come again in every includer).
extern template class DifValueBase<std::int32_t>;
extern template class DifValueBase<float>;
extern template class DifValueBase<bool>;
extern template class DifValueBase<std::string>;

}  // namespace DifValue
