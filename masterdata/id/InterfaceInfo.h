#pragma once
// Interfaces that ID value types declare.
//
// An ID type is a plain four-byte value, so its interfaces cannot be virtual
// bases. Each interface is a tag struct in ID::iface with:
//   static const InterfaceInfo& Info();       // its run-time descriptor
//   struct Ops { ... };                        // functions taking the number
//   template <class T> static const Ops* OpsFor();
// A generated type lists its tags in `Interfaces` (compile time, for the
// concepts) and in its registry row (run time, for AnyID and FindInterfaceID).
#include <string>
#include <type_traits>
#include <vector>

namespace ID {

// The run-time descriptor of an interface: its full name and base interfaces.
class InterfaceInfo {
 public:
  InterfaceInfo(std::string fullName, std::vector<const InterfaceInfo*> bases = {})
      : fullName_(std::move(fullName)), bases_(std::move(bases)) {}
  InterfaceInfo(const InterfaceInfo&) = delete;
  InterfaceInfo& operator=(const InterfaceInfo&) = delete;

  const std::string& FullName() const { return fullName_; }
  const std::vector<const InterfaceInfo*>& Bases() const { return bases_; }
  // This interface is other, or derives from it.
  bool IsOrDerivesFrom(const InterfaceInfo& other) const {
    if (this == &other) return true;
    for (const InterfaceInfo* b : bases_)
      if (b->IsOrDerivesFrom(other)) return true;
    return false;
  }

 private:
  std::string fullName_;
  std::vector<const InterfaceInfo*> bases_;
};

// One implemented interface of an ID type: the descriptor and the type's
// operations for it (a Tag::Ops).
struct InterfaceImpl {
  const InterfaceInfo* info = nullptr;
  const void* ops = nullptr;

  template <class Tag, class T>
  static InterfaceImpl Of() {
    return {&Tag::Info(), Tag::template OpsFor<T>()};
  }
};

// The interfaces a type declares, in declaration order.
template <class... Tags>
struct InterfaceList {};

namespace detail {
template <class Tag, class List>
struct ListHas;
template <class Tag, class... Tags>
struct ListHas<Tag, InterfaceList<Tags...>> {
  static constexpr bool value = (std::is_same_v<Tag, Tags> || ...);
};
}  // namespace detail

// Whether T declares the interface Tag (its own list; base interfaces are
// declared alongside, as every type lists ID.IID).
template <class T, class Tag>
concept DeclaresInterface = requires { typename T::Interfaces; } && detail::ListHas<Tag, typename T::Interfaces>::value;

}  // namespace ID
