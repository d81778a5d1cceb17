#pragma once
// Type records: name, base, factory, copy, and methods in declaration order.
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "engine/core/Reflectable.h"
#include "engine/core/Routine.h"
#include "engine/core/Serialize.h"

namespace engine {

enum class MemberAccess { Public, Private };

namespace detail {
// A pointer to member kept as bytes: a record calls it through one plain
// function per member type instead of a std::function per member, which
// every registered member would otherwise compile again.
struct MemberBytes {
  alignas(8) unsigned char bytes[16]{};

  template <class P>
  static MemberBytes Of(P pointer) {
    static_assert(sizeof(P) <= sizeof(bytes) && std::is_trivially_copyable_v<P>);
    MemberBytes m;
    std::memcpy(m.bytes, &pointer, sizeof pointer);
    return m;
  }
  template <class P>
  P As() const {
    P pointer;
    std::memcpy(&pointer, bytes, sizeof pointer);
    return pointer;
  }
};
}  // namespace detail

struct MethodInfo {
  using InvokeFn = void (*)(const MethodInfo&, Reflectable&);
  using InvokeRoutineFn = Routine (*)(const MethodInfo&, Reflectable&);

  std::string name;
  MemberAccess access = MemberAccess::Public;
  bool returnsRoutine = false;
  const TypeInfo* declaringType = nullptr;  // the record that lists the method

  // Calls the method; any result is discarded (a returned routine is dropped unstepped).
  void Invoke(Reflectable& o) const { invoke(*this, o); }
  // Calls a routine-returning method and hands the routine over.
  Routine InvokeRoutine(Reflectable& o) const { return invokeRoutine(*this, o); }

  InvokeFn invoke = nullptr;
  InvokeRoutineFn invokeRoutine = nullptr;
  detail::MemberBytes method;
};

// A serialised member: read from and written to JSON under its name.
struct FieldInfo {
  using ReadFn = void (*)(const FieldInfo&, Reflectable&, const nlohmann::json&, SerializeContext&);
  using WriteFn = void (*)(const FieldInfo&, const Reflectable&, nlohmann::json&);

  std::string name;

  void Read(Reflectable& o, const nlohmann::json& j, SerializeContext& ctx) const { read(*this, o, j, ctx); }
  bool CanWrite() const { return write != nullptr; }
  void Write(const Reflectable& o, nlohmann::json& j) const { write(*this, o, j); }

  ReadFn read = nullptr;
  WriteFn write = nullptr;
  detail::MemberBytes member;             // a data member's field
  std::shared_ptr<const void> accessors;  // a field read and written through accessors
};

// An animatable value, reached by name (animation curves set these).
struct PropertyInfo {
  std::string name;
  std::function<float(const Reflectable&)> get;
  std::function<void(Reflectable&, float)> set;
};

class TypeInfo {
 public:
  TypeInfo(std::string fullName, std::type_index index, const TypeInfo* base);

  // Full dotted name ("ID.SongID") and simple name ("SongID").
  const std::string& FullName() const { return fullName_; }
  const std::string& Name() const { return name_; }
  const TypeInfo* Base() const { return base_; }
  std::type_index Index() const { return index_; }

  bool IsSubclassOf(const TypeInfo& other) const;  // this == other counts
  bool CanCreate() const { return create_ != nullptr; }
  std::unique_ptr<Reflectable> Create() const;
  bool CanCopy() const { return copy_ != nullptr; }
  std::unique_ptr<Reflectable> Copy(const Reflectable& source) const;

  const std::vector<MethodInfo>& OwnMethods() const { return methods_; }
  // The type's own methods in declaration order, then each base's in turn;
  // private methods of bases are left out and an override appears once.
  std::vector<const MethodInfo*> CandidateMethods() const;
  const MethodInfo* FindMethod(std::string_view name) const;

  // Fields of this type and its bases (bases first).
  std::vector<const FieldInfo*> Fields() const;
  const FieldInfo* FindField(std::string_view name) const;
  const std::vector<FieldInfo>& OwnFields() const { return fields_; }
  // Animatable properties, this type's first, then its bases'.
  const PropertyInfo* FindProperty(std::string_view name) const;
  const std::vector<PropertyInfo>& OwnProperties() const { return properties_; }

  // Interfaces are records made by TW_INTERFACE; a class lists the ones it
  // implements with t.Implements<I>() in its TW_DEFINE_TYPE body.
  bool IsInterface() const { return interface_; }
  const std::vector<const TypeInfo*>& OwnInterfaces() const { return interfaces_; }
  // Every interface this type implements: its own, those they extend and its
  // bases', each once.
  std::vector<const TypeInfo*> Interfaces() const;
  // Makes and registers the record of an interface extending the given ones.
  static const TypeInfo& RegisterInterface(std::string fullName, std::type_index index,
                                           std::vector<const TypeInfo*> extends);

