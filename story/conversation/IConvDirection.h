#pragma once
// Conversation.IConvDirection: what the conversation dialog asks of a
// direction behaviour (an inserted illustration): take each remark with the
// link whose range holds it, say when it is done, end at once.
#include "engine/core/TypeInfo.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace Conversation {

class ConversationDialog;
class DirectionInfo;
class DirectionLink;
class RemarkInfo;

class IConvDirection {
  TW_INTERFACE(IConvDirection, "Conversation.IConvDirection")

 public:
  virtual ~IConvDirection() = default;
  // The remark shown, and the link whose range holds it (none outside one).
  virtual void SetIndex(const Conversation::RemarkInfo* remark, const Conversation::DirectionLink* link) = 0;
  virtual bool IsDone() const = 0;
  virtual void Skip() = 0;
  virtual engine::GameObject* gameObject() const = 0;
  virtual engine::Transform* transform() const = 0;
  virtual ConversationDialog* Dialog() const = 0;
  virtual void Dialog(ConversationDialog* dialog) = 0;
  virtual const Conversation::RemarkInfo* RemarkInfo() const = 0;
  virtual void RemarkInfo(const Conversation::RemarkInfo* remark) = 0;
  virtual const Conversation::DirectionInfo* DirectionInfo() const = 0;
  virtual const Conversation::DirectionLink* DirectionLink() const = 0;
  virtual void DirectionLink(const Conversation::DirectionLink* link) = 0;
};

}  // namespace Conversation
