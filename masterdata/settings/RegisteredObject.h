#pragma once
// An object of a class that a library above the master data defines (the
// play's lane cache and gauge settings), made by the class's registered name
// so the settings assets need not see the class. Copies are deep copies.
// Without a registered class of that name it holds nothing, and content
// given for it is ignored with a warning.
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>

#include "engine/core/Reflectable.h"

namespace engine {
class SerializeContext;
}

namespace SO {

class RegisteredObject {
 public:
  // A default object of the class registered under typeName, if any.
  explicit RegisteredObject(std::string typeName);
  RegisteredObject(const RegisteredObject& other);
  RegisteredObject& operator=(const RegisteredObject& other);
  RegisteredObject(RegisteredObject&&) noexcept = default;
  RegisteredObject& operator=(RegisteredObject&&) noexcept = default;
  ~RegisteredObject();

  const std::string& TypeName() const { return typeName_; }
  engine::Reflectable* Get() const { return object_.get(); }
  // The object as the class its owner knows; none when it is another.
  template <class T>
  T* As() const {
    return dynamic_cast<T*>(object_.get());
  }
  explicit operator bool() const { return object_ != nullptr; }

 private:
  friend void ReadJson(const nlohmann::json& j, RegisteredObject& out, engine::SerializeContext& ctx);
  std::string typeName_;
  std::unique_ptr<engine::Reflectable> object_;
};

// The object's registered fields.
void ReadJson(const nlohmann::json& j, RegisteredObject& out, engine::SerializeContext& ctx);
void WriteJson(nlohmann::json& j, const RegisteredObject& v);

}  // namespace SO
