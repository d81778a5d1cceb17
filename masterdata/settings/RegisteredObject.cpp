/*
 * Creates, copies and serialises an object whose class is known only by its registered name. The
 * type registry supplies creation and copying, and the object's own type info drives reading and
 * writing, so an empty holder is a normal state throughout.
 */
#include "masterdata/settings/RegisteredObject.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Serialize.h"
#include "engine/core/TypeInfo.h"

namespace SO {
namespace {

std::unique_ptr<engine::Reflectable> Make(const std::string& typeName) {
  const engine::TypeInfo* type = engine::TypeRegistry::Find(typeName);
  return type && type->CanCreate() ? type->Create() : nullptr;
}

std::unique_ptr<engine::Reflectable> CopyOf(const std::unique_ptr<engine::Reflectable>& source) {
  // A class that cannot be copied leaves the new holder empty instead of sharing the source's
  // object.
  if (!source || !source->GetTypeInfo().CanCopy()) return nullptr;
  return source->GetTypeInfo().Copy(*source);
}

}  // namespace

// Make reads the member because the parameter has been moved from; this needs typeName_ declared
// before object_.
RegisteredObject::RegisteredObject(std::string typeName) : typeName_(std::move(typeName)), object_(Make(typeName_)) {}

RegisteredObject::RegisteredObject(const RegisteredObject& other)
    : typeName_(other.typeName_), object_(CopyOf(other.object_)) {}

RegisteredObject& RegisteredObject::operator=(const RegisteredObject& other) {
  if (this != &other) {
    typeName_ = other.typeName_;
    object_ = CopyOf(other.object_);
  }
  return *this;
}

RegisteredObject::~RegisteredObject() = default;

void ReadJson(const nlohmann::json& j, RegisteredObject& out, engine::SerializeContext& ctx) {
  if (!j.is_object()) return engine::json_detail::WrongKind(j, "object", ctx);
  // Tries again for a holder built before its class was registered.
  if (!out.object_) out.object_ = Make(out.typeName_);
  if (!out.object_) {
    engine::Log::Warning("No class " + out.typeName_ + " is registered; its settings in " +
                         (ctx.source.empty() ? std::string("the content") : ctx.source) + " are ignored");
    return;
  }
  // Reads into the existing object, so pointers from Get or As stay valid.
  engine::ReadFields(j, *out.object_, out.object_->GetTypeInfo(), ctx);
}

void WriteJson(nlohmann::json& j, const RegisteredObject& v) {
  if (v.Get()) {
    engine::WriteFields(j, *v.Get(), v.Get()->GetTypeInfo());
  } else {
    j = nullptr;
  }
}

}  // namespace SO
