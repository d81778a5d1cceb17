/*
 * Fills in the steps of the engine's ObjectPool that concern picture slots: how one is made and
 * where it goes when returned.
 */
#include "story/conversation/ConversationPicturePool.h"

#include "engine/ui/Retarget.h"

namespace Conversation {

TW_DEFINE_TYPE(ConversationPicturePool, "Conversation.ConversationPicturePool") {
  TW_FIELD(Original);
  TW_FIELD(Parent);
}

void ConversationPicturePool::Retarget(const engine::CloneMap& map) {
  engine::Retarget(Original, map);
  engine::Retarget(Parent, map);
}

ConversationPicture* ConversationPicturePool::CreateInstance() {
  // Without an Original there is nothing to copy, and the result is null.
  return Original ? engine::Instantiate(*Original, Parent.Get()) : nullptr;
}

void ConversationPicturePool::OnBeforeReturn(ConversationPicture* instance) {
  instance->transform()->SetParent(Parent.Get(), false);
  engine::ObjectPool<ConversationPicture>::OnBeforeReturn(instance);
}

}  // namespace Conversation
