#pragma once
// CenterInfoObject: the base of the centre-information skins (drawn behind
// the other display parts).
#include "engine/core/Component.h"

class CenterInfoObject : public engine::Behaviour {
  TW_TYPE(CenterInfoObject, engine::Behaviour)
};
