#include "debug/play/PlayDebugTools.h"

#include "debug/play/JudgeTimingViewer.h"
#include "debug/play/PlayDebugMenu.h"
#include "debug/play/QualityMenu.h"
#include "engine/core/GameObject.h"
#include "play/sequence/PlaySequence.h"

bool PlayDebugTools::Attach() {
  if (!PlaySequence::IsExist() || PlayDebugMenu::Ins()) return false;
  // Under the sequence, so that they end with the play scene.
  engine::Transform* scene = PlaySequence::Ins()->transform();
  auto* menu = engine::GameObject::Create("PlayDebugMenu", scene)->AddComponent<PlayDebugMenu>();
  menu->position = {960, 560};
  engine::GameObject::Create("JudgeTimingViewer", scene)->AddComponent<JudgeTimingViewer>();
  engine::GameObject::Create("QualityMenu", scene)->AddComponent<QualityMenu>()->position = {960, 300};
  return true;
}
