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
  // The windows place themselves once the lanes are laid out.
  engine::GameObject::Create("PlayDebugMenu", scene)->AddComponent<PlayDebugMenu>();
  engine::GameObject::Create("JudgeTimingViewer", scene)->AddComponent<JudgeTimingViewer>();
  engine::GameObject::Create("QualityMenu", scene)->AddComponent<QualityMenu>();
  return true;
}
