#pragma once
// UserDataDebugger: a scene component without members or behaviour.
#include "engine/core/Component.h"
#include "engine/core/TypeInfo.h"

class UserDataDebugger : public engine::Behaviour {
  TW_TYPE(UserDataDebugger, engine::Behaviour)
};
