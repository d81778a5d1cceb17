/*
 * Runs one dialog as a chain of coroutines, one per state: In, Display, Out, Done. Each of the
 * first three picks its successor with GoNext, and Done reports the end and destroys the object.
 * The picture's own alpha carries the progress of both fades, so they depend on where the previous
 * state left it.
 */
#include "debug/leftovers/ExampleDialog.h"

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/ui/Retarget.h"
#include "flow/dialog/DialogManager.h"

namespace DialogExample {
namespace {
// A missing image counts as alpha 0, so the fades still run their frames and the states still
// advance.
float Alpha(const engine::Ptr<engine::Image>& image) { return image ? image->GetColor().a : 0.0f; }
}  // namespace

TW_DEFINE_TYPE(DialogBase, "DialogExample.DialogBase") {
  t.Implements<IDialog>();
  TW_FIELD(FilterButton);
  TW_FIELD(Containts);
  TW_FIELD(Image);
  TW_FIELD(Text);
  TW_METHOD(Execute_In);
  TW_METHOD(Execute_Display);
  TW_METHOD(Execute_Out);
  TW_METHOD(Execute_Done);
}

void DialogBase::Awake() {
  // Execute_In adds to the alpha it finds, so the picture has to be transparent before the fade
  // begins.
  SetAlpha(0);
  ::DialogBase<eState>::Awake();
}

void DialogBase::OnCloned(const engine::CloneMap& map) {
  ::DialogBase<eState>::OnCloned(map);
  // Passing the fields through the clone map makes a copy fade and caption its own parts instead
  // of the template's.
  engine::Retarget(FilterButton, map);
  engine::Retarget(Containts, map);
  engine::Retarget(Image, map);
  engine::Retarget(Text, map);
}

void DialogBase::SetAlpha(float alpha) {
  if (!Image) return;
  engine::Color c = Image->GetColor();
  c.a = alpha;
  Image->SetColor(c);
}

std::string DialogBase::Tag() const { return std::to_string(GetInstanceID()); }

engine::Routine DialogBase::Execute_In() {
  engine::Log::Info(Tag() + " In");
  for (int i = 0; i < kFadeFrames; ++i) {
    SetAlpha(Alpha(Image) + 1.0f / kFadeFrames);
    co_yield nullptr;
  }
  // Sixty additions of 1/60 in float may not give exactly 1, so the end value is set outright.
  SetAlpha(1);
  GoNext(eState::Display);
}

engine::Routine DialogBase::Execute_Display() {
  engine::Log::Info(Tag() + " Display");
  while (true) {
    DialogManager* manager = DialogManager::Ins();
    // A dialog that is not the current one ignores Escape, and without a manager it keeps waiting.
    if (engine::Input::GetKeyDown(engine::KeyCode::Escape) && manager && manager->IsCurrent(this)) {
      GoNext(eState::Out);
      co_return;
    }
    co_yield nullptr;
  }
}

engine::Routine DialogBase::Execute_Out() {
  engine::Log::Info(Tag() + " Out");
  for (int i = 0; i < kFadeFrames; ++i) {
    SetAlpha(Alpha(Image) - 1.0f / kFadeFrames);
    co_yield nullptr;
  }
  SetAlpha(0);
  GoNext(eState::Done);
}

engine::Routine DialogBase::Execute_Done() {
  engine::Log::Info(Tag() + " Done");
  // The exit code is set before the callback so that listeners can read it, and the object is
  // destroyed after them so that they still find it.
  SetExitCode(0);
  _onCloseed.Invoke();
  engine::Object::Destroy(gameObject());
  co_return;
}

}  // namespace DialogExample
