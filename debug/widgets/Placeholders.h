#pragma once
// Components the debug scene places that do nothing yet.
#include "engine/core/Component.h"
#include "engine/core/TypeInfo.h"

class DeleteSaveFiles : public engine::Behaviour {
  TW_TYPE_INLINE(DeleteSaveFiles, "DeleteSaveFiles", engine::Behaviour)
};

class TouchAdjustTest : public engine::Behaviour {
  TW_TYPE_INLINE(TouchAdjustTest, "TouchAdjustTest", engine::Behaviour)
};
