#pragma once
// Conversation.ConversationPicturePool: the picture slots of the stage for
// reuse; each remark rents its slots afresh. Slots are copies of Original
// made under Parent; a returned slot goes back under Parent, switched off.
#include "engine/core/GameObject.h"
#include "engine/core/ObjectPool.h"
#include "engine/core/Ptr.h"
#include "engine/core/TypeInfo.h"
#include "story/conversation/ConversationPicture.h"

namespace Conversation {

class ConversationPicturePool : public engine::Reflectable, public engine::ObjectPool<ConversationPicture> {
  TW_TYPE(ConversationPicturePool, engine::Reflectable)
 public:
  ConversationPicturePool() = default;
  // A copy names the same template and parent and holds no slots.
  ConversationPicturePool(const ConversationPicturePool& other)
      : engine::Reflectable(other), engine::ObjectPool<ConversationPicture>(), Original(other.Original),
        Parent(other.Parent) {}

  engine::Ptr<ConversationPicture> Original;
  engine::Ptr<engine::Transform> Parent;

  // A copy of a dialog keeps its own template and stage.
  void Retarget(const engine::CloneMap& map);

 protected:
  ConversationPicture* CreateInstance() override;
  void OnBeforeReturn(ConversationPicture* instance) override;
};

}  // namespace Conversation
