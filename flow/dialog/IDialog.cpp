/*
 * Polls IsDone once per step, so an already finished dialog never yields.
 */
#include "flow/dialog/IDialog.h"

engine::Routine IDialog::WaitDone() {
  while (!IsDone()) co_yield nullptr;
}
