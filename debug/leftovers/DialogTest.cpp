/*
 * Turns key presses into dialog traffic. Update reads the keys and calls Push or StartWait; Push
 * clones the hidden template in Original, dresses the clone and hands it to the dialog manager.
 * The template must exist before the first push, so Awake builds one when none was assigned.
 * Waiting runs as a coroutine beside this, with waiting_ keeping a second one from starting.
 */
#include "debug/leftovers/DialogTest.h"

#include "debug/leftovers/ExampleDialog.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/render/RenderSystem.h"
#include "flow/dialog/DialogManager.h"
#include "flow/dialog/WaitingFilter.h"

namespace DialogExample {
namespace {
constexpr int kLeftControl = 0x400000E0;
}

TW_DEFINE_TYPE(DialogTest, "DialogExample.DialogTest") {
  TW_FIELD(Original);
  TW_FIELD(Count);
}

void DialogTest::Awake() {
  engine::Behaviour::Awake();
  if (!Original) MakeOriginal();
}

void DialogTest::MakeOriginal() {
  auto* root = engine::GameObject::Create<engine::RectTransform>("ExampleDialog", transform());
  // Hidden before the dialog component is added, so that the template itself does not wake and
  // start running as a dialog.
  root->SetActive(false);
  auto* dialog = root->AddComponent<DialogBase>();
  auto* containts = engine::GameObject::Create<engine::RectTransform>("Containts", root->transform());
  auto* picture = engine::GameObject::Create<engine::RectTransform>("Image", containts->transform());
  static_cast<engine::RectTransform*>(picture->transform())->SetSizeDelta({320, 180});
  auto* image = picture->AddComponent<engine::Image>();
  image->SetColor({0.36f, 0.44f, 1, 1});
  auto* caption = engine::GameObject::Create<engine::RectTransform>("Text", picture->transform());
  static_cast<engine::RectTransform*>(caption->transform())->SetSizeDelta({320, 180});
  auto* text = caption->AddComponent<engine::Text>();
  text->SetFontSize(72);
  text->SetAlignment(engine::TextAnchor::MiddleCenter);
  text->SetColor(engine::Color::White());
  // The dialog finds its parts through these fields. Push skips the placing or the caption when
  // Image or Text is unset.
  dialog->Containts = static_cast<engine::RectTransform*>(containts->transform());
  dialog->Image = image;
  dialog->Text = text;
  Original = root;
}

DialogBase* DialogTest::Push(bool isOverlap) {
  DialogManager* manager = DialogManager::Ins();
  if (!Original || !manager) return nullptr;
  // The template is never pushed itself. A dialog destroys its own object when done, so each push
  // needs a fresh copy.
  engine::GameObject* copy = engine::Instantiate(*Original.Get());
  auto* dialog = copy->GetComponent<DialogBase>();
  if (!dialog) return nullptr;
  auto& render = engine::RenderSystem::Get();
  // Half the screen each way from the centre: a 1920 x 1080 screen gives x from -960 to 960 and y
  // from -540 to 540. The picture's middle can land on the edge, leaving part of it outside.
  const float w = static_cast<float>(render.ScreenWidth()) / 2, h = static_cast<float>(render.ScreenHeight()) / 2;
  if (dialog->Image)
    dialog->Image->transform()->SetLocalPosition({engine::Random::Range(-w, w), engine::Random::Range(-h, h), 0});
  if (dialog->Text) dialog->Text->SetText(std::to_string(Count));
  manager->PushDialog(dialog, isOverlap);
  // Raised only after a push, so the caption shows the number of earlier pushes added to the
  // starting Count: 0, 1, 2 from the default. Calls that return early leave it alone.
  ++Count;
  return dialog;
}

void DialogTest::StartWait() {
  if (waiting_) return;
  StartCoroutine(Wait());
}

engine::Routine DialogTest::Wait() {
  waiting_ = true;
  engine::Log::Info("Wait");
  // True while E has not been pressed, so it is the condition to go on waiting, not the one to
  // stop.
  auto untilE = [] { return !engine::Input::GetKeyDown('e'); };
  if (WaitingFilter* filter = WaitingFilter::Ins()) {
    co_yield filter->Wait(untilE, 1.0f);
  } else {
    while (untilE()) co_yield nullptr;
  }
  engine::Log::Info("Break");
  waiting_ = false;
}

void DialogTest::Update() {
  engine::Behaviour::Update();
  // Left Control + D is the debug menu's own chord.
  const bool chord = engine::Input::GetKey(kLeftControl);
  if (!chord && engine::Input::GetKeyDown('d')) Push(false);
  // The chord holds back D alone; F and W act with Left Control down too.
  if (engine::Input::GetKeyDown('f')) Push(true);
  if (engine::Input::GetKeyDown('w')) StartWait();
}

}  // namespace DialogExample
