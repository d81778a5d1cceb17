/*
 * Keeps one non-owning pointer to the installed presentation, which is null until Install is
 * called.
 */
#include "play/sequence/IPlayPresentation.h"

namespace {

IPlayPresentation*& Installed() {
  static IPlayPresentation* installed = nullptr;
  return installed;
}

}  // namespace

IPlayPresentation* IPlayPresentation::Current() { return Installed(); }

void IPlayPresentation::Install(IPlayPresentation* presentation) { Installed() = presentation; }

// A late call from a replaced presentation leaves its successor installed.
void IPlayPresentation::Uninstall(IPlayPresentation* presentation) {
  if (Installed() == presentation) Installed() = nullptr;
}

// The co_return makes this a coroutine that finishes at once.
engine::Routine IPlayPresentation::PreLoadJudgeText() { co_return; }
