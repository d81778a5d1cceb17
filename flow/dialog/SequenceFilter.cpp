/*
 * Both calls go through the raycastTarget flag of the dialog manager's graphic; no copy of the
 * state is kept here.
 */
#include "flow/dialog/SequenceFilter.h"

#include "flow/dialog/DialogManager.h"

bool SequenceFilter::Enabled() {
  if (!DialogManager::IsExist()) return false;
  engine::Graphic* graphic = DialogManager::Ins()->SequenceFilter.Get();
  return graphic && graphic->raycastTarget;
}

void SequenceFilter::SetEnabled(bool on) {
  if (!DialogManager::IsExist()) return;
  if (engine::Graphic* graphic = DialogManager::Ins()->SequenceFilter.Get()) graphic->raycastTarget = on;
}