 private:
  template <class C>
  friend class TypeBuilder;
  // A new member entry, for the builder to fill. Out of line: every type's
  // builder would otherwise compile the vectors' growth and the entries'
  // destructors again.
  FieldInfo& NewField(std::string name);
  MethodInfo& NewMethod(std::string name);
  PropertyInfo& NewProperty(std::string name);
  void AddInterface(const TypeInfo& info);

  std::string fullName_;
  std::string name_;
  std::type_index index_;
  const TypeInfo* base_;
  std::unique_ptr<Reflectable> (*create_)() = nullptr;
  std::unique_ptr<Reflectable> (*copy_)(const Reflectable&) = nullptr;
  std::vector<MethodInfo> methods_;
  std::vector<FieldInfo> fields_;
  std::vector<PropertyInfo> properties_;
  std::vector<const TypeInfo*> interfaces_;
  bool interface_ = false;
};

// Types by full name and by simple name.
class TypeRegistry {
 public:
  static const TypeInfo* Find(std::string_view name);  // full name first, then simple name
  static void Register(const TypeInfo& info);
  static std::vector<const TypeInfo*> All();
  // Every registered type that is info or derives from it.
  static std::vector<const TypeInfo*> Subclasses(const TypeInfo& info);
};

namespace detail {
// The context of a value read through an accessor: passes everything to the
// outer context, and runs commit after each reference deferred into the value
// has been assigned, so that the setter gets it.
class AccessorReadContext final : public SerializeContext {
 public:
  AccessorReadContext(SerializeContext& outer, std::function<void()> commit);
  void DeferReference(const std::string& path, const TypeInfo& type, std::function<void(Object*)> assign) override;
  std::shared_ptr<Asset> LoadAsset(const std::string& address, const TypeInfo& type) override;

 private:
  SerializeContext& outer_;
  std::function<void()> commit_;
};
}  // namespace detail

template <class C>
class TypeBuilder {
 public:
  static const TypeInfo& Build(std::string fullName, const TypeInfo& (*base)(), bool registerName) {
    auto* info = new TypeInfo(std::move(fullName), std::type_index(typeid(C)), base ? &base() : nullptr);
    if constexpr (std::is_default_constructible_v<C> && !std::is_abstract_v<C>)
      info->create_ = [] { return std::unique_ptr<Reflectable>(new C()); };
    if constexpr (std::is_copy_constructible_v<C> && !std::is_abstract_v<C>)
      info->copy_ = [](const Reflectable& src) {
        return std::unique_ptr<Reflectable>(new C(static_cast<const C&>(src)));
      };
    TypeBuilder builder(*info);
    C::ReflectMembers(builder);
    if (registerName) TypeRegistry::Register(*info);
    return *info;
  }

  template <class R>
  TypeBuilder& Method(std::string name, R (C::*m)(), MemberAccess access = MemberAccess::Public) {
    return AddMethod<R, R (C::*)(), C&>(std::move(name), m, access);
  }
  // A method inherited from a base that is not registered itself (a class template).
  template <class R, class B>
    requires(std::is_base_of_v<B, C> && !std::is_same_v<B, C>)
  TypeBuilder& Method(std::string name, R (B::*m)(), MemberAccess access = MemberAccess::Public) {
    return Method(std::move(name), static_cast<R (C::*)()>(m), access);
  }
  template <class R>
  TypeBuilder& Method(std::string name, R (C::*m)() const, MemberAccess access = MemberAccess::Public) {
    return AddMethod<R, R (C::*)() const, const C&>(std::move(name), m, access);
  }

  // A data member serialised under name.
  template <class M>
  TypeBuilder& Field(std::string name, M C::*member) {
    FieldInfo& fi = info_.NewField(std::move(name));
    fi.read = &ReadMember<M>;
    fi.write = &WriteMember<M>;
    fi.member = detail::MemberBytes::Of(member);
    return *this;
  }
  // A data member inherited from a base that is not registered itself (a class template).
  template <class M, class B>
    requires(std::is_base_of_v<B, C> && !std::is_same_v<B, C>)
  TypeBuilder& Field(std::string name, M B::*member) {
    return Field(std::move(name), static_cast<M C::*>(member));
  }
  // A serialised value read and written through accessors.
  template <class V>
  TypeBuilder& Field(std::string name, std::function<V(const C&)> get, std::function<void(C&, V)> set) {
    FieldInfo& fi = info_.NewField(std::move(name));
    fi.read = &ReadAccessors<V>;
    fi.write = &WriteAccessors<V>;
    fi.accessors = std::make_shared<const Accessors<V>>(Accessors<V>{std::move(get), std::move(set)});
    return *this;
  }
  // An animatable float (ints and bools go through float too).
  TypeBuilder& Property(std::string name, std::function<float(const C&)> get, std::function<void(C&, float)> set) {
    PropertyInfo& pi = info_.NewProperty(std::move(name));
    pi.get = [get](const Reflectable& o) { return get(static_cast<const C&>(o)); };
    pi.set = [set](Reflectable& o, float v) { set(static_cast<C&>(o), v); };
    return *this;
  }

