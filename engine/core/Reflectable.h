#pragma once
// Run-time type information for classes that opt in with TW_TYPE.
//
//   class Foo : public Bar {
//     TW_TYPE(Foo, Bar)          // leaves access public
//     ...
//   };
//   TW_DEFINE_TYPE(Foo, "NS.Foo") {   // in the .cpp; the body lists members
//     TW_METHOD(EnterIdle);
//   }
//
// Class templates use TW_TYPE_INLINE (no name registration, no members).
#include <cstdint>

namespace engine {

class TypeInfo;
template <class C>
class TypeBuilder;

class Reflectable {
 public:
  virtual ~Reflectable() = default;
  static const TypeInfo& StaticType();
  virtual const TypeInfo& GetTypeInfo() const;
};

}  // namespace engine

#define TW_CONCAT_INNER(a, b) a##b
#define TW_CONCAT(a, b) TW_CONCAT_INNER(a, b)

#define TW_TYPE(Class, ...)                                                                 \
 public:                                                                                    \
  using Self = Class;                                                                       \
  using Super = __VA_ARGS__;                                                                \
  static const ::engine::TypeInfo& StaticType();                                            \
  const ::engine::TypeInfo& GetTypeInfo() const override { return Class::StaticType(); }    \
  static void ReflectMembers(::engine::TypeBuilder<Class>& t);

#define TW_DEFINE_TYPE(Class, FullName)                                                     \
  const ::engine::TypeInfo& Class::StaticType() {                                           \
    static const ::engine::TypeInfo& info =                                                 \
        ::engine::TypeBuilder<Class>::Build(FullName, &Class::Super::StaticType, true);     \
    return info;                                                                            \
  }                                                                                         \
  [[maybe_unused]] static const bool TW_CONCAT(tw_type_registered_, __COUNTER__) =          \
      (Class::StaticType(), true);                                                          \
  void Class::ReflectMembers([[maybe_unused]] ::engine::TypeBuilder<Class>& t)

#define TW_TYPE_INLINE(Class, FullName, ...)                                                \
 public:                                                                                    \
  using Self = Class;                                                                       \
  using Super = __VA_ARGS__;                                                                \
  static const ::engine::TypeInfo& StaticType() {                                           \
    static const ::engine::TypeInfo& info =                                                 \
        ::engine::TypeBuilder<Class>::Build(FullName, &Super::StaticType, false);           \
    return info;                                                                            \
  }                                                                                         \
  const ::engine::TypeInfo& GetTypeInfo() const override { return Class::StaticType(); }    \
  static void ReflectMembers(::engine::TypeBuilder<Class>&) {}

// Inside a TW_DEFINE_TYPE body: registers a method by its own name.
#define TW_METHOD(name) t.Method(#name, &Self::name)
#define TW_PRIVATE_METHOD(name) t.Method(#name, &Self::name, ::engine::MemberAccess::Private)
// Inside a TW_DEFINE_TYPE body: a data member serialised under its own name.
#define TW_FIELD(name) t.Field(#name, &Self::name)
