#pragma once
// Conversation.ConversationTextArea: the speaker's name on its plate and the
// line of text, typed out at 30 characters a second.
#include "engine/core/Component.h"
#include "engine/core/Ptr.h"

namespace engine {
class Image;
class Text;
class Typewriter;
}  // namespace engine

namespace Conversation {

class RemarkInfo;

class ConversationTextArea : public engine::Behaviour {
  TW_TYPE(ConversationTextArea, engine::Behaviour)
 public:
  static constexpr float kCharactersPerSecond = 30.0f;

  engine::Ptr<engine::Image> NameBackImage;
  engine::Ptr<engine::Text> NameText;
  engine::Ptr<engine::Text> TextMesh;
  engine::Ptr<engine::Typewriter> TypeWriter;

  // The line is fully shown (typed to its end or skipped).
  bool IsCompleted() const { return isCompleted_; }

  // Starts typing the remark's line under its speaker's name (the plate only
  // with a name); none completes the typing and hides the plate.
  void UpdateInfo(const RemarkInfo* remark);
  // Shows the whole line at once.
  void Skip();

  void OnCloned(const engine::CloneMap& map) override;

 protected:
  void Awake() override;

 private:
  void SetNamePlate(bool on);
  bool isCompleted_ = false;
};

}  // namespace Conversation