  // An interface the class implements (its record comes from TW_INTERFACE).
  template <class I>
  TypeBuilder& Implements() {
    static_assert(std::is_base_of_v<I, C>, "the class does not derive from that interface");
    info_.AddInterface(I::StaticType());
    return *this;
  }

  TypeInfo& Info() { return info_; }

 private:
  explicit TypeBuilder(TypeInfo& info) : info_(info) {}

  template <class R, class P, class Object>
  TypeBuilder& AddMethod(std::string name, P m, MemberAccess access) {
    MethodInfo& mi = info_.NewMethod(std::move(name));
    mi.access = access;
    mi.declaringType = &info_;
    mi.method = detail::MemberBytes::Of(m);
    mi.invoke = [](const MethodInfo& self, Reflectable& o) {
      (void)(static_cast<Object>(o).*self.method.template As<P>())();
    };
    if constexpr (std::is_same_v<R, Routine>) {
      mi.returnsRoutine = true;
      mi.invokeRoutine = [](const MethodInfo& self, Reflectable& o) {
        return (static_cast<Object>(o).*self.method.template As<P>())();
      };
    }
    return *this;
  }

  template <class M>
  static void ReadMember(const FieldInfo& f, Reflectable& o, const nlohmann::json& j, SerializeContext& ctx) {
    using engine::ReadJson;
    ReadJson(j, static_cast<C&>(o).*f.member.As<M C::*>(), ctx);
  }
  template <class M>
  static void WriteMember(const FieldInfo& f, const Reflectable& o, nlohmann::json& j) {
    using engine::WriteJson;
    WriteJson(j, static_cast<const C&>(o).*f.member.As<M C::*>());
  }

  template <class V>
  struct Accessors {
    std::function<V(const C&)> get;
    std::function<void(C&, V)> set;
  };
  // The value is read into a holder that outlives the read: a reference in it
  // is assigned later (once the whole tree is built), and is then handed to
  // the setter again.
  template <class V>
  static void ReadAccessors(const FieldInfo& f, Reflectable& o, const nlohmann::json& j, SerializeContext& ctx) {
    using engine::ReadJson;
    auto accessors = std::static_pointer_cast<const Accessors<V>>(f.accessors);
    C* target = &static_cast<C&>(o);
    auto held = std::make_shared<V>(accessors->get(*target));
    detail::AccessorReadContext inner(ctx, [target, held, accessors] { accessors->set(*target, *held); });
    ReadJson(j, *held, inner);
    accessors->set(*target, *held);
  }
  template <class V>
  static void WriteAccessors(const FieldInfo& f, const Reflectable& o, nlohmann::json& j) {
    using engine::WriteJson;
    WriteJson(j, static_cast<const Accessors<V>*>(f.accessors.get())->get(static_cast<const C&>(o)));
  }

  TypeInfo& info_;
};

namespace detail {
template <class... I>
std::vector<const TypeInfo*> InterfaceRecords() {
  return {&I::StaticType()...};
}
}  // namespace detail

// The simple class name of T (namespaces and template arguments removed),
// for types that carry no TW_TYPE record.
std::string DemangledName(const std::type_info& type);
template <class T>
std::string TypeNameOf() {
  return DemangledName(typeid(T));
}

}  // namespace engine

// Inside an interface (an abstract class outside the Reflectable tree): gives
// it a type record, registered by name on first use. Extra arguments are the
// interfaces it extends.
//   class IRentable { TW_INTERFACE(IRentable, "NS.IRentable") ... };
#define TW_INTERFACE(Class, FullName, ...)                                                   \
 public:                                                                                     \
  static const ::engine::TypeInfo& StaticType() {                                            \
    static const ::engine::TypeInfo& info = ::engine::TypeInfo::RegisterInterface(           \
        FullName, std::type_index(typeid(Class)), ::engine::detail::InterfaceRecords<__VA_ARGS__>()); \
    return info;                                                                             \
  }
