#pragma once
// The conversation checker: every conversation script is loaded up front
// with its pictures, voice sheets and further assets; the buttons step
// through the conversations (by 10 or by 1, wrapping) and play the selected
// one in the conversation dialog, opening it or restarting the open one at
// its first remark with the new script. The window shows the selected
// conversation and the remark the dialog is at.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "debug/window/ControlPoints.h"
#include "debug/window/WindowBase.h"
#include "engine/core/Ptr.h"
#include "engine/core/Routine.h"
#include "masterdata/ids/ConversationID.h"

namespace Conversation {
class ConversationDialog;
class ConversationInfo;
}  // namespace Conversation

namespace DebugScene {

class ConvCheckWindow : public Window::WindowBase {
  TW_TYPE_INLINE(ConvCheckWindow, "DebugScene.ConvCheckWindow", Window::WindowBase)
 public:
  static constexpr const char* kLabel = "ConvInfo";

  float Width() const override { return 460; }
  float Height() const override { return kHeaderHeight + 2 * 40 + 8; }

  // The buttons: steps of -10, -1, +10 and +1, and play.
  void Step(int step);
  void OnSet();

  std::string EnumText;
  std::string ConvIndexText;
  std::vector<ID::ConversationID> ConvList;
  int ConvEnumIndex = 0;
  std::map<ID::ConversationID, std::shared_ptr<Conversation::ConversationInfo>> ConvInfos;
  engine::Ptr<Conversation::ConversationDialog> Dialog;
  // The load routine has run to its end.
  bool IsLoaded = false;

  // Where each button was drawn last frame: "-10", "-1", "+1", "+10", "Set".
  Window::ControlPoints Controls;

 protected:
  void Awake() override;
  void Update() override;
  void DrawContent(float scale) override;

 private:
  engine::Routine Load();
};

}  // namespace DebugScene
