// The ID value type of one schema: <Stem>ID.h and <Stem>ID.cpp.
#include <algorithm>

#include "tools/idgen/Emit.h"
#include "tools/idgen/Text.h"
#include "tools/idgen/TypeMap.h"

namespace idgen {
namespace {

// Splits headers into system and project groups. The sets sort and drop duplicates, so the order
// of Add calls does not affect the output. System names lose their brackets: "<span>" is stored as
// "span".
struct Includes {
  std::set<std::string> system;
  std::set<std::string> project;
  void Add(const std::string& header) {
    if (!header.empty() && header.front() == '<' && header.back() == '>')
      system.insert(header.substr(1, header.size() - 2));
    else
      project.insert(header);
  }
};

// Fields of the type's record and its bases (the getters), base fields first.
std::vector<Field> RecordFields(const SchemaSet& set, const IdSchema& s) {
  // Empty for a type without a record. The header and the source both walk this list, so getter
  // declarations and definitions stay matched.
  std::vector<Field> fields;
  if (!s.HasRecord()) return fields;
  for (const RecordDef* r : set.RecordChain(s.RecordClass()))
    fields.insert(fields.end(), r->fields.begin(), r->fields.end());
  return fields;
}

// A getter that is not by value returns a reference into the row that Record() picked, so no copy
// is made.
std::string GetterType(const Field& f) { return f.byValue ? f.cppType : "const " + f.cppType + "&"; }

// Generated types named in getter types and extension members, other than the type itself.
struct References {
  std::set<std::string> forward;   // class names to declare ahead
  std::set<std::string> before;    // headers needed complete (nested enumerations)
  std::set<std::string> after;     // headers of other ID types, included after the class
};

// Gathers the getter types and extra members into one text and searches it for generated names. A
// field without a getter adds nothing. A getter type FooID gives a forward declaration and a later
// include, FooID::Enum gives an include before the class, and FooRecord gives a forward
// declaration alone.
References ReferencesOf(const SchemaSet& set, const IdSchema& s) {
  References refs;
  std::string text;
  for (const Field& f : RecordFields(set, s))
    if (f.hasGetter) text += f.cppType + "\n";
  for (const std::string& m : s.members) text += m + "\n";
  for (const std::string& name : GeneratedNamesIn(set, text)) {
    if (name == s.TypeName()) continue;
    // Each name found must have a header in the set, as the result is dereferenced directly.
    std::string header = *set.HeaderOf(name);
    bool isRecord = name.size() > 6 && name.compare(name.size() - 6, 6, "Record") == 0;
    // A nested name needs the complete class, and a forward declaration cannot provide that.
    if (text.find(name + "::") != std::string::npos) {
      refs.before.insert(header);
    } else {
      refs.forward.insert(name);
      // Callers of a getter that returns another ID need that type complete. Its header comes
      // after this class, so two types that return each other both compile.
      if (!isRecord) refs.after.insert(header);
    }
  }
  return refs;
}

}  // namespace

// Builds the whole header as one string: includes, forward declarations, the class, then the
// definitions of its constants. What it only declares, such as EnumNames, StaticIDType and the
// getters, EmitIdSource must define with the same signatures.
std::string EmitIdHeader(const SchemaSet& set, const IdSchema& s) {
  const std::string T = s.TypeName();
  const std::int64_t n = static_cast<std::int64_t>(s.names.size());
  References refs = ReferencesOf(set, s);

  Includes inc;
  for (const char* h : {"<compare>", "<cstdint>", "<span>", "<string>", "<string_view>", "<vector>"}) inc.Add(h);
  if (s.HasRecord()) inc.Add("<memory>");
  inc.Add("masterdata/id/IDValue.h");
  for (const InterfaceRef& i : s.interfaces) inc.Add(i.include);
  for (const std::string& h : refs.before) inc.Add(h);
  for (const std::string& h : s.includes) inc.Add(h);

  std::string o = Banner(s.file);
  Emit(o, "#pragma once");
  o += "\n" + IncludeBlock(inc.system, inc.project) + "\n";
  Emit(o, "namespace engine {");
  // The header uses these two types only by reference, so declarations are enough. The generated
  // source includes their headers.
  Emit(o, "class EnumTable;");
  Emit(o, "class TypeInfo;");
  Emit(o, "}  // namespace engine");
  o += "\n";
  Emit(o, "namespace ID {");
  o += "\n";
  // A set, so a record class that an extra member also names is declared once.
  std::set<std::string> forward = refs.forward;
  if (s.HasRecord()) {
    forward.insert(s.RecordClass());
    forward.insert(s.RecordClass() + "s");
  }
  if (s.HasRecord()) Emit(o, "class IRecord;");
  for (const std::string& name : forward) Emit(o, "class " + name + ";");
  if (!forward.empty() || s.HasRecord()) o += "\n";

  o += Comment(s.doc);
  Emit(o, "class " + T + " {");
  Emit(o, " public:");
  Emit(o, "  enum class Enum : std::int32_t {");
  // A name's number is its position in the schema, so inserting or moving a name renumbers those
  // after it. Names A, B and C give 0, 1 and 2, with End = 3.
  for (std::int64_t i = 0; i < n; ++i) Emit(o, "    " + s.names[i] + " = " + std::to_string(i) + ",");
  Emit(o, "    End = " + std::to_string(n) + ",");
  Emit(o, "    Invalid = -1,");
  // Begin shares 0 with the first name. With no names, Begin equals End.
  Emit(o, "    Begin = 0,");
  Emit(o, "  };");
  // As a friend declared inside the class, this is found by argument-dependent lookup on the
  // nested Enum. EmitIdSource defines it in namespace ID.
  Emit(o, "  friend const ::engine::EnumTable& TwEnumTable(Enum);");
  std::string list;
  // The separator goes before each entry but the first, so no interfaces at all gives a valid
  // InterfaceList<>.
  for (const InterfaceRef& i : s.interfaces) list += (list.empty() ? "" : ", ") + std::string("::ID::iface::") + i.name;
  Emit(o, "  using Interfaces = ::ID::InterfaceList<" + list + ">;");
  if (s.HasRecord()) {
    Emit(o, "  using RecordClass = " + s.RecordClass() + ";");
    Emit(o, "  using RecordsClass = " + s.RecordClass() + "s;");
  }
  o += "\n";
  Emit(o, "  // The only instance field: the value is four bytes.");
  // A default-constructed ID holds number 0, which is the first name and not Invalid.
  Emit(o, "  Enum Value{};");
  o += "\n";
  Emit(o, "  constexpr " + T + "() = default;");
  Emit(o, "  constexpr " + T + "(Enum value) : Value(value) {}");
  // Explicit, so a plain integer does not silently become an ID, while an Enum value converts
  // freely.
  Emit(o, "  constexpr explicit " + T + "(std::int32_t value) : Value(static_cast<Enum>(value)) {}");
  o += "\n";
  // Only declared here, because the class is still incomplete inside its own body and cannot hold
  // a constexpr member of its own type. The definitions follow after the class.
  for (const std::string& name : s.names) Emit(o, "  static const " + T + " " + name + ";");
  Emit(o, "  static const " + T + " Invalid;");
  o += "\n";
  Emit(o, "  static constexpr std::int32_t Count() { return " + std::to_string(n) + "; }");
  Emit(o, "  // The value names in value order, filled on first use.");
  Emit(o, "  static std::span<const std::string> EnumNames();");
  Emit(o, "  // The type's registry row.");
  Emit(o, "  static const ::ID::IDTypeInfo& StaticIDType();");
  o += "\n";
  Emit(o, "  constexpr std::int32_t IntValue() const { return static_cast<std::int32_t>(Value); }");
  Emit(o, "  constexpr void IntValue(std::int32_t value) { Value = static_cast<Enum>(value); }");
  Emit(o, "  constexpr bool IsValid() const { return ::ID::detail::IsInDomain(IntValue(), Count()); }");
  Emit(o, "  std::string EnumName() const { return ::ID::detail::EnumNameOf(EnumNames(), IntValue()); }");
  Emit(o, "  std::string ToString() const { return ::ID::detail::ToStringOf(IntValue(), EnumName()); }");
  Emit(o, "  constexpr std::int32_t GetHashCode() const { return IntValue(); }");
  Emit(o, "  template <class TOther>");
  Emit(o, "  bool Equals(const TOther& other) const {");
  Emit(o, "    return ::ID::detail::Equals(*this, other);");
  Emit(o, "  }");
  o += "\n";
  Emit(o, "  static " + T + " Parse(std::string_view name) { return " + T + "(Parse(name, Enum::Invalid)); }");
  Emit(o, "  static Enum Parse(std::string_view name, Enum defaultValue) {");
  Emit(o, "    return static_cast<Enum>(::ID::detail::ParseName(EnumNames(), name, static_cast<std::int32_t>(defaultValue)));");
  Emit(o, "  }");
  // Defined in the type's source: a body here would instantiate the vector in every includer.
  Emit(o, "  static std::vector<" + T + "> MakeList();");
  Emit(o, "  static ::ID::IDSequence<" + T + "> MakeEnumerable() { return {}; }");
  Emit(o, "  constexpr void Clamp() { IntValue(::ID::detail::Clamped(IntValue(), Count())); }");
  Emit(o, "  constexpr void SetClampValue(std::int32_t value) {");
  Emit(o, "    IntValue(value);");
  Emit(o, "    Clamp();");
  Emit(o, "  }");
  o += "\n";
  Emit(o, "  constexpr " + T + "& operator++() {");
  Emit(o, "    IntValue(::ID::detail::Stepped(IntValue(), 1));");
  Emit(o, "    return *this;");
  Emit(o, "  }");
  Emit(o, "  constexpr " + T + " operator++(int) {");
  Emit(o, "    " + T + " before = *this;");
  Emit(o, "    ++*this;");
  Emit(o, "    return before;");
  Emit(o, "  }");
  Emit(o, "  constexpr " + T + "& operator--() {");
  Emit(o, "    IntValue(::ID::detail::Stepped(IntValue(), -1));");
  Emit(o, "    return *this;");
  Emit(o, "  }");
  Emit(o, "  constexpr " + T + " operator--(int) {");
  Emit(o, "    " + T + " before = *this;");
  Emit(o, "    --*this;");
  Emit(o, "    return before;");
  Emit(o, "  }");
  Emit(o, "  constexpr operator Enum() const { return Value; }");
  Emit(o, "  constexpr operator std::int32_t() const { return IntValue(); }");
  Emit(o, "  // An ID is no truth value (number 0 is a defined value).");
  // Without this deletion, "if (id)" would compile through the conversion to std::int32_t and
  // treat the first value as false.
  Emit(o, "  explicit operator bool() const = delete;");
  Emit(o, "  friend constexpr bool operator==(" + T + " a, " + T + " b) { return a.Value == b.Value; }");
  Emit(o, "  friend constexpr std::strong_ordering operator<=>(" + T + " a, " + T + " b) {");
  Emit(o, "    return a.IntValue() <=> b.IntValue();");
  Emit(o, "  }");
  // The overloads taking an Enum keep comparisons such as id == T::Enum::X unambiguous. Otherwise
  // converting the Enum to the class and the class to its Enum would be equally good choices.
  Emit(o, "  friend constexpr bool operator==(" + T + " a, Enum b) { return a.Value == b; }");
  Emit(o, "  friend constexpr std::strong_ordering operator<=>(" + T + " a, Enum b) {");
  Emit(o, "    return a.IntValue() <=> static_cast<std::int32_t>(b);");
  Emit(o, "  }");

  // Types without a record get none of these members, and EmitIdSource tests the same condition
  // before defining them.
  if (s.HasRecord()) {
    const std::string R = s.RecordClass();
    o += "\n";
    Emit(o, "  // The installed record table; empty until the start-up load installs it.");
    Emit(o, "  static std::shared_ptr<" + R + "s> Original;");
    Emit(o, "  static const ::engine::TypeInfo& RecordType();");
    Emit(o, "  static const std::vector<std::shared_ptr<" + R + ">>& Records();");
    Emit(o, "  static const " + R + "& InvalidRecord();");
    Emit(o, "  // Row Value when the value is defined and installed, else the invalid row.");
    Emit(o, "  const " + R + "& Record() const;");
    Emit(o, "  // Row index when the installed table has it, else the invalid row.");
    Emit(o, "  static const " + R + "& GetRecord(std::int32_t index);");
    Emit(o, "  static const " + R + "& GetRecord(Enum index);");
    Emit(o, "  // Installs obj (a run-time copy unless isUseOriginal); a missing table or one");
    Emit(o, "  // of another class logs \"ID." + R + " is null.\" and keeps the installed one.");
    Emit(o, "  static void SetInfo(const std::shared_ptr<::ID::IRecord>& obj, bool isUseOriginal);");
    // Lets the heading be written just before the first getter, and not at all when no field has
    // one.
    bool any = false;
    for (const Field& f : RecordFields(set, s)) {
      if (!f.hasGetter) continue;
      if (!any) Emit(o, "  // Fields of Record.");
      any = true;
      Emit(o, "  " + GetterType(f) + " " + f.getter + "() const;");
    }
  }

  // The address members exist only for schemas that set a prefix.
  if (s.addressPrefix) {
    o += "\n";
    Emit(o, "  static std::string AddressPrefix() { return " + Quoted(*s.addressPrefix) + "; }");
    Emit(o, "  std::string Address() const {");
    Emit(o, "    return ::ID::detail::AddressOf(AddressPrefix(), " + Quoted(s.addressInfix) + ", EnumName());");
    Emit(o, "  }");
  }

  if (!s.members.empty()) {
    o += "\n";
    Emit(o, "  // Members beyond the pattern.");
    // Each entry is copied verbatim as one class-body line, so it must be a complete member
    // declaration. ReferencesOf has already scanned these lines for the generated types they name.
    for (const std::string& m : s.members) Emit(o, "  " + m);
  }
  Emit(o, "};");
  o += "\n";
  // For type FooID and name Bar this writes "inline constexpr FooID
  // FooID::Bar{FooID::Enum::Bar};". Being inline, the definition may appear in every source that
  // includes the header.
  for (const std::string& name : s.names)
    Emit(o, "inline constexpr " + T + " " + T + "::" + name + "{" + T + "::Enum::" + name + "};");
  Emit(o, "inline constexpr " + T + " " + T + "::Invalid{" + T + "::Enum::Invalid};");
  o += "\n";
  // Stops the build if an extra member adds an instance field to the four-byte value.
  Emit(o, "static_assert(sizeof(" + T + ") == 4);");
  o += "\n";
  Emit(o, "}  // namespace ID");
  // These includes must stay below the class and outside the namespace. By then this type is
  // complete, so a header that refers back to it can use it.
  if (!refs.after.empty()) {
    o += "\n// Other ID types that the members above return.\n";
    for (const std::string& h : refs.after) Emit(o, "#include \"" + h + "\"");
  }
  return o;
}

// Defines what EmitIdHeader leaves declared, then adds compile-time interface checks and a
// start-up registration. Conditions and loops mirror those of the header, so a change to one
// usually needs the same change in the other.
std::string EmitIdSource(const SchemaSet& set, const IdSchema& s) {
  const std::string T = s.TypeName();
  Includes inc;
  inc.Add("engine/core/Enum.h");
  inc.Add("masterdata/id/IDTypeInfo.h");
  inc.Add("masterdata/id/IDTypeRegistry.h");
  if (s.HasRecord()) {
    // The header only forward-declares the record class, but the getters read its fields and need
    // the full definition.
    inc.Add(*set.HeaderOf(s.RecordClass()));
    inc.Add("engine/core/TypeInfo.h");
    inc.Add("masterdata/id/TableInstall.h");
  }
  inc.Add("<iterator>");
  inc.Add("<span>");
  inc.Add("<string>");
  inc.Add("<vector>");

  std::string o = Banner(s.file);
  Emit(o, "#include \"" + set.includePrefix + "/" + T + ".h\"");
  o += "\n" + IncludeBlock(inc.system, inc.project) + "\n";
  Emit(o, "namespace ID {");
  o += "\n";
  // The enumeration's declaration, as the engine's name table reads it.
  std::vector<std::string> items = s.names;
  items.push_back("End = " + std::to_string(s.names.size()));
  items.push_back("Invalid = -1");
  items.push_back("Begin = 0");
  Emit(o, "const ::engine::EnumTable& TwEnumTable(" + T + "::Enum) {");
  Emit(o, "  static const ::engine::EnumTable table(" + Quoted("ID." + T + "+Enum") + ",");
  // Splits the list into string literals of eight items, which the compiler joins into one. Ten
  // names plus the three fixed items make 13, so two literals of 8 and 5. The fixed items mean
  // there is at least one literal, and so the call is closed.
  for (std::size_t i = 0; i < items.size(); i += 8) {
    std::string chunk;
    // The comma after a chunk's last item stays inside the literal, so the joined text still
    // separates the items.
    for (std::size_t k = i; k < items.size() && k < i + 8; ++k) chunk += items[k] + (k + 1 < items.size() ? ", " : "");
    Emit(o, "                                         " + Quoted(chunk) + (i + 8 >= items.size() ? ");" : ""));
  }
  Emit(o, "  return table;");
  Emit(o, "}");
  o += "\n";
  Emit(o, "std::span<const std::string> " + T + "::EnumNames() {");
  // C++ has no zero-length arrays, so a schema without names gets an empty vector instead of the
  // literal table.
  if (s.names.empty()) {
    Emit(o, "  static const std::vector<std::string> names;");
  } else {
    // Plain literals copied in one loop: a list of strings would construct
    // each inline, with a cleanup for each (large types have a thousand).
    Emit(o, "  static const char* const literals[] = {");
    for (const std::string& name : s.names) Emit(o, "      " + Quoted(name) + ",");
    Emit(o, "  };");
    Emit(o, "  static const std::vector<std::string> names(std::begin(literals), std::end(literals));");
  }
  Emit(o, "  return names;");
  Emit(o, "}");
  o += "\n";
  Emit(o, "const IDTypeInfo& " + T + "::StaticIDType() {");
  // Function-local statics are built on first call, so registration during static initialisation
  // can use this one whatever order the source files initialise in.
  Emit(o, "  static const auto info = IDTypeInfo::Make<" + T + ">(" + Quoted(s.stem) + ", {");
  for (const InterfaceRef& i : s.interfaces) Emit(o, "      InterfaceImpl::Of<iface::" + i.name + ", " + T + ">(),");
  Emit(o, "  });");
  Emit(o, "  return *info;");
  Emit(o, "}");
  o += "\n";
  Emit(o, "std::vector<" + T + "> " + T + "::MakeList() { return detail::MakeList<" + T + ">(); }");

  if (s.HasRecord()) {
    const std::string R = s.RecordClass();
    o += "\n";
    // Defined once here: an inline variable would make every includer emit its guard and destructor.
    Emit(o, "std::shared_ptr<" + R + "s> " + T + "::Original;");
    Emit(o, "const ::engine::TypeInfo& " + T + "::RecordType() { return " + R + "::StaticType(); }");
    Emit(o, "const std::vector<std::shared_ptr<" + R + ">>& " + T + "::Records() { return detail::RowsOf(Original); }");
    Emit(o, "const " + R + "& " + T + "::InvalidRecord() { return detail::InvalidRowOf(Original); }");
    Emit(o, "const " + R + "& " + T + "::Record() const {");
    // An undefined value goes to the invalid row before the table is asked. GetRecord skips this
    // test and hands its index straight to RowOf.
    Emit(o, "  return IsValid() ? detail::RowOf(Original, IntValue()) : InvalidRecord();");
    Emit(o, "}");
    Emit(o, "const " + R + "& " + T + "::GetRecord(std::int32_t index) { return detail::RowOf(Original, index); }");
    Emit(o, "const " + R + "& " + T + "::GetRecord(Enum index) {");
    Emit(o, "  return detail::RowOf(Original, static_cast<std::int32_t>(index));");
    Emit(o, "}");
    Emit(o, "void " + T + "::SetInfo(const std::shared_ptr<IRecord>& obj, bool isUseOriginal) {");
    // Passes the expected record type along so that the install can tell a table of another class.
    Emit(o, "  detail::InstallTable(Original, obj, isUseOriginal, RecordType());");
    Emit(o, "}");
    for (const Field& f : RecordFields(set, s)) {
      if (!f.hasGetter) continue;
      // Reading through Record() means that a getter on an undefined ID returns the invalid row's
      // field.
      Emit(o, GetterType(f) + " " + T + "::" + f.getter + "() const { return Record()." + f.name + "; }");
    }
    // Only a record class that belongs to this schema is defined here. A type using a shared
    // record leaves that to the shared schema's own source, since a second definition would clash.
    if (s.ownRecord) {
      o += "\n";
      Emit(o, "TW_DEFINE_TYPE(" + R + ", " + Quoted("ID." + R) + ") {");
      // Lists the class's own fields only, unlike RecordFields, which also adds those of the
      // bases.
      for (const Field& f : s.ownRecord->fields) Emit(o, "  TW_FIELD(" + f.name + ");");
      Emit(o, "}");
      Emit(o, "TW_DEFINE_TYPE(" + R + "s, " + Quoted("ID." + R + "s") + ") {}");
      // The explicit instantiation emits the table base's members in this source file.
      Emit(o, "template class RecordsBase<" + R + ">;");
    }
  }

  o += "\n";
  for (const InterfaceRef& i : s.interfaces) {
    // One concept lives in the global namespace and the others in ID, so the qualifier depends on
    // the name.
    std::string conceptName = i.name == "IValsetIDSOOwner" ? "::" + i.name : "::ID::" + i.name;
    // A type that lacks a member its interface requires fails to compile here, with a message
    // naming both.
    Emit(o, "static_assert(" + conceptName + "<" + T + ">, " + Quoted(T + " lacks members of " + i.name) + ");");
  }
  o += "\n";
  Emit(o, "namespace {");
  // Named after the type: the build compiles several generated sources as one.
  Emit(o, "[[maybe_unused]] const bool registered" + T + " = (IDTypeRegistry::Register(" + T +
              "::StaticIDType()), true);");
  Emit(o, "}  // namespace");
  o += "\n";
  Emit(o, "}  // namespace ID");
  return o;
}

}  // namespace idgen
